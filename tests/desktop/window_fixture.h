// SPDX-License-Identifier: MIT
// The real main window on Qt's offscreen platform, started as the game
// starts, with helpers to read its state.
#pragma once

#include "board_view.h"
#include "main_window.h"
#include "startup.h"

#include <QImage>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include <memory>

namespace tarlina::test {

inline std::unique_ptr<frmForma> StartGame()
{
    auto form = std::make_unique<frmForma>();
    Main(*form);
    return form;
}

inline QStringList ListLines(const frmForma& form)
{
    QStringList out;
    for (int k = 0; k < form.List1->count(); ++k)
        out << form.List1->item(k)->text();
    return out;
}

// Puts the board's keyboard focus on a cell as the player does: the board
// focused, then Home and the arrows.
inline void FocusCell(frmForma& form, Cell cell)
{
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
    form.pPole->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form.pPole, Qt::Key_Home);
    for (int k = 0; k < cell.column; ++k)
        QTest::keyClick(form.pPole, Qt::Key_Right);
    for (int k = 0; k < cell.row; ++k)
        QTest::keyClick(form.pPole, Qt::Key_Down);
}

// A right click on the middle of a cell, through the game: its card turns
// a quarter counter-clockwise.
inline void TurnByRightClick(frmForma& form, Cell cell)
{
    const double x = kCellPitch * cell.column + kCardSize / 2.0, y = kCellPitch * cell.row + kCardSize / 2.0;
    form.game().PointerDown(0, kRightButton, x, y);
    form.game().PointerUp(0, kRightButton, x, y);
}

} // namespace tarlina::test
