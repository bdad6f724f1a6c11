#include "Host.h"

#include <windows.h>
#include <cwchar>
#include <string>

namespace Host {

namespace {

bool runningOnWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Wine's "Managed" setting of its X11 driver, for this program or else for
// all: Y, T or 1 for on. Wine leaves its windows to the window manager unless
// the setting says otherwise.
bool wineManagesWindows()
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const wchar_t* program = std::wcsrchr(path, L'\\') != nullptr ? std::wcsrchr(path, L'\\') + 1 : path;
    const std::wstring keys[] = {
        std::wstring(L"Software\\Wine\\AppDefaults\\") + program + L"\\X11 Driver",
        L"Software\\Wine\\X11 Driver",
    };
    for (const std::wstring& key : keys) {
        wchar_t value[16] = L"";
        DWORD size = sizeof value;
        if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Managed", RRF_RT_REG_SZ, nullptr, value, &size)
            == ERROR_SUCCESS)
            return value[0] != L'\0' && std::wcschr(L"yYtT1", value[0]) != nullptr;
    }
    return true;
}

}  // namespace

bool WindowManagerDrawsFrames()
{
    static const bool drawn = runningOnWine() && wineManagesWindows();
    return drawn;
}

}  // namespace Host
