# Third-party libraries, all from Debian (see packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)

# A target that links the pkg-config modules that follow. Their headers are found project-wide, because targets that
# share a precompiled header must share their compiler flags.
function(add_system_libraries name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    include_directories(SYSTEM ${${name}_INCLUDE_DIRS})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${${name}_LIBRARIES})
endfunction()

add_system_libraries(engine_libraries
    bullet fmt freetype2 glesv2 libcrypto libcurl libzip ogg openal pugixml raqm sdl2 stb theoradec zlib)
target_link_libraries(engine_libraries INTERFACE Detour Recast tinygltf Threads::Threads)

add_system_libraries(bake_libraries fmt libcrypto libzip ogg stb theoraenc vorbisenc vorbis yaml-cpp)
target_link_libraries(bake_libraries INTERFACE meshoptimizer tinygltf Threads::Threads)
