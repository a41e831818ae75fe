// SPDX-License-Identifier: MIT
#include "key_map.h"

namespace tarlina {

Key KeyFromVirtualKey(WPARAM virtualKey)
{
    // The letters' and digits' virtual keys are their places on the
    // keyboard whatever the layout: 'T' is the key that types "е" on a
    // Russian one.
    if (virtualKey >= '0' && virtualKey <= '9')
        return DigitKey(static_cast<int>(virtualKey - '0'));
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return LetterKey(static_cast<char>(virtualKey));
    switch (virtualKey) {
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    case VK_HOME: return Key::Home;
    case VK_END: return Key::End;
    case VK_SPACE: return Key::Space;
    case VK_ESCAPE: return Key::Escape;
    case VK_F1: return Key::F1;
    case VK_F2: return Key::F2;
    case VK_F3: return Key::F3;
    case VK_F10: return Key::F10;
    case VK_NUMPAD0: return Key::Digit0; // the keypad's, with Num Lock on
    case VK_OEM_PLUS: return Key::Equal; // the "=" key, "+" with Shift
    case VK_ADD: return Key::Plus;
    case VK_OEM_MINUS:
    case VK_SUBTRACT: return Key::Minus;
    default: return Key::None;
    }
}

unsigned HeldModifiers()
{
    // GetKeyState sets the top bit of its 16-bit result while a key is down, which makes it
    // negative.
    auto held = [](int key) { return GetKeyState(key) < 0; };
    unsigned modifiers = kNoModifier;
    if (held(VK_SHIFT))
        modifiers |= kShift;
    if (held(VK_CONTROL))
        modifiers |= kCtrl;
    if (held(VK_MENU))
        modifiers |= kAlt;
    if (held(VK_LWIN) || held(VK_RWIN))
        modifiers |= kMeta;
    return modifiers;
}

} // namespace tarlina
