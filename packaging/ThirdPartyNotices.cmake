# The notices of others' works that the build puts into the artefacts,
# found from the build itself: the linker writes a map of what each program
# takes, and the compiler a list of the headers of each object.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SKALDRUN_NOTICES_TOOL ${CMAKE_CURRENT_LIST_DIR}/third-party-notices.py)
set(SKALDRUN_LINK_MAPS ${PROJECT_BINARY_DIR}/link-maps)

# skaldrun_link_map(TARGET [LISTED]): the linker writes what it takes into
# the program into a map, which the notices are found from. LISTED: it lists
# the files it takes instead, for a program optimised at link time, whose
# map names all the code made from bitcode lto.tmp, whichever objects it
# came from.
function(skaldrun_link_map target)
    cmake_parse_arguments(PARSE_ARGV 1 link "LISTED" "" "")
    if(link_LISTED)
        set(taken ${SKALDRUN_LINK_MAPS}/${target}.taken)
        target_link_options(${target} PRIVATE "LINKER:--trace")
        set_target_properties(${target} PROPERTIES
            CXX_LINKER_LAUNCHER "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/link-listing.sh;${taken}")
    else()
        set(taken ${SKALDRUN_LINK_MAPS}/${target}.map)
        target_link_options(${target} PRIVATE "LINKER:-Map=${taken}")
    endif()
    set_target_properties(${target} PROPERTIES SKALDRUN_LINK_TAKEN ${taken})
endfunction()
file(MAKE_DIRECTORY ${SKALDRUN_LINK_MAPS})

# skaldrun_third_party_notices(OUTPUT FORMAT TARGETS... [HEAD FILE] [WINDOWS]):
# writes the notices of what is in the TARGETs' files in FORMAT, text or
# dep5, after the text of HEAD; as Windows' Notepad reads it, with WINDOWS.
function(skaldrun_third_party_notices output format)
    cmake_parse_arguments(PARSE_ARGV 2 notices "WINDOWS" "HEAD" "TARGETS")
    set(options)
    if(notices_HEAD)
        # Skaldrun's own licence, which the head gives, is the MIT licence.
        list(APPEND options --head ${notices_HEAD} --known-licence Expat)
    endif()
    if(notices_WINDOWS)
        list(APPEND options --windows)
    endif()
    set(artefacts)
    foreach(target ${notices_TARGETS})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            get_target_property(link_dir ${target} BINARY_DIR)
            get_target_property(taken ${target} SKALDRUN_LINK_TAKEN)
            list(APPEND artefacts "$<TARGET_FILE_NAME:${target}>=map:${taken}@${link_dir}")
        else()
            list(APPEND artefacts "$<TARGET_FILE_NAME:${target}>=archive:$<TARGET_FILE:${target}>")
        endif()
    endforeach()
    set(implicit ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    list(TRANSFORM implicit PREPEND --implicit-include=)
    add_custom_command(OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${SKALDRUN_NOTICES_TOOL} --format ${format} --out ${output} ${options}
            --copy ${PROJECT_BINARY_DIR}/tomlplusplus/toml++=${SKALDRUN_TOMLPLUSPLUS_DIR} ${implicit}
            --build-dir ${PROJECT_BINARY_DIR} --source-dir ${PROJECT_SOURCE_DIR} ${artefacts}
        DEPENDS ${notices_TARGETS} ${notices_HEAD} ${SKALDRUN_NOTICES_TOOL}
        VERBATIM
        COMMENT "Writing the notices of others' works in ${notices_TARGETS}")
    file(RELATIVE_PATH name ${PROJECT_BINARY_DIR} ${output})
    string(MAKE_C_IDENTIFIER "notices_${name}" name)
    add_custom_target(${name} ALL DEPENDS ${output})
endfunction()
