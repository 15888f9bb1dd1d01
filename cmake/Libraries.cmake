# The third-party libraries behind src/platform. The game's own code sees none of them but fmt and the record parsers.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf libutf8proc openal vorbisfile sqlite3 pugixml box2d imgui)

add_library(velquor_libraries INTERFACE)
target_link_libraries(velquor_libraries INTERFACE PkgConfig::LIBRARIES Threads::Threads)
