// SPDX-License-Identifier: MIT
#include "accessibility_dlls.h"

namespace tarlina {
namespace {

// Looks up accessibility functions in system DLLs at run time and keeps them in one table, filled
// by Load on the first call of Accessibility. A missing DLL or function leaves a null pointer, so
// callers test before use. That first call belongs on the window thread, because CoInitializeEx
// acts on the calling thread.
template <typename Function> void Find(HMODULE dll, const char* name, Function& out)
{
    out = dll ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name))) : nullptr;
}

AccessibilityDlls Load()
{
    AccessibilityDlls dlls;
    HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    HRESULT(WINAPI * coInitializeEx)(void*, DWORD) = nullptr;
    Find(ole32, "CoInitializeEx", coInitializeEx);
    // The window thread: its objects are reached from other processes
    // through the apartment's messages, which the message loop pumps.
    if (coInitializeEx)
        coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    Find(oleacc, "LresultFromObject", dlls.lresultFromObject);
    Find(oleacc, "CreateStdAccessibleObject", dlls.createStdAccessibleObject);
    HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
    Find(oleaut32, "SysAllocString", dlls.sysAllocString);
    Find(oleaut32, "SysFreeString", dlls.sysFreeString);
    HMODULE uia = LoadLibraryW(L"uiautomationcore.dll");
    Find(uia, "UiaHostProviderFromHwnd", dlls.uiaHostProviderFromHwnd);
    Find(uia, "UiaRaiseNotificationEvent", dlls.uiaRaiseNotificationEvent);
    // The UI Automation pair is kept whole or dropped whole: if only UiaRaiseNotificationEvent is
    // missing, both become null.
    if (!dlls.uiaHostProviderFromHwnd || !dlls.uiaRaiseNotificationEvent || !dlls.sysAllocString)
        dlls.uiaHostProviderFromHwnd = nullptr, dlls.uiaRaiseNotificationEvent = nullptr;
    return dlls;
}

} // namespace

const AccessibilityDlls& Accessibility()
{
    // Loaded once; the DLLs are not freed, so the pointers stay valid.
    static const AccessibilityDlls dlls = Load();
    return dlls;
}

} // namespace tarlina
