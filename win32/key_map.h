// SPDX-License-Identifier: MIT
// Windows' virtual keys as the game's keys, and the modifiers held now.
#pragma once

#include "keys.h"

#include <windows.h>

namespace tarlina {

// Key::None for a key the game has no use for.
Key KeyFromVirtualKey(WPARAM virtualKey);
// Shift, Ctrl, Alt and the Windows keys as they are held while the
// current message was sent.
unsigned HeldModifiers();

} // namespace tarlina
