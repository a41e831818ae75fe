// SPDX-License-Identifier: MIT
// The board for screen readers: an accessible table of 4 rows and 5
// columns whose cells are named by what lies in them, and the events that
// tell a screen reader the focus moved or a cell changed.
#pragma once

#include "board.h"

#include <QAccessibleWidget>

#include <array>

namespace tarlina {

class BoardView;
class BoardCellAccessible;

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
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
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    std::array<BoardCellAccessible*, kCellCount> cells_{};
    std::array<QAccessible::Id, kCellCount> ids_{};
};

// Tell a screen reader, when one listens, that the board's focus is on
// this cell, or that this cell's name changed.
void ReportCellFocus(BoardView* view, Cell cell);
void ReportCellNameChange(BoardView* view, Cell cell);

} // namespace tarlina
