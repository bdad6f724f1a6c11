# cmake -DOUTPUT=FILE.cpp -DTEXTS=NAME=PATH;... -P EmbedTexts.cmake: writes a
# C++ source that holds each file's text as a constant std::string_view, so a
# test reads the same bytes wherever it runs, under Wine too.
set(source "// Made by the build from the files it names.\n#include <string_view>\n\n")
foreach(text IN LISTS TEXTS)
    string(REGEX REPLACE "=.*" "" name "${text}")
    string(REGEX REPLACE "^[^=]*=" "" path "${text}")
    file(READ "${path}" content)
    string(APPEND source "extern const std::string_view ${name};\nconst std::string_view ${name} = R\"embedded(${content})embedded\";\n\n")
endforeach()
file(WRITE "${OUTPUT}" "${source}")
