// Names for screen readers where a control has no caption of its own to be
// read: given through Dynamic Annotation, which MSAA and UI Automation clients
// consult, and taken back before the window goes.
#pragma once

#include <windows.h>
#include <vector>

struct IAccPropServices;

class AccessibleNames {
public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // S_OK, or why the system would not take the name.
    HRESULT Set(HWND control, const wchar_t* name);
    // Takes every name back; done before the controls are destroyed.
    void Clear();

private:
    IAccPropServices* services_ = nullptr;
    std::vector<HWND> named_;
};
