// The engine and the window designs speak UTF-8; Windows' W API speaks UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view utf8);
