// SPDX-License-Identifier: MIT
#include "key_map.h"

#include <QKeyEvent>

namespace tarlina {

Key GameKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_F1: return Key::F1;
    case Qt::Key_F10: return Key::F10;
    case Qt::Key_1: return Key::Digit1;
    case Qt::Key_2: return Key::Digit2;
    case Qt::Key_3: return Key::Digit3;
    case Qt::Key_T: return Key::T;
    case Qt::Key_Q: return Key::Q;
    default: return Key::None;
    }
}

unsigned GameModifiers(Qt::KeyboardModifiers modifiers)
{
    unsigned out = kNoModifier;
    if (modifiers & Qt::ShiftModifier)
        out |= kShift;
    if (modifiers & Qt::ControlModifier)
        out |= kCtrl;
    if (modifiers & Qt::AltModifier)
        out |= kAlt;
    if (modifiers & Qt::MetaModifier)
        out |= kMeta;
    return out;
}

Key GameKeyAt(quint32 scanCode)
{
    // X11 and Wayland number the keys as Linux's input layer does, plus 8.
    switch (scanCode) {
    case 10: return Key::Digit1;
    case 11: return Key::Digit2;
    case 12: return Key::Digit3;
    case 24: return Key::Q;
    case 28: return Key::T;
    default: return Key::None;
    }
}

GameKeyPress ToGame(const QKeyEvent& event)
{
    const unsigned modifiers = GameModifiers(event.modifiers());
    Key key = GameKey(event.key());
    // A Ctrl shortcut on a layout without Latin letters (Ctrl+T gives Ctrl+Е
    // on a Russian one) goes by where the key lies, as Windows' virtual keys
    // and the page's key codes do, so it works in every edition alike.
    const bool nonLatinLetter = event.key() > 0x7f && event.key() < Qt::Key_Escape;
    if (key == Key::None && nonLatinLetter && (modifiers & kCtrl))
        key = GameKeyAt(event.nativeScanCode());
    return {key, modifiers};
}

} // namespace tarlina
