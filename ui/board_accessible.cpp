// SPDX-License-Identifier: MIT
#include "board_accessible.h"

#include "board_view.h"
#include "cell_names.h"
#include "forms.h"
#include "game.h"

#include <QPointer>
#include <QWindow>

namespace tarlina {

// One cell of the board: "1, 2, слева …" as its name, focused when the
// board's focus is on it; pressing it turns its card clockwise, as the
// Space key does.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Holds the view and a copy of the cell's coordinates; name, place and state are worked out
    // from the view on each call, so moves, zoom and focus changes need no update here.
    BoardCellAccessible(BoardView* view, Cell cell)
        : view_(view)
        , cell_(cell)
    {
    }

    // QAccessibleInterface
    bool isValid() const override { return !view_.isNull(); }
    // A cell has no QObject of its own, so Qt can't find it through one; BoardAccessible registers
    // it by id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // The view has no board until it has a game, and the name can't be built without one.
        if (!view_ || !view_->board())
            return {};
        if (t == QAccessible::Name)
            return QString::fromStdString(CellName(*view_->board(), cell_));
        // The help key, told on the focused cell as the board gets the focus.
        const Game* game = view_->game();
        if (t == QAccessible::Description && game && game->helpHintDue() && game->focusCell() == cell_)
            return QString::fromUtf8(kHelp.hint.data(), qsizetype(kHelp.hint.size()));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!view_)
            return {};
        const int zoom = view_->zoom();
        // Scales by zoom before mapping to the screen: column 2, row 1 at zoom 2 starts 4 pitches
        // right and 2 down from the board's corner. The size is the card's, not the pitch.
        return QRect(view_->mapToGlobal(QPoint(kCellPitch * cell_.column * zoom, kCellPitch * cell_.row * zoom)),
            QSize(kCardSize * zoom, kCardSize * zoom));
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!view_) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        // Both parts are needed: the view keeps its focus cell even while another widget has the
        // keyboard focus.
        s.focused = view_->hasFocus() && view_->focusCell() == cell_;
        s.invisible = !view_->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks the action base, which lies at a different address from the first base;
        // returning plain this as void* would give Qt a wrong pointer.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {setFocusAction(), pressAction()}; }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        return {};
    }
    void doAction(const QString& name) override
    {
        if (!view_)
            return;
        // Both actions go through one callback, whose second argument is true for a press and
        // false for focus alone. Other names, or an unset callback, do nothing.
        if ((name == setFocusAction() || name == pressAction()) && view_->onCellAction)
            view_->onCellAction(cell_, name == pressAction());
    }

private:
    QPointer<BoardView> view_;
    Cell cell_;
};

BoardAccessible::BoardAccessible(BoardView* view)
    : QAccessibleWidget(view, QAccessible::Table)
{
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Row by row, the order child() and indexOfChild() rely on: with five columns, row 2,
            // column 3 is 2 * 5 + 3 = 13.
            const auto k = static_cast<std::size_t>(row * kColumns + column);
            cells_[k] = new BoardCellAccessible(view, {column, row});
            // Registering hands the cell to Qt's cache, which owns it from then on.
            ids_[k] = QAccessible::registerAccessibleInterface(cells_[k]);
        }
}

BoardAccessible::~BoardAccessible()
{
    // Deleting by id also frees the cell, so cells_ must not be deleted as well.
    for (const QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

BoardView* BoardAccessible::view() const
{
    return static_cast<BoardView*>(widget());
}

QAccessibleInterface* BoardAccessible::cell(Cell cell) const
{
    // Checks row and column separately, since column 5 of row 0 would otherwise give index 5, the
    // first cell of row 1.
    if (cell.row < 0 || cell.row >= kRows || cell.column < 0 || cell.column >= kColumns)
        return nullptr;
    return cells_[static_cast<std::size_t>(cell.row * kColumns + cell.column)];
}

int BoardAccessible::childCount() const
{
    return kCellCount;
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= kCellCount)
        return nullptr;
    return cells_[static_cast<std::size_t>(index)];
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int k = 0; k < kCellCount; ++k)
        if (cells_[static_cast<std::size_t>(k)] == child)
            return k;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    const QPoint local = view()->mapFromGlobal(QPoint(x, y));
    // Must come before the division, which rounds toward zero: a point 3 pixels left of the board
    // would otherwise count as column 0.
    if (!view()->rect().contains(local))
        return nullptr;
    const int pitch = kCellPitch * view()->zoom();
    return cell({local.x() / pitch, local.y() / pitch});
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    return view()->hasFocus() ? cell(view()->focusCell()) : nullptr;
}

namespace {

void Report(BoardView* view, Cell cell, QAccessible::Event type)
{
    // The query creates the board's interface if there is none yet. The cast fails when Qt
    // supplies another kind, as without this program's factory, and the event is then dropped.
    auto* board = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(view));
    if (!board)
        return;
    if (QAccessibleInterface* target = board->cell(cell)) {
        QAccessibleEvent event(target, type);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void ReportCellFocus(BoardView* view, Cell cell)
{
    Report(view, cell, QAccessible::Focus);
}

void ReportCellNameChange(BoardView* view, Cell cell)
{
    Report(view, cell, QAccessible::NameChanged);
}

} // namespace tarlina
