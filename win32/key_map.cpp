// SPDX-License-Identifier: MIT
#include "key_map.h"

namespace tarlina {

// Translates Windows key codes and modifier state into the game's own values. Letters and digits
// have their capital ASCII codes as virtual keys, so T matches with or without Shift, while the
// number pad's digits have other codes and give None.
Key KeyFromVirtualKey(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    case VK_HOME: return Key::Home;
    case VK_END: return Key::End;
    case VK_SPACE: return Key::Space;
    case VK_RETURN: return Key::Enter;
    case VK_ESCAPE: return Key::Escape;
    case VK_F1: return Key::F1;
    case VK_F10: return Key::F10;
    case '1': return Key::Digit1;
    case '2': return Key::Digit2;
    case '3': return Key::Digit3;
    case 'T': return Key::T;
    case 'Q': return Key::Q;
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
