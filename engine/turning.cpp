// SPDX-License-Identifier: MIT
// Turning cards by quarters, by the matching or by the mouse.
#include "spread_engine.h"

#include <cmath>

namespace tarlina {
namespace {

// Copies the card at strip x = s to the cell at (X, Y), turned by angle
// degrees counter-clockwise, reading the strip row by row. Along a strip
// row the target moves by a fixed step (a board row up or down for a
// quarter turn, a pixel left for a half turn), so the loop is a pointer walk.
void CopyTurnedInside(PixelView dst, ConstPixelView src, int s, int X, int Y, int angle)
{
    constexpr int last = kCardSize - 1;
    for (int y = 0; y < kCardSize; ++y) {
        const Pixel* from = src.line(y) + s;
        Pixel* to;
        std::ptrdiff_t step;
        switch (angle) {
        case 90:
            to = &dst.at(X + y, Y + last);
            step = -dst.stride;
            break;
        case 180:
            to = &dst.at(X + last, Y + last - y);
            step = -1;
            break;
        default:
            to = &dst.at(X + last - y, Y);
            step = dst.stride;
            break; // 270
        }
        // The walk stops on the last pixel: one step more could point
        // outside the board.
        *to = from[0];
        for (int x = 1; x < kCardSize; ++x) {
            to += step;
            *to = from[x];
        }
    }
}

// The same pixel by pixel with bounds tests, for the cells that the board's
// edge cuts and for pictures smaller than they should be.
void CopyTurnedClipped(PixelView dst, ConstPixelView src, int s, int X, int Y, int angle)
{
    constexpr int last = kCardSize - 1;
    for (int y = 0; y < kCardSize && y < src.height; ++y)
        for (int x = 0; x < kCardSize && s + x < src.width; ++x) {
            int tx, ty;
            switch (angle) {
            case 90:
                tx = X + y;
                ty = Y + last - x;
                break;
            case 180:
                tx = X + last - x;
                ty = Y + last - y;
                break;
            default:
                tx = X + last - y;
                ty = Y + x;
                break; // 270
            }
            if (dst.contains(tx, ty) && s + x >= 0)
                dst.at(tx, ty) = src.at(s + x, y);
        }
}

} // namespace

void SpreadEngine::RotateCard(int column, int row, int card, int delta)
{
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
        return;
    int& angle = board_.Angles[column][row];
    // 360 becomes 0 and -90 becomes 270; any other whole turn folds the same way.
    angle = ((angle + delta) % 360 + 360) % 360;
    if (angle == 0) {
        DrawCard(column, row, card);
        return;
    }
    if (card < 0 || card >= kCardCount)
        return;
    drawTurned(column, row, card, angle);
}

void SpreadEngine::drawTurned(int column, int row, int card, int angle)
{
    const PixelView dst = ui_.BoardPixels();
    const ConstPixelView src = ui_.StripPixels();
    if (!dst.bits || !src.bits)
        return;
    const int X = kCellPitch * column, Y = kCellPitch * row, S = kCardSize * card;
    const bool inside = S + kCardSize <= src.width && kCardSize <= src.height && X + kCardSize <= dst.width
        && Y + kCardSize <= dst.height;
    if (inside)
        CopyTurnedInside(dst, src, S, X, Y, angle);
    else
        CopyTurnedClipped(dst, src, S, X, Y, angle);
    ui_.BoardPixelsChanged(X, Y, kCardSize, kCardSize);
}

void SpreadEngine::TurnCardByMouse(int button, double x, double y)
{
    int delta;
    if (button == kLeftButton)
        delta = -90; // a clockwise quarter
    else if (button == kRightButton)
        delta = 90;
    else
        return;
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // A position inside board pixel p (fractional on a scaled screen) is
    // pixel p, so the gap pixel after a card is that card's at any scale.
    const double px = std::floor(x), py = std::floor(y);
    // A button pressed on the board may be released anywhere: only a release
    // over one of the cells turns anything.
    if (px < 0 || py < 0 || px >= kColumns * kCellPitch || py >= kRows * kCellPitch)
        return;
    const int column = static_cast<int>(px) / kCellPitch;
    const int row = static_cast<int>(py) / kCellPitch;
    if (!holdsCard(column, row))
        return;
    RotateCard(column, row, board_.Layout[column][row] - 1, delta);
}

} // namespace tarlina
