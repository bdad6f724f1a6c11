# What the main build sets for every target, for the projects the build makes
# apart from it with another compiler: race_tables for the build machine, and
# the fuzzer with clang.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
include(${CMAKE_CURRENT_LIST_DIR}/TomlPlusPlus.cmake)
