#include "Text.h"

#include <skaldrun/Utf16.h>

std::wstring Utf16(std::string_view utf8)
{
    return skaldrun::WideOf(utf8);
}
