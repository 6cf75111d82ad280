# The kinds of target that the project is made of. Sources are found by folder.

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <boost/describe.hpp> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

add_library(precompiled OBJECT ${EMPTY_SOURCE})
target_link_libraries(precompiled PUBLIC common_libraries)
target_precompile_headers(precompiled PRIVATE ${COMMON_HEADERS})

# A static library of everything in a folder but its main.cpp, followed by what it builds on.
function(add_module name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${EMPTY_SOURCE} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC common_libraries ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(add_layer name)
    add_module(${name} src/${name} ${ARGN})
endfunction()

# The main.cpp of a folder.
function(add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# A folder of tools/: a program, and the same code as NAME_library for the tests.
function(add_tool name)
    add_module(${name}_library tools/${name} ${ARGN})
    target_include_directories(${name}_library PUBLIC ${PROJECT_SOURCE_DIR})
    add_program(${name} tools/${name} ${name}_library)
endfunction()
