// Names in UTF-16, for callers whose texts are UTF-16, as Windows' W
// functions take and give them: the engine speaks UTF-8, and this is the
// one conversion both ways that Skaldrun's own Windows programs use too.
#pragma once

#include <climits>
#include <cwchar>
#include <skaldrun/Export.h>
#include <string>
#include <string_view>

namespace skaldrun {

// UTF-16 of UTF-8 text; a byte that is not UTF-8 becomes U+FFFD, as
// Windows' own conversion makes it.
SKALDRUN_API std::u16string Utf16Of(std::string_view utf8);
// UTF-8 of UTF-16 text; a surrogate without its other half becomes U+FFFD.
SKALDRUN_API std::string Utf8Of(std::u16string_view utf16);

#if WCHAR_MAX == 0xFFFF
// The same in wchar_t where it is 16 bits wide, as on Windows.
inline std::wstring WideOf(std::string_view utf8)
{
    const std::u16string utf16 = Utf16Of(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}
inline std::string Utf8Of(std::wstring_view utf16)
{
    return Utf8Of(std::u16string(utf16.begin(), utf16.end()));
}
#endif

}  // namespace skaldrun
