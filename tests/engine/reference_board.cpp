// SPDX-License-Identifier: MIT
#include "reference_board.h"

namespace tarlina::test {

Pixel TurnedPixel(ConstPixelView strip, int card, int angle, int x, int y)
{
    // A quarter turn counter-clockwise takes the top edge to the left: the
    // pixel shown at (x, y) comes from (79 - y, x) of the face.
    constexpr int n = kCardSize - 1;
    // The mapping runs backwards, from the place on the screen to its source in the face, so each
    // shown pixel gets exactly one value.
    int sx = x, sy = y;
    switch (angle) {
    // At 90 the screen's top left (0, 0) reads (79, 0), the face's top right corner; at 270 it
    // reads (0, 79), the bottom left.
    case 90: sx = n - y, sy = x; break;
    case 180: sx = n - x, sy = n - y; break;
    case 270: sx = y, sy = n - x; break;
    default: break;
    }
    return strip.at(kCardSize * card + sx, sy);
}

std::vector<Pixel> ExpectedBoard(const Board& board, ConstPixelView strip, Pixel background)
{
    // Starting from the background leaves the gap lines and empty cells already right.
    std::vector<Pixel> out(std::size_t(kBoardWidth) * kBoardHeight, background);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            // Layout stores the card number plus one, so an empty cell's 0 becomes -1 and is
            // skipped.
            const int card = board.Layout[c][r] - 1;
            if (card < 0)
                continue;
            for (int y = 0; y < kCardSize; ++y)
                for (int x = 0; x < kCardSize; ++x) {
                    const int bx = kCellPitch * c + x, by = kCellPitch * r + y;
                    // In column 4 the card's x = 79 lands at 403, just past the surface, and is
                    // dropped.
                    if (bx < kBoardWidth && by < kBoardHeight)
                        out[std::size_t(by) * kBoardWidth + std::size_t(bx)]
                            = TurnedPixel(strip, card, board.Angles[c][r], x, y);
                }
        }
    return out;
}

std::vector<Pixel> CellPixels(const std::vector<Pixel>& board, int column, int row)
{
    std::vector<Pixel> out;
    out.reserve(std::size_t(kCardSize) * kCardSize);
    for (int y = 0; y < kCardSize; ++y)
        for (int x = 0; x < kCardSize; ++x) {
            const int bx = kCellPitch * column + x, by = kCellPitch * row + y;
            // Pixels cut off by the edge count as 0, so the result keeps 6400 entries and (x, y)
            // stays at 80 * y + x.
            out.push_back(bx < kBoardWidth && by < kBoardHeight ? board[std::size_t(by) * kBoardWidth + std::size_t(bx)]
                                                                : Pixel(0));
        }
    return out;
}

} // namespace tarlina::test
