// SPDX-License-Identifier: MIT
#include "board_keys.h"

#include "spread_engine.h"

#include <algorithm>

namespace tarlina {

void BoardFocus::moveTo(Cell cell)
{
    // Column and row are clamped separately, so Right from column 4 asks for 5 and gets 4, with
    // the row kept.
    cell_ = {std::clamp(cell.column, 0, kColumns - 1), std::clamp(cell.row, 0, kRows - 1)};
}

BoardFocus::Outcome BoardFocus::press(SpreadEngine& engine, BoardKey key)
{
    const Cell before = cell_;
    switch (key) {
    case BoardKey::Left: moveTo({cell_.column - 1, cell_.row}); break;
    case BoardKey::Right: moveTo({cell_.column + 1, cell_.row}); break;
    case BoardKey::Up: moveTo({cell_.column, cell_.row - 1}); break;
    case BoardKey::Down: moveTo({cell_.column, cell_.row + 1}); break;
    case BoardKey::First: moveTo({0, 0}); break;
    case BoardKey::Last: moveTo({kColumns - 1, kRows - 1}); break;
    case BoardKey::TurnClockwise:
    case BoardKey::TurnCounterClockwise: {
        // A reference to the live board, while angle below is a copy: comparing them after the
        // call shows whether the card turned.
        const Grid<int>& angles = engine.board().Angles;
        const int angle = angles[cell_.column][cell_.row];
        const int button = key == BoardKey::TurnClockwise ? kLeftButton : kRightButton;
        const double middle = kCardSize / 2.0;
        // Board pixels at the card's centre: column 2, row 1 gives 81 * 2 + 40 = 202 and 81 * 1 +
        // 40 = 121.
        engine.TurnCardByMouse(button, kCellPitch * cell_.column + middle, kCellPitch * cell_.row + middle);
        return angles[cell_.column][cell_.row] != angle ? Outcome::Turned : Outcome::Nothing;
    }
    }
    // A move stopped by the edge, or First when already at the top-left, counts as Nothing.
    return cell_ == before ? Outcome::Nothing : Outcome::Moved;
}

} // namespace tarlina
