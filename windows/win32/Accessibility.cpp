/*
 * Annotates controls with names through one COM object and lists each success, so that the same
 * annotations can be withdrawn later.
 */
#include "Accessibility.h"

#include <initguid.h>  // defines the GUIDs oleacc.h declares, once, here
#include <oleacc.h>

AccessibleNames::AccessibleNames()
{
    // Needs COM initialised on this thread; on failure services_ is null and Set returns
    // E_NOINTERFACE.
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
        reinterpret_cast<void**>(&services_));
}

AccessibleNames::~AccessibleNames()
{
    // Must precede Release, as it calls through services_.
    Clear();
    if (services_ != nullptr)
        services_->Release();
}

void AccessibleNames::Clear()
{
    MSAAPROPID name = PROPID_ACC_NAME;
    // With services_ null the list is empty, since Set adds only after a successful call.
    for (HWND control : named_)
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
    named_.clear();
}

HRESULT AccessibleNames::Set(HWND control, const wchar_t* name)
{
    if (services_ == nullptr)
        return E_NOINTERFACE;
    const HRESULT result = services_->SetHwndPropStr(
        control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name);
    if (SUCCEEDED(result))
        named_.push_back(control);
    return result;
}
