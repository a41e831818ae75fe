// SPDX-License-Identifier: MIT
// Keys and modifiers as the game sees them. Every edition maps its own key
// events onto these once, in one place, and the game's key table
// (key_table.h) decides what each one does, so the same key does the same
// thing everywhere.
#pragma once

namespace tarlina {

enum class Key {
    None,
    // The letters and digits by their place on the keyboard, named as on a
    // US layout: Ctrl+T is the same key on a Russian layout, where it types
    // "е". Each run is in order, so an edition maps a whole run at once.
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    // The named keys something acts on.
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    Escape,
    F1,
    F2,
    F3,
    F10,
    Equal, // the "=" key, which types "+" with Shift
    Plus, // a "+" key of its own: the keypad's, some layouts'
    Minus, // the "-" key and the keypad's
    Last = Minus, // the highest key; editions check numbers against it
};

// The key of digit 0..9 and of Latin letter 'a'..'z' (either case), or
// Key::None.
constexpr Key DigitKey(int digit)
{
    return digit >= 0 && digit <= 9 ? static_cast<Key>(static_cast<int>(Key::Digit0) + digit) : Key::None;
}
constexpr Key LetterKey(char letter)
{
    if (letter >= 'A' && letter <= 'Z')
        letter = static_cast<char>(letter - 'A' + 'a');
    return letter >= 'a' && letter <= 'z' ? static_cast<Key>(static_cast<int>(Key::A) + (letter - 'a')) : Key::None;
}

// Modifier bits; the keypad flag some toolkits add is not one of them.
enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4, kMeta = 8 };
inline constexpr unsigned kAllModifiers = kShift | kCtrl | kAlt | kMeta;

// A key with the modifiers that must be held with it, and nothing else.
struct Shortcut {
    Key key = Key::None;
    unsigned modifiers = kNoModifier;
    bool operator==(const Shortcut&) const = default;
};

} // namespace tarlina
