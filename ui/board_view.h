// SPDX-License-Identifier: MIT
// pPole, the board surface: a 403 x 324 picture that keeps what is drawn on
// it and repaints from memory. On scaled screens every picture pixel becomes
// a solid block, never a smoothed blur.
//
// From the keyboard the board holds a focus over one cell, moved and used
// through the engine's BoardFocus. Two marks are painted over the picture,
// never into it: the focus frame while the board has the keyboard focus,
// and the outline of the cards behind the meaning selected in the list.
#pragma once

#include "board.h"
#include "board_keys.h"
#include "pixels.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tarlina {

class SpreadEngine;

class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    PixelView pixels();
    QColor background() const { return background_; }

    void clear();
    void changed(const QRect& area);

    // Receives every mouse-button release: the button and the position in
    // picture pixels (fractional on scaled screens).
    std::function<void(int button, double x, double y)> onRelease;
    // Told after a key turned the focused card.
    std::function<void(Cell cell)> onKeyTurn;

    // The engine whose board the keys turn and the cell names describe.
    void setEngine(SpreadEngine* engine) { engine_ = engine; }
    const Board* board() const;

    Cell focusCell() const { return focus_.cell(); }
    void setFocusCell(Cell cell);
    bool focusFrameShown() const { return hasFocus() && keyboardInUse_; }
    // What a board key does: moves the focus or turns the focused card.
    void press(BoardKey key);

    // The cards outlined over the picture; none clears the outline.
    void setOutlined(std::vector<Cell> cells);
    const std::vector<Cell>& outlined() const { return outlined_; }

    // The marks, as rectangles in device pixels of a board shown at this
    // ratio: the focus frame, and the outline of one card.
    struct Ring {
        QRect outer; // a band this wide along the inside of outer
        int width = 1;
        QColor colour;
    };
    static std::vector<Ring> FocusFrame(Cell cell, qreal ratio);
    static std::vector<Ring> MatchOutline(Cell cell, qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateCell(Cell cell);
    void cellsChanged(const QRect& area);
    void reportChangedNames();

    QImage image_;
    QColor background_;
    SpreadEngine* engine_ = nullptr;
    BoardFocus focus_;
    std::vector<Cell> outlined_;
    // The frame shows once the keyboard is in use: not for the focus the
    // board gets when the window opens, nor after a click on it.
    bool keyboardInUse_ = false;
    // The cell names screen readers were last told, to report the ones a
    // drawing changed once the engine's step is over.
    std::array<std::string, kCellCount> names_;
    std::array<bool, kCellCount> namePending_{};
    bool reportQueued_ = false;
};

} // namespace tarlina
