// SPDX-License-Identifier: MIT
// Helpers the tests share: the card strip as the game embeds it, random
// sources that deal chosen cards, and an independent drawing of what a
// board should look like.
#pragma once

#include "board.h"
#include "memory_controls.h"
#include "random.h"
#include "scripted_random.h"

#include <QImage>

namespace tarlina::test {

// The embedded card strip, 1600 x 80, in QImage::Format_RGB32.
QImage Strip();

// Fills the memory controls' strip from the embedded one.
void LoadStrip(MemoryControls& controls);

// What the board surface must show for this layout and these angles,
// drawn with QImage's own rotation rather than the engine's pixel loop.
QImage ExpectedBoard(const Board& board, const QImage& strip, QRgb background);

// The memory board as an image.
QImage BoardImage(const MemoryControls& controls);

// Which side of the cell edge i of a card lies on when turned by angle.
inline int SideOf(int edge, int angle)
{
    return ((edge - angle / 90) % 4 + 4) % 4;
}

} // namespace tarlina::test
