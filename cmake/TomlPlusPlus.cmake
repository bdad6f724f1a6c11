# toml++, header-only, from Debian's libtomlplusplus-dev. Only its own folder
# goes on a target's include path, as a copy in the build tree: all of
# /usr/include would put the build machine's headers before a cross
# compiler's own.
#
# The copy carries fixes that the recipe loader relies on, as a patch for
# the one release of toml++ they are written against (the patch says what
# each mends); another release, or a patch that does not apply, stops the
# configure step rather than build a loader without them.
set(SKALDRUN_TOMLPLUSPLUS_DIR /usr/include/toml++ CACHE PATH "toml++'s headers: the folder that holds toml.h")
set(SKALDRUN_TOMLPLUSPLUS_VERSION 3.3.0)
set(SKALDRUN_TOMLPLUSPLUS_PATCH ${CMAKE_CURRENT_LIST_DIR}/tomlplusplus-3.3.patch)

function(skaldrun_use_tomlplusplus target)
    set(folder ${CMAKE_BINARY_DIR}/tomlplusplus)
    # The copy is made again whenever the patch changes.
    file(SHA256 ${SKALDRUN_TOMLPLUSPLUS_PATCH} patch_hash)
    set(made "")
    if(EXISTS ${folder}/patched)
        file(READ ${folder}/patched made)
    endif()
    if(NOT made STREQUAL patch_hash)
        set(version_header ${SKALDRUN_TOMLPLUSPLUS_DIR}/impl/version.h)
        if(NOT EXISTS ${SKALDRUN_TOMLPLUSPLUS_DIR}/toml.h OR NOT EXISTS ${version_header})
            message(FATAL_ERROR "toml++ is not in ${SKALDRUN_TOMLPLUSPLUS_DIR}: install libtomlplusplus-dev "
                "or set SKALDRUN_TOMLPLUSPLUS_DIR")
        endif()
        file(STRINGS ${version_header} parts REGEX "^#define TOML_LIB_(MAJOR|MINOR|PATCH) [0-9]+$")
        string(REGEX REPLACE "[^;]*TOML_LIB_[A-Z]+ ([0-9]+)" "\\1" parts "${parts}")
        string(JOIN "." version ${parts})
        if(NOT version STREQUAL SKALDRUN_TOMLPLUSPLUS_VERSION)
            message(FATAL_ERROR "toml++ in ${SKALDRUN_TOMLPLUSPLUS_DIR} is ${version}; the recipe loader's fixes "
                "to it (${SKALDRUN_TOMLPLUSPLUS_PATCH}) are made for ${SKALDRUN_TOMLPLUSPLUS_VERSION}")
        endif()
        find_program(SKALDRUN_PATCH patch REQUIRED)
        file(REMOVE_RECURSE ${folder})
        file(COPY ${SKALDRUN_TOMLPLUSPLUS_DIR}/ DESTINATION ${folder}/toml++)
        execute_process(COMMAND ${SKALDRUN_PATCH} --forward --batch --silent -p1 -i ${SKALDRUN_TOMLPLUSPLUS_PATCH}
            WORKING_DIRECTORY ${folder}/toml++ RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
        if(failed)
            file(REMOVE_RECURSE ${folder})
            message(FATAL_ERROR "${SKALDRUN_TOMLPLUSPLUS_PATCH} does not apply to toml++ ${version} in "
                "${SKALDRUN_TOMLPLUSPLUS_DIR}:\n${said}")
        endif()
        file(WRITE ${folder}/patched ${patch_hash})
    endif()
    target_include_directories(${target} SYSTEM PRIVATE ${folder})
endfunction()
