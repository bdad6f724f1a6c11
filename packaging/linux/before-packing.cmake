# Run by CPack once the files of the Debian packages are staged, before it
# packs them. It strips them as Debian's own packages are stripped, and
# dates the packages by the sources, so that the same commit gives the same
# bytes whenever and wherever it is built.

# The last commit's date unless the builder gives one; the release's, for
# sources outside git.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_SKALDRUN_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_failed ERROR_QUIET)
    if(git_failed OR NOT epoch)
        set(epoch "${CPACK_SKALDRUN_RELEASE_EPOCH}")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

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
