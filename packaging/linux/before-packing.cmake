# Run by CPack once the files of the Debian packages are staged, before it
# packs them: it strips them as Debian's own packages are stripped.

# What dh_strip does: programs and shared libraries lose their symbols and
# the sections of no use at run time; static libraries their debug
# information, with their members' dates and owners zeroed.
set(remove_sections --remove-section=.comment --remove-section=.note)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 8 HEX)
    if(magic STREQUAL "213c617263683e0a")  # "!<arch>\n"
        set(options --strip-debug ${remove_sections} --enable-deterministic-archives)
    elseif(magic MATCHES "^7f454c46")
        if(file MATCHES "\\.so(\\.[0-9]+)*$")
            set(options ${remove_sections} --strip-unneeded)
        else()
            set(options ${remove_sections})
        endif()
    else()
        continue()
    endif()
    execute_process(COMMAND "${CPACK_SKALDRUN_STRIP}" ${options} "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
