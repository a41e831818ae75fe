// SPDX-License-Identifier: MIT
// Keys and modifiers as the game sees them. Every edition maps its own key
// events onto these, and the game decides what each one does, so the same
// key does the same thing everywhere.
#pragma once

namespace tarlina {

enum class Key {
    None,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    Enter,
    Escape,
    F1,
    F10,
    Digit1,
    Digit2,
    Digit3,
    T,
    Q,
};

// Modifier bits; the keypad flag some toolkits add is not one of them.
enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4, kMeta = 8 };

// A key with the modifiers that must be held with it, and nothing else.
struct Shortcut {
    Key key = Key::None;
    unsigned modifiers = kNoModifier;
    bool operator==(const Shortcut&) const = default;
};

} // namespace tarlina
