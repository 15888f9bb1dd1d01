# Each tests/scenarios/**/*.play is a test. Those in a folder named `parts` are only included by others, and those
# under `engine` play the test scenes of tests/content.
set(scenario_folder ${PROJECT_SOURCE_DIR}/tests/scenarios)
file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${scenario_folder} ${scenario_folder}/*.play)
list(FILTER scenarios EXCLUDE REGEX "(^|/)parts/")

foreach(scenario IN LISTS scenarios)
    set(options)
    if(scenario MATCHES "^engine/")
        set(options --content ${PROJECT_SOURCE_DIR}/tests/content)
    endif()
    add_test(NAME scenarios/${scenario} COMMAND playtest ${options} ${scenario_folder}/${scenario})
endforeach()

# Every opening of tools/contact-sheets is played once, without drawing, in parts that run side by side, so that none
# goes stale while the sheets are not drawn.
set(opening_parts 6)
foreach(part RANGE 1 ${opening_parts})
    set(name contact-sheets/openings-${part}-of-${opening_parts})
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/contact-sheets --play ${PROJECT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT SLICE=${part}/${opening_parts})
endforeach()
