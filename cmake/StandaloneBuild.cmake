# What the main build sets for every target, for the projects the build makes
# apart from it with another compiler: race_tables for the build machine, and
# the fuzzer with clang.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
include(${CMAKE_CURRENT_LIST_DIR}/TomlPlusPlus.cmake)

# The engine's generated headers, as the main build writes them: the version
# read from the main project's own line, and a static library's exports.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt skaldrun_project_line REGEX "^project\\(Skaldrun VERSION")
string(REGEX REPLACE ".*VERSION ([0-9]+)\\.([0-9]+).*" "\\1;\\2" skaldrun_version "${skaldrun_project_line}")
list(GET skaldrun_version 0 PROJECT_VERSION_MAJOR)
list(GET skaldrun_version 1 PROJECT_VERSION_MINOR)
set(PROJECT_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(SKALDRUN_SHARED_LIBRARY 0)
set(SKALDRUN_GENERATED_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../generation/include/skaldrun/Version.h.in
    ${SKALDRUN_GENERATED_INCLUDE_DIR}/skaldrun/Version.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../generation/include/skaldrun/Export.h.in
    ${SKALDRUN_GENERATED_INCLUDE_DIR}/skaldrun/Export.h @ONLY)
