// SPDX-License-Identifier: MIT
// The board from the keyboard: a focus that the arrow keys move over the 20
// cells, and two keys that turn the focused card the two ways the mouse
// buttons do. The game maps the keys every edition hands it onto these.
#pragma once

#include "board.h"

namespace tarlina {

class SpreadEngine;

enum class BoardKey {
    Left, // arrow keys: one cell, stopping at the board's edge
    Right,
    Up,
    Down,
    First, // Home: the top-left cell
    Last, // End: the bottom-right cell
    TurnClockwise, // Space: as a left-button release on the cell
    TurnCounterClockwise, // Shift+Space: as a right-button release
};

class BoardFocus {
public:
    enum class Outcome { Nothing, Moved, Turned };

    Cell cell() const { return cell_; }
    void moveTo(Cell cell);

    // Moves the focus, or turns the card under it through the same handler
    // a mouse-button release over the middle of the cell calls.
    Outcome press(SpreadEngine& engine, BoardKey key);

private:
    Cell cell_{0, 0};
};

} // namespace tarlina
