// Standard output and standard error, written as UTF-8. A Windows console is
// written in UTF-16 instead, so that its code page cannot garble the text;
// a file or a pipe gets the UTF-8 bytes on every platform.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

enum class Written { All, ReaderGone, Failed };

Written WriteOutput(std::string_view utf8);
// Best effort: there is nowhere left to report a failure to.
void WriteError(std::string_view utf8);
// What went wrong with the last write that Failed, for a message.
std::string WriteFailure();

// A file named in UTF-8, opened for reading bytes; nullptr with errno set
// when it cannot be: EISDIR for a folder, ENODEV for a device that is not a
// file. Windows takes the name in UTF-16, so any letters open.
std::FILE* OpenForReading(std::string_view utf8Path);
// Standard input, read as bytes.
std::FILE* StandardInput();
