// SPDX-License-Identifier: MIT
// pPole, the board surface: a 403 x 324 picture that keeps what is drawn on
// it and repaints from memory. On scaled screens every picture pixel becomes
// a solid block, never a smoothed blur.
//
// Its mouse buttons go to the game (its keys reach the game through the
// main window, as every key does). Two marks are painted over the
// picture, never into it, where the game puts them: the focus frame, and
// the outline of the cards behind the meaning selected in the list.
#pragma once

#include "board.h"
#include "pixels.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tarlina {

class Game;

class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    PixelView pixels();
    QColor background() const { return background_; }

    void clear();
    // `area` in board pixels.
    void changed(const QRect& area);

    // Screen pixels per board pixel at the system's scale: the window's
    // zoom. The widget is that many times the board's size.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }

    // The game the buttons and keys go to, and whose board the cell names
    // describe.
    void setGame(Game* game) { game_ = game; }
    const Game* game() const { return game_; }
    const Board* board() const;

    // A screen reader's action on a cell: focus it, or turn its card.
    std::function<void(Cell cell, bool turn)> onCellAction;

    // The marks as the game shows them.
    void showFocusFrame(Cell cell, bool shown);
    Cell focusCell() const { return frameCell_; }
    bool focusFrameShown() const { return frameShown_; }
    void setOutlined(std::vector<Cell> cells);
    const std::vector<Cell>& outlined() const { return outlined_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where a mouse event lies on the board, with the screen's fraction.
    QPointF boardPosition(const QMouseEvent* event) const;
    QPointF widgetPosition(const QMouseEvent* event) const;
    void updateCell(Cell cell);
    void cellsChanged(const QRect& area);
    void reportChangedNames();

    QImage image_;
    QColor background_;
    int zoom_ = 1;
    Game* game_ = nullptr;
    Cell frameCell_{0, 0};
    bool frameShown_ = false;
    std::vector<Cell> outlined_;
    // The cell names screen readers were last told, to report the ones a
    // drawing changed once the engine's step is over.
    std::array<std::string, kCellCount> names_;
    std::array<bool, kCellCount> namePending_{};
    bool reportQueued_ = false;
    // The last press or release as the window had it, before Qt rounded it.
    struct ExactPointer {
        QEvent::Type type = QEvent::None;
        Qt::MouseButton button = Qt::NoButton;
        quint64 timestamp = 0;
        QPointF windowPosition;
        bool valid = false;
    };
    ExactPointer exact_;
    QPointer<QWindow> watched_;
};

// The game's button for a Qt mouse button; kNoButton for any other.
int GameButton(Qt::MouseButton button);

} // namespace tarlina
