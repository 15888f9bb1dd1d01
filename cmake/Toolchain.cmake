set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT VELQUOR_FUZZ)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(fmt REQUIRED)
add_library(velquor_options INTERFACE)
target_include_directories(velquor_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(velquor_options INTERFACE fmt::fmt)
# The rules must give the same numbers on every machine, so no fused multiply-add.
target_compile_options(velquor_options INTERFACE
    -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${VELQUOR_WERROR}>:-Werror>)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # These misfire inside the standard library's own strings and vectors when g++ 12 optimises.
    target_compile_options(velquor_options INTERFACE -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                                                     -Wno-maybe-uninitialized)
endif()

if(VELQUOR_SANITIZE)
    target_compile_options(velquor_options INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(velquor_options INTERFACE -fsanitize=address,undefined)
endif()

if(VELQUOR_FUZZ)
    target_compile_options(velquor_options INTERFACE
        -fsanitize=fuzzer-no-link -fsanitize-coverage-allowlist=${PROJECT_SOURCE_DIR}/tools/fuzz/traced.txt)
endif()
if(VELQUOR_FUZZ AND NOT VELQUOR_SANITIZE)
    # The checks that cost next to nothing. VELQUOR_SANITIZE adds the rest, at a fraction of the speed.
    set(checks -fsanitize=signed-integer-overflow,integer-divide-by-zero,float-cast-overflow,bounds,shift)
    target_compile_options(velquor_options INTERFACE ${checks} -fno-sanitize-recover=all)
    target_link_options(velquor_options INTERFACE ${checks})
endif()
