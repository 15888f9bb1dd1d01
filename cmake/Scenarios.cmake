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
