# cmake -DUNICODE_FILE=CaseFolding.txt -DOUTPUT=CaseFolding.h -P CaseFolding.cmake:
# writes Unicode's simple case folding (the mappings of status C and S) as
# the engine's constant table of runs: code points that fold by the same
# offset, one after another or every other one, as the capitals and small
# letters of most alphabets stand. The full foldings (F) give several
# letters and the Turkic ones (T) depend on the language, which a caption
# compared anywhere cannot.
file(STRINGS ${UNICODE_FILE} lines REGEX "^[0-9A-F]+; [CS]; [0-9A-F]+;")
if(NOT lines)
    message(FATAL_ERROR "${UNICODE_FILE} holds no simple case foldings")
endif()
list(LENGTH lines mappings)
# The file lists the code points in order; a count fits the table's byte.
set(runs "")
set(first -1)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^([0-9A-F]+); [CS]; ([0-9A-F]+);.*" "\\1;\\2" pair "${line}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    math(EXPR from "0x${from}")
    math(EXPR to "0x${to}")
    math(EXPR delta "${to} - ${from}")
    if(first GREATER_EQUAL 0)
        math(EXPR gap "${from} - ${last}")
    endif()
    if(first GREATER_EQUAL 0 AND delta EQUAL run_delta AND count LESS 255
        AND (gap EQUAL 1 OR gap EQUAL 2) AND (step EQUAL 0 OR step EQUAL gap))
        set(step ${gap})
        set(last ${from})
        math(EXPR count "${count} + 1")
        continue()
    endif()
    if(first GREATER_EQUAL 0)
        if(step EQUAL 0)
            set(step 1)
        endif()
        math(EXPR shown "${first}" OUTPUT_FORMAT HEXADECIMAL)
        string(APPEND runs "    {${shown}, ${run_delta}, ${count}, ${step}},\n")
    endif()
    set(first ${from})
    set(last ${from})
    set(run_delta ${delta})
    set(step 0)
    set(count 1)
endforeach()
if(step EQUAL 0)
    set(step 1)
endif()
math(EXPR shown "${first}" OUTPUT_FORMAT HEXADECIMAL)
string(APPEND runs "    {${shown}, ${run_delta}, ${count}, ${step}},\n")

file(WRITE ${OUTPUT}.new "// Unicode's simple case folding, made by the build from CaseFolding.txt.
#pragma once

#include \"CaseFold.h\"

namespace skaldrun {

// ${mappings} code points, in runs by their first.
inline constexpr FoldRun FoldRuns[] = {
${runs}};

}  // namespace skaldrun
")
file(RENAME ${OUTPUT}.new ${OUTPUT})
