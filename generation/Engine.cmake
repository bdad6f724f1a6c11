# The engine's sources, for every build that compiles them: the library, the
# host tool that writes the built-in tables, the fuzzer and the loader the
# web tests hold the WebAssembly against. Each takes them with
# skaldrun_engine_sources(TARGET [LOADER]): LOADER gives the recipe loader
# and what it needs alone, without the draw and the clock.
set(SKALDRUN_ENGINE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SKALDRUN_CASE_FOLDING_FILE /usr/share/unicode/CaseFolding.txt CACHE FILEPATH
    "Unicode's CaseFolding.txt, from Debian's unicode-data")

function(skaldrun_engine_sources target)
    set(engine ${SKALDRUN_ENGINE_DIR})
    set(sources ${engine}/RecipeLoader.cpp ${engine}/RecipeBook.cpp ${engine}/RaceLookup.cpp ${engine}/CaseFold.cpp)
    if(NOT ARGV1 STREQUAL "LOADER")
        list(APPEND sources ${engine}/NameGenerator.cpp ${engine}/ClockSeed.cpp ${engine}/Utf16.cpp)
    endif()
    if(NOT EXISTS ${SKALDRUN_CASE_FOLDING_FILE})
        message(FATAL_ERROR "${SKALDRUN_CASE_FOLDING_FILE} is missing: install unicode-data "
            "or set SKALDRUN_CASE_FOLDING_FILE")
    endif()
    # Unicode's own file, turned into a table in the folder of the build that asks.
    set(folding ${CMAKE_CURRENT_BINARY_DIR}/case-folding/CaseFolding.h)
    get_property(made DIRECTORY PROPERTY skaldrun_case_folding_made)
    if(NOT made)
        add_custom_command(OUTPUT ${folding}
            COMMAND ${CMAKE_COMMAND} -DUNICODE_FILE=${SKALDRUN_CASE_FOLDING_FILE} -DOUTPUT=${folding}
                -P ${engine}/CaseFolding.cmake
            DEPENDS ${SKALDRUN_CASE_FOLDING_FILE} ${engine}/CaseFolding.cmake
            VERBATIM
            COMMENT "Turning CaseFolding.txt into the table of letter case")
        set_property(DIRECTORY PROPERTY skaldrun_case_folding_made TRUE)
    endif()
    # The draw writes each name straight into the caller's string, which
    # only C++23's resize_and_overwrite lets it do without first filling
    # the room it writes into; the source reads as C++20 too, and does so
    # where the compiler knows no later standard.
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        set_source_files_properties(${engine}/NameGenerator.cpp PROPERTIES COMPILE_OPTIONS -std=c++2b)
    endif()
    target_sources(${target} PRIVATE ${sources} ${folding})
    target_include_directories(${target} PRIVATE ${engine} ${CMAKE_CURRENT_BINARY_DIR}/case-folding)
endfunction()
