# toml++, header-only, from Debian's libtomlplusplus-dev. Only its own folder
# goes on a target's include path, through a link in the build tree: all of
# /usr/include would put the build machine's headers before a cross
# compiler's own.
set(SKALDRUN_TOMLPLUSPLUS_DIR /usr/include/toml++ CACHE PATH "toml++'s headers: the folder that holds toml.h")

function(skaldrun_use_tomlplusplus target)
    set(folder ${CMAKE_BINARY_DIR}/tomlplusplus)
    if(NOT EXISTS ${folder}/toml++/toml.h)
        if(NOT EXISTS ${SKALDRUN_TOMLPLUSPLUS_DIR}/toml.h)
            message(FATAL_ERROR "toml++ is not in ${SKALDRUN_TOMLPLUSPLUS_DIR}: install libtomlplusplus-dev "
                "or set SKALDRUN_TOMLPLUSPLUS_DIR")
        endif()
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${SKALDRUN_TOMLPLUSPLUS_DIR} ${folder}/toml++ SYMBOLIC)
    endif()
    target_include_directories(${target} SYSTEM PRIVATE ${folder})
endfunction()
