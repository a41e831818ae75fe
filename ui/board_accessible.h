// SPDX-License-Identifier: MIT
// The board for screen readers: a table of 20 cells, row by row, each
// named by its row, column and what lies in it, and the events that tell a
// screen reader the focus moved or a cell changed. It has the table's role
// but not the table interface: with that interface Orca reads a whole row
// of five cells on every Up or Down; without it, the one cell the focus is
// on.
#pragma once

#include "board.h"

#include <QAccessibleWidget>

#include <array>

namespace tarlina {

class BoardView;
class BoardCellAccessible;

class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardView* view);
    ~BoardAccessible() override;

    BoardView* view() const;
    QAccessibleInterface* cell(Cell cell) const;

    // QAccessibleInterface
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    std::array<BoardCellAccessible*, kCellCount> cells_{};
    std::array<QAccessible::Id, kCellCount> ids_{};
};

// Tell a screen reader, when one listens, that the board's focus is on
// this cell, or that this cell's name changed.
void ReportCellFocus(BoardView* view, Cell cell);
void ReportCellNameChange(BoardView* view, Cell cell);

} // namespace tarlina
