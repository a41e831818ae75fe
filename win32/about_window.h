// SPDX-License-Identifier: MIT
// Oprog, the About window, built from the game's table: the author,
// version, date, e-mail and web site, a picture, an engraved separator and
// a white, blue and red flag. Modal, centred on the screen, with a fixed
// dialog frame and no task-bar button; OK is the default button. The
// site's address is a link that Tab reaches; a click, Enter or Space on it
// asks for the site. The text lines are static controls; the window, its
// lines and the link are named for screen readers as the game says them.
#pragma once

#include <windows.h>

#include <functional>

namespace tarlina {

inline constexpr int kAboutLinkId = 300;
// The five text lines' static controls, top to bottom.
inline constexpr int kAboutLineId = 310;

// Shows the About window over owner and returns when it is closed;
// openSite is called when the link is used.
void ShowAbout(HINSTANCE instance, HWND owner, std::function<void()> openSite);

} // namespace tarlina
