# How a folder becomes a target. Sources are found by pattern, so adding a file edits no list.

# One precompiled header of the heavy library headers serves every target.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <nlohmann/json.hpp>)

# Adds each folder that matches a pattern and has a CMakeLists.txt.
function(luopo_add_folders)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt)
    file(GLOB lists CONFIGURE_DEPENDS ${ARGN})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(luopo_configure target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# luopo_library(name [PUBLIC libraries...] [PRIVATE libraries...])
# A static library of every source under the current folder but main.cpp and the sources of
# modules, which lie in folders named module/.
function(luopo_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/module/")
    add_library(${name} STATIC ${sources})
    luopo_configure(${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# luopo_module(name SOURCES files... LINK libraries...)
# A shared library that a program loads from beside itself when it first needs it, so that the
# libraries it links cost nothing at the start. It shares no precompiled header, whose code is not
# position-independent.
function(luopo_module name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    add_library(${name} MODULE ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
                                                       ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
endfunction()

# luopo_program(name SOURCES files... LINK libraries...)
function(luopo_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    luopo_configure(${name})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    if(LUOPO_SANITIZE)
        target_link_libraries(${name} PRIVATE sanitizer-options)
    endif()
endfunction()

if(LUOPO_SANITIZE)
    add_library(sanitizer-options OBJECT ${PROJECT_SOURCE_DIR}/tests/SanitizerOptions.cpp)
endif()

# luopo_gather(target template pattern type)
# Each source NAME.cpp that matches the pattern defines `void addNAME(type&)`. The template becomes a
# source that declares them at @declarations@ and calls them, on `table`, at @calls@.
function(luopo_gather target template pattern type)
    file(GLOB files CONFIGURE_DEPENDS ${pattern})
    set(declarations "")
    set(calls "")
    foreach(file IN LISTS files)
        cmake_path(GET file STEM name)
        string(APPEND declarations "void add${name}(${type}&);\n")
        string(APPEND calls "    add${name}(table);\n")
    endforeach()
    cmake_path(REMOVE_EXTENSION template LAST_ONLY OUTPUT_VARIABLE source)
    configure_file(${template} ${source})
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${source})
endfunction()
