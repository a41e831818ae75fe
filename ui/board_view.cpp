// SPDX-License-Identifier: MIT
#include "board_view.h"

#include "board_accessible.h"
#include "cell_names.h"
#include "game.h"
#include "marks.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tarlina {
namespace {

int CellIndex(Cell cell)
{
    return cell.row * kColumns + cell.column;
}

// Fills whole device pixels: each band is given in device pixels and laid
// down in logical ones, so it lands on the same pixels at any ratio.
void PaintRing(QPainter& painter, const Ring& ring, qreal ratio)
{
    const QColor colour(ring.colour.red, ring.colour.green, ring.colour.blue);
    for (const Rect& band : RingBands(ring))
        painter.fillRect(QRectF(band.x / ratio, band.y / ratio, band.width / ratio, band.height / ratio), colour);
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
    setAccessibleDescription(
        QString::fromUtf8(kHelp.boardDescription.data(), qsizetype(kHelp.boardDescription.size())));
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
    return game_ ? &game_->board() : nullptr;
}

void BoardView::clear()
{
    image_.fill(background_);
    update();
    cellsChanged(image_.rect());
}

void BoardView::changed(const QRect& area)
{
    update(QRect(area.topLeft() * zoom_, area.size() * zoom_));
    cellsChanged(area);
}

void BoardView::setZoom(int zoom)
{
    zoom_ = std::max(1, zoom);
    setFixedSize(kBoardWidth * zoom_, kBoardHeight * zoom_);
    update();
}

void BoardView::showFocusFrame(Cell cell, bool shown)
{
    const Cell before = frameCell_;
    const bool moved = !(cell == before);
    if (!moved && shown == frameShown_)
        return;
    if (frameShown_)
        updateCell(before);
    frameCell_ = cell;
    frameShown_ = shown;
    if (frameShown_)
        updateCell(frameCell_);
    if (moved && hasFocus())
        ReportCellFocus(this, frameCell_);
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
    // A pixel more on every side: at a scale of no whole number of device
    // pixels a card's edge falls inside a device pixel, and the marks' last
    // device row or column, which the engine puts on that pixel, would lie
    // outside the repainted area.
    if (cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows)
        update(
            QRect(kCellPitch * cell.column * zoom_, kCellPitch * cell.row * zoom_, kCardSize * zoom_, kCardSize * zoom_)
                .adjusted(-1, -1, 1, 1));
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // No SmoothPixmapTransform: the enlargement picks the nearest pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The board pixels the repaint touches, each drawn as a zoom x zoom block.
    const QRect area = event->rect();
    const QRect source(
        QPoint(area.left() / zoom_, area.top() / zoom_), QPoint(area.right() / zoom_, area.bottom() / zoom_));
    painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), image_, source);

    // The marks are placed in device pixels, so they stay sharp at any scale.
    // The ratio of what is painted on: the screen's, or an image's when
    // the board is rendered into one.
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target ? target->devicePixelRatio() : devicePixelRatioF();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double scale = ratio * zoom_; // device pixels per board pixel
    for (const Cell& cell : outlined_)
        for (const Ring& ring : MatchOutline(cell, scale))
            PaintRing(painter, ring, ratio);
    if (frameShown_)
        for (const Ring& ring : FocusFrame(frameCell_, scale))
            PaintRing(painter, ring, ratio);
}

int GameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return kNoButton;
    }
}

void BoardView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* handle = window()->windowHandle(); handle != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = handle;
        if (watched_)
            watched_->installEventFilter(this);
    }
}

bool BoardView::eventFilter(QObject* watched, QEvent* event)
{
    // The window's own mouse events carry the screen's position exactly
    // (80.5 on a screen at twice the size); the copy sent on to the board
    // is rounded to whole board pixels. Keep the exact one.
    if (watched == watched_
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        exact_ = {event->type(), mouse->button(), mouse->timestamp(), mouse->position(), true};
    }
    return QWidget::eventFilter(watched, event);
}

QPointF BoardView::boardPosition(const QMouseEvent* event) const
{
    return widgetPosition(event) / zoom_;
}

QPointF BoardView::widgetPosition(const QMouseEvent* event) const
{
    if (exact_.valid && exact_.type == event->type() && exact_.button == event->button()
        && exact_.timestamp == event->timestamp()) {
        const QPointF exact = exact_.windowPosition - QPointF(mapTo(window(), QPoint(0, 0)));
        // The same event, if Qt's rounding of it is what this widget got.
        if (qAbs(exact.x() - event->position().x()) <= 0.5 && qAbs(exact.y() - event->position().y()) <= 0.5)
            return exact;
    }
    return event->position();
}

// The mouse is pointer 0; positions are board pixels, fractional on a
// scaled or zoomed screen.
void BoardView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = boardPosition(event);
    if (game_)
        game_->PointerDown(0, GameButton(event->button()), at.x(), at.y(), static_cast<double>(event->timestamp()));
    event->accept();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = boardPosition(event);
    if (game_)
        game_->PointerUp(0, GameButton(event->button()), at.x(), at.y(), static_cast<double>(event->timestamp()));
    event->accept();
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt tells of the board's own focus after this handler; the cell's
    // focus is told after that, so a screen reader entering the board
    // says the cell the keys are on.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                ReportCellFocus(this, frameCell_);
        },
        Qt::QueuedConnection);
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
}

void BoardView::cellsChanged(const QRect& area)
{
    const QRect cut = area.intersected(image_.rect());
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
