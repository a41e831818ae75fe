// SPDX-License-Identifier: MIT
#include "board_view.h"

#include "board_accessible.h"
#include "cell_names.h"
#include "spread_engine.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarlina {
namespace {

int CellIndex(Cell cell)
{
    return cell.row * kColumns + cell.column;
}

// The card's square in device pixels, its edges rounded to whole pixels.
QRect CardInDevicePixels(Cell cell, qreal ratio)
{
    const int left = qRound(kCellPitch * cell.column * ratio);
    const int top = qRound(kCellPitch * cell.row * ratio);
    const int right = qRound((kCellPitch * cell.column + kCardSize) * ratio);
    const int bottom = qRound((kCellPitch * cell.row + kCardSize) * ratio);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A light band between two dark ones: whatever lies beneath, blue card,
// white or grey, one of them stands out.
std::vector<BoardView::Ring> Banded(QRect outer, int unit, QColor light)
{
    return {{outer, unit, Qt::black}, {outer.adjusted(unit, unit, -unit, -unit), 2 * unit, light},
        {outer.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit), unit, Qt::black}};
}

int Unit(qreal ratio)
{
    return std::max(1, qRound(ratio));
}

// Fills whole device pixels: each band is given in device pixels and laid
// down in logical ones, so it lands on the same pixels at any ratio.
void PaintRing(QPainter& painter, const BoardView::Ring& ring, qreal ratio)
{
    const QRect& r = ring.outer;
    const int w = ring.width;
    const QRect bands[4] = {QRect(r.left(), r.top(), r.width(), w), QRect(r.left(), r.bottom() - w + 1, r.width(), w),
        QRect(r.left(), r.top() + w, w, r.height() - 2 * w),
        QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w)};
    for (const QRect& band : bands)
        painter.fillRect(
            QRectF(band.x() / ratio, band.y() / ratio, band.width() / ratio, band.height() / ratio), ring.colour);
}

} // namespace

BoardView::BoardView(QWidget* parent)
    : QWidget(parent)
    , image_(kBoardWidth, kBoardHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("pPole"));
    setFixedSize(kBoardWidth, kBoardHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Поле"));
    setAccessibleDescription(QString::fromUtf8(kBoardKeysHelp.data(), qsizetype(kBoardKeysHelp.size())));
    // The control-face colour, as a push button shows it.
    background_ = palette().color(QPalette::Button);
    image_.fill(background_);
}

PixelView BoardView::pixels()
{
    return {reinterpret_cast<Pixel*>(image_.bits()), image_.width(), image_.height(),
        image_.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(Pixel))};
}

const Board* BoardView::board() const
{
    return engine_ ? &engine_->board() : nullptr;
}

void BoardView::clear()
{
    image_.fill(background_);
    update();
    cellsChanged(rect());
}

void BoardView::changed(const QRect& area)
{
    update(area);
    cellsChanged(area);
}

std::vector<BoardView::Ring> BoardView::FocusFrame(Cell cell, qreal ratio)
{
    return Banded(CardInDevicePixels(cell, ratio), Unit(ratio), Qt::white);
}

std::vector<BoardView::Ring> BoardView::MatchOutline(Cell cell, qreal ratio)
{
    // Inside the focus frame, so both show on one card; yellow, not white.
    const int inset = 5 * Unit(ratio);
    return Banded(
        CardInDevicePixels(cell, ratio).adjusted(inset, inset, -inset, -inset), Unit(ratio), QColor(255, 255, 0));
}

void BoardView::setFocusCell(Cell cell)
{
    const Cell before = focus_.cell();
    focus_.moveTo(cell);
    if (focus_.cell() == before)
        return;
    updateCell(before);
    updateCell(focus_.cell());
    if (hasFocus())
        ReportCellFocus(this, focus_.cell());
}

void BoardView::setOutlined(std::vector<Cell> cells)
{
    for (const Cell& cell : outlined_)
        updateCell(cell);
    outlined_ = std::move(cells);
    for (const Cell& cell : outlined_)
        updateCell(cell);
}

void BoardView::updateCell(Cell cell)
{
    if (cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows)
        update(kCellPitch * cell.column, kCellPitch * cell.row, kCardSize, kCardSize);
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // No SmoothPixmapTransform: the enlargement picks the nearest pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    painter.drawImage(area, image_, area);

    // The marks are placed in device pixels, so they stay sharp at any scale.
    // The ratio of what is painted on: the screen's, or an image's when
    // the board is rendered into one.
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target ? target->devicePixelRatio() : devicePixelRatioF();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Cell& cell : outlined_)
        for (const Ring& ring : MatchOutline(cell, ratio))
            PaintRing(painter, ring, ratio);
    if (focusFrameShown())
        for (const Ring& ring : FocusFrame(focus_.cell(), ratio))
            PaintRing(painter, ring, ratio);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    int button = kNoButton;
    switch (event->button()) {
    case Qt::LeftButton: button = kLeftButton; break;
    case Qt::RightButton: button = kRightButton; break;
    case Qt::MiddleButton: button = kMiddleButton; break;
    default: break;
    }
    if (keyboardInUse_) {
        keyboardInUse_ = false;
        updateCell(focus_.cell());
    }
    if (onRelease)
        onRelease(button, event->position().x(), event->position().y());
    event->accept();
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    BoardKey key;
    switch (event->key()) {
    case Qt::Key_Left: key = BoardKey::Left; break;
    case Qt::Key_Right: key = BoardKey::Right; break;
    case Qt::Key_Up: key = BoardKey::Up; break;
    case Qt::Key_Down: key = BoardKey::Down; break;
    case Qt::Key_Home: key = BoardKey::First; break;
    case Qt::Key_End: key = BoardKey::Last; break;
    case Qt::Key_Space:
        key = mods & Qt::ShiftModifier ? BoardKey::TurnCounterClockwise : BoardKey::TurnClockwise;
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Shift is part of the counter-clockwise turn; other modifiers make the
    // key someone else's (a menu shortcut, the desktop's).
    if ((mods & ~Qt::ShiftModifier) != 0 || (mods == Qt::ShiftModifier && event->key() != Qt::Key_Space)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!keyboardInUse_) {
        keyboardInUse_ = true;
        updateCell(focus_.cell());
    }
    press(key);
}

void BoardView::press(BoardKey key)
{
    if (!engine_)
        return;
    const Cell before = focus_.cell();
    switch (focus_.press(*engine_, key)) {
    case BoardFocus::Outcome::Moved:
        updateCell(before);
        updateCell(focus_.cell());
        ReportCellFocus(this, focus_.cell());
        break;
    case BoardFocus::Outcome::Turned:
        if (onKeyTurn)
            onKeyTurn(focus_.cell());
        break;
    case BoardFocus::Outcome::Nothing: break;
    }
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason)
        keyboardInUse_ = false;
    else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        keyboardInUse_ = true;
    updateCell(focus_.cell());
    ReportCellFocus(this, focus_.cell());
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    updateCell(focus_.cell());
}

void BoardView::cellsChanged(const QRect& area)
{
    const QRect cut = area.intersected(rect());
    if (cut.isEmpty())
        return;
    for (int row = cut.top() / kCellPitch; row <= std::min(kRows - 1, cut.bottom() / kCellPitch); ++row)
        for (int column = cut.left() / kCellPitch; column <= std::min(kColumns - 1, cut.right() / kCellPitch); ++column)
            namePending_[static_cast<std::size_t>(CellIndex({column, row}))] = true;
    // The engine draws a step in several pieces; the names are read once
    // it is done, when the board holds what the picture shows.
    if (!reportQueued_) {
        reportQueued_ = true;
        QMetaObject::invokeMethod(this, &BoardView::reportChangedNames, Qt::QueuedConnection);
    }
}

void BoardView::reportChangedNames()
{
    reportQueued_ = false;
    const Board* shown = board();
    if (!shown)
        return;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const auto k = static_cast<std::size_t>(CellIndex({column, row}));
            if (!namePending_[k])
                continue;
            namePending_[k] = false;
            std::string name = CellName(*shown, {column, row});
            if (name == names_[k])
                continue;
            names_[k] = std::move(name);
            ReportCellNameChange(this, {column, row});
        }
}

} // namespace tarlina
