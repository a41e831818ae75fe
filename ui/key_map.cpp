// SPDX-License-Identifier: MIT
#include "key_map.h"

#include <QKeyEvent>

namespace tarlina {

Key GameKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return DigitKey(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return LetterKey(static_cast<char>('a' + (qtKey - Qt::Key_A)));
    switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_F1: return Key::F1;
    case Qt::Key_F2: return Key::F2;
    case Qt::Key_F3: return Key::F3;
    case Qt::Key_F10: return Key::F10;
    case Qt::Key_Equal: return Key::Equal;
    case Qt::Key_Plus: return Key::Plus; // Shift with "=", or a "+" key of its own
    case Qt::Key_Minus: return Key::Minus;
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
    // X11 and Wayland number the keys as Linux's input layer does, plus 8:
    // the digits' row, then the three rows of letters.
    constexpr int kFirstDigit = 2 + 8; // 1 .. 9, then 0
    if (scanCode >= kFirstDigit && scanCode < kFirstDigit + 10)
        return DigitKey(static_cast<int>(scanCode - kFirstDigit + 1) % 10);
    struct Row {
        quint32 first;
        const char* letters;
    };
    for (const Row& row : {Row{16 + 8, "qwertyuiop"}, Row{30 + 8, "asdfghjkl"}, Row{44 + 8, "zxcvbnm"}}) {
        const std::string_view letters(row.letters);
        if (scanCode >= row.first && scanCode < row.first + letters.size())
            return LetterKey(letters[scanCode - row.first]);
    }
    return Key::None;
}

GameKeyPress ToGame(const QKeyEvent& event)
{
    Key key = GameKey(event.key());
    // A letter or digit Qt names by another layout's character (Ctrl+T
    // gives Ctrl+Е on a Russian one, Shift+1 gives '!') goes by where the
    // key lies, as Windows' virtual keys and the page's key codes do, so
    // it works in every edition alike.
    const bool printable = event.key() >= Qt::Key_Space && event.key() < Qt::Key_Escape;
    if (key == Key::None && printable)
        key = GameKeyAt(event.nativeScanCode());
    const QString text = event.text();
    return {key, GameModifiers(event.modifiers()), text.size() == 1 && text.at(0).isPrint() ? text.toStdString() : ""};
}

} // namespace tarlina
