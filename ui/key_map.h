// SPDX-License-Identifier: MIT
// Qt's keys and modifiers as the game knows them, so that every key the
// window gets is decided by the game's one rule.
#pragma once

#include "keys.h"

#include <Qt>

class QKeyEvent;

namespace tarlina {

// Key::None for a key the game has no use for.
Key GameKey(int qtKey);
// The key at a native scan code, by its place on the keyboard; Key::None
// for one the game has no use for.
Key GameKeyAt(quint32 scanCode);
// Shift, Ctrl, Alt and Meta; the keypad flag is dropped.
unsigned GameModifiers(Qt::KeyboardModifiers modifiers);

struct GameKeyPress {
    Key key = Key::None;
    unsigned modifiers = kNoModifier;
};
GameKeyPress ToGame(const QKeyEvent& event);

} // namespace tarlina
