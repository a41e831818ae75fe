// pPole, the board surface: a 403 x 324 picture that keeps what is drawn on
// it and repaints from memory. On scaled screens every picture pixel becomes
// a solid block, never a smoothed blur.
#pragma once

#include "board.h"
#include "pixels.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace tarlina {

class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    PixelView pixels();
    QColor background() const { return background_; }

    void clear();
    void changed(const QRect& area) { update(area); }

    // Receives every mouse-button release: the button and the position in
    // picture pixels (fractional on scaled screens).
    std::function<void(int button, double x, double y)> onRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    QColor background_;
};

} // namespace tarlina
