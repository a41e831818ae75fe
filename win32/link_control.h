// SPDX-License-Identifier: MIT
// A link as a control of its own: its text underlined in the link's
// colour, a tab stop with a focus rectangle, the pointing hand over it. A
// click, Enter or Space tells the parent with WM_COMMAND and BN_CLICKED.
#pragma once

#include <windows.h>

namespace tarlina {

inline constexpr const wchar_t* kLinkClassName = L"TarlinaLink";

// Registers the class once; the window takes its font by WM_SETFONT.
bool RegisterLinkControl(HINSTANCE instance);
// The colours the link is drawn in, and the pointer shown over it.
void SetLinkLook(HWND link, COLORREF text, COLORREF background, HCURSOR hand);

} // namespace tarlina
