// SPDX-License-Identifier: MIT
// The interpretation list as screen readers read it: the system list box's
// own IAccessible, with each line named as the game says it ("КОРОНА,
// успех" where the list shows "КОРОНА - успех"). The list box is
// subclassed to hand out this wrapper for WM_GETOBJECT's OBJID_CLIENT;
// everything but a line's name is the system's.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tarlina {

// Subclasses `list`; `spokenLine(k)` gives line k (0-based) as said, and
// `spokenLine(-1)` the list's own name, or an empty string for the
// system's own name. Without the screen reader
// support the list box answers as the system's does.
bool MakeListSpoken(HWND list, std::function<std::wstring(int line)> spokenLine);

} // namespace tarlina
