/*
 * Instantiates the shared converter for wchar_t, 16 bits wide on Windows.
 */
#include "Text.h"

#include "Utf16.h"

std::wstring Utf16(std::string_view utf8)
{
    return skaldrun::ToUtf16<wchar_t>(utf8);
}
