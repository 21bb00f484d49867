# Compiler settings, and the functions that declare this project's targets.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Cindergrove needs clang 19 or later: g++ 12 miscompiles coroutines. Use a CMake preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wimplicit-fallthrough -gline-tables-only
                    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_options(-Wno-deprecated-declarations)  # libstdc++ 12's own stable_sort trips it.
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src)

# How the preset wants code built. A target that must be fast in every preset leaves it out and names -O2 itself.
add_library(preset_options INTERFACE)
if(CINDERGROVE_SANITIZE OR CINDERGROVE_FUZZ)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    if(CINDERGROVE_FUZZ)
        target_compile_options(preset_options INTERFACE -fsanitize=fuzzer-no-link)
    endif()
    target_compile_options(preset_options INTERFACE -O1 -fno-omit-frame-pointer ${sanitizers})
    target_compile_definitions(preset_options INTERFACE CINDERGROVE_DEVELOPMENT_BUILD)
    target_link_options(preset_options INTERFACE ${sanitizers})
else()
    target_compile_options(preset_options INTERFACE -O2)
endif()

set(COMMON_HEADERS <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <typeindex> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE preset_options)
target_precompile_headers(precompiled PRIVATE ${COMMON_HEADERS})

# Sets `result` to every .cpp file under the folders that follow.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(use_preset target)
    target_link_libraries(${target} PRIVATE preset_options)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A library of everything in the folder `name` but its Main.cpp, linked to the libraries that follow.
function(add_folder_library name)
    find_sources(sources ${name})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    use_preset(${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
