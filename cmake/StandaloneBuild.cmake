# What the main build sets for every target, for the projects the build makes
# apart from it with another compiler: race_tables for the build machine, and
# the fuzzer with clang.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
include(${CMAKE_CURRENT_LIST_DIR}/TomlPlusPlus.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../generation/Engine.cmake)

# The engine's generated headers, as the main build writes them: the
# version it passes in, and a static library's exports.
set(SKALDRUN_VERSION "" CACHE STRING "The main project's version, MAJOR.MINOR")
if(NOT SKALDRUN_VERSION MATCHES "^([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "SKALDRUN_VERSION is the main project's version, MAJOR.MINOR, not '${SKALDRUN_VERSION}'")
endif()
set(PROJECT_VERSION_MAJOR ${CMAKE_MATCH_1})
set(PROJECT_VERSION_MINOR ${CMAKE_MATCH_2})
set(PROJECT_VERSION ${SKALDRUN_VERSION})
set(SKALDRUN_SHARED_LIBRARY 0)
set(SKALDRUN_GENERATED_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../generation/include/skaldrun/Version.h.in
    ${SKALDRUN_GENERATED_INCLUDE_DIR}/skaldrun/Version.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../generation/include/skaldrun/Export.h.in
    ${SKALDRUN_GENERATED_INCLUDE_DIR}/skaldrun/Export.h @ONLY)
