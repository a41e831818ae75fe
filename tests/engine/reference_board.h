// SPDX-License-Identifier: MIT
// An independent drawing of what the board must show: each card's face
// copied from the strip and turned by plain index arithmetic, not by the
// engine's pixel walk.
#pragma once

#include "board.h"
#include "pixels.h"

#include <vector>

namespace tarlina::test {

// Pixel (x, y) of card `card` turned counter-clockwise by angle (0, 90,
// 180 or 270) on the screen.
Pixel TurnedPixel(ConstPixelView strip, int card, int angle, int x, int y);

// The whole 403 x 324 board for this layout and these angles.
std::vector<Pixel> ExpectedBoard(const Board& board, ConstPixelView strip, Pixel background);

// An 80 x 80 square of a board picture, row by row.
std::vector<Pixel> CellPixels(const std::vector<Pixel>& board, int column, int row);

// Which side of the cell edge i of a card lies on when turned by angle.
inline int SideOf(int edge, int angle)
{
    return ((edge - angle / 90) % 4 + 4) % 4;
}

} // namespace tarlina::test
