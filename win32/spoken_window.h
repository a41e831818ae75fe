// SPDX-License-Identifier: MIT
// A window as screen readers read it: its standard IAccessible, but named
// as the game says it (the title with no quotation marks, an About line
// with no colon, the site in words) where the window shows its text as
// written. The window is subclassed to hand out the wrapper for
// WM_GETOBJECT's OBJID_WINDOW (the name) and OBJID_CLIENT (the name, the
// description and the role).
#pragma once

#include <windows.h>

#include <string>

namespace tarlina {

struct SpokenWindow {
    std::wstring name;
    std::wstring description; // empty: the system's
    long role = 0; // a ROLE_SYSTEM_ value; 0: the system's
};

bool MakeWindowSpoken(HWND window, SpokenWindow words);

} // namespace tarlina
