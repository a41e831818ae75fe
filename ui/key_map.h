// SPDX-License-Identifier: MIT
// Qt's key events as the game's keys: the one place the desktop maps them,
// so that every key the window gets is decided by the engine's key table.
#pragma once

#include "keys.h"

#include <Qt>

#include <string>

class QKeyEvent;

namespace tarlina {

// Key::None for a key the game has no use for.
Key GameKey(int qtKey);
// The letter or digit at a native scan code, by its place on the keyboard;
// Key::None for any other.
Key GameKeyAt(quint32 scanCode);
// Shift, Ctrl, Alt and Meta; the keypad flag is dropped.
unsigned GameModifiers(Qt::KeyboardModifiers modifiers);

struct GameKeyPress {
    Key key = Key::None;
    unsigned modifiers = kNoModifier;
    std::string text; // the character the key types, as UTF-8; empty for none
};
GameKeyPress ToGame(const QKeyEvent& event);

} // namespace tarlina
