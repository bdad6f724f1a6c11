// A program's version record, read back as Explorer's Properties read it:
// the Windows tests of both executables check theirs through it.
#pragma once

#include <windows.h>
#include <string>
#include <vector>

class VersionRecord {
public:
    explicit VersionRecord(const std::wstring& program)
    {
        DWORD ignored = 0;
        record_.resize(GetFileVersionInfoSizeW(program.c_str(), &ignored));
        if (!record_.empty()
            && !GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(record_.size()), record_.data()))
            record_.clear();
    }

    bool found() const { return !record_.empty(); }

    // A text of the Russian table in code page 1251; "(none)" when missing.
    std::wstring text(const wchar_t* key) const
    {
        wchar_t* value = nullptr;
        UINT length = 0;
        if (!query(std::wstring(L"\\StringFileInfo\\041904E3\\") + key, value, length))
            return L"(none)";
        return std::wstring(value, length > 0 ? length - 1 : 0);
    }

    const VS_FIXEDFILEINFO* fixed() const
    {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        return query(L"\\", fixed, length) ? fixed : nullptr;
    }

    // The language and code page, two WORDs.
    const WORD* translation() const
    {
        WORD* translation = nullptr;
        UINT length = 0;
        return query(L"\\VarFileInfo\\Translation", translation, length) ? translation : nullptr;
    }

private:
    template <typename T> bool query(const std::wstring& path, T*& value, UINT& length) const
    {
        return found()
            && VerQueryValueW(record_.data(), path.c_str(), reinterpret_cast<void**>(&value), &length);
    }

    std::vector<char> record_;
};
