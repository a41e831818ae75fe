// SPDX-License-Identifier: MIT
// Whether the game can hope to open a window, asked before QApplication so
// that a missing display ends with a message and an exit status rather than
// Qt's abort.
#pragma once

namespace tarlina {

// True when the environment names a display (DISPLAY or WAYLAND_DISPLAY) or
// a Qt platform (QT_QPA_PLATFORM). Always true where windows need no display
// server (Windows, macOS).
bool DisplayNamed();

// From here on, Qt failing to start any window system before a screen exists
// prints why and exits with status 1 instead of aborting.
void ExitIfNoWindowSystem();

} // namespace tarlina
