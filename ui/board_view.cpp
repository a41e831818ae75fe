#include "board_view.h"

#include "spread_engine.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tarlina {

BoardView::BoardView(QWidget* parent)
    : QWidget(parent)
    , image_(kBoardWidth, kBoardHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("pPole"));
    setFixedSize(kBoardWidth, kBoardHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control-face colour, as a push button shows it.
    background_ = palette().color(QPalette::Button);
    image_.fill(background_);
}

PixelView BoardView::pixels()
{
    return {reinterpret_cast<Pixel*>(image_.bits()), image_.width(), image_.height(),
        image_.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(Pixel))};
}

void BoardView::clear()
{
    image_.fill(background_);
    update();
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // No SmoothPixmapTransform: the enlargement picks the nearest pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    painter.drawImage(area, image_, area);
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
    if (onRelease)
        onRelease(button, event->position().x(), event->position().y());
    event->accept();
}

} // namespace tarlina
