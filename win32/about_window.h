// SPDX-License-Identifier: MIT
// Oprog, the About window: the author, version, date, e-mail and web site,
// a picture, an engraved separator and a white, blue and red flag. Modal,
// centred on the screen, with a fixed dialog frame and no task-bar button;
// OK is the default button, and a click on the site's address opens it.
#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace tarlina {

inline constexpr int kAboutWidth = 383;
inline constexpr int kAboutHeight = 208;
inline constexpr int kAboutLinkId = 300;

// The five lines of text, top to bottom, at x = 112 and these rows.
inline constexpr int kAboutTextX = 112;
inline constexpr std::array<int, 5> kAboutTextRows{8, 32, 56, 88, 112};
std::array<std::wstring, 5> AboutTextLines();

// Shows the About window over owner and returns when it is closed.
void ShowAbout(HINSTANCE instance, HWND owner);

} // namespace tarlina
