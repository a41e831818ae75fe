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

GameKeyPress ToGame(const QKeyEvent& event)
{
    return {GameKey(event.key()), GameModifiers(event.modifiers())};
}

} // namespace tarlina
