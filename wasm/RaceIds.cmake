# cmake -DLIST=races.tsv -DTEMPLATE=skaldrun.d.ts.in -DOUTPUT=skaldrun.d.ts -P RaceIds.cmake:
# writes the declarations with the built-in races' ids, from the build's list
# of the races (an id, a tab and a caption a line), as a union of literals.
file(STRINGS ${LIST} races ENCODING UTF-8)
set(ids)
foreach(race IN LISTS races)
    string(REGEX REPLACE "\t.*" "" id "${race}")
    list(APPEND ids "\"${id}\"")
endforeach()
if(NOT ids)
    message(FATAL_ERROR "${LIST} lists no races")
endif()
list(JOIN ids " | " SKALDRUN_RACE_IDS)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
