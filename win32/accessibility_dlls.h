// SPDX-License-Identifier: MIT
// The parts of oleacc, oleaut32, ole32 and uiautomationcore the screen
// reader support needs, found at run time: the program names no DLL beyond
// kernel32, user32, gdi32 and msvcrt, and starts without loading these.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

namespace tarlina {

struct AccessibilityDlls {
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&::SysAllocString) sysAllocString = nullptr;
    decltype(&::SysFreeString) sysFreeString = nullptr;
    // Both or neither: present where the system raises UI Automation
    // notifications (Windows 10 1709 on). The provider is an
    // IRawElementProviderSimple, held here as what it derives from.
    HRESULT(WINAPI* uiaHostProviderFromHwnd)(HWND, IUnknown** provider) = nullptr;
    HRESULT(WINAPI* uiaRaiseNotificationEvent)
    (IUnknown* provider, int kind, int processing, BSTR text, BSTR activityId) = nullptr;
};

// Loads them on the first call, which must come from the window thread:
// it joins that thread to a single-threaded COM apartment so that its
// objects can be handed to other processes. A member is null where its
// DLL or function is missing.
const AccessibilityDlls& Accessibility();

} // namespace tarlina
