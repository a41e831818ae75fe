// Turning cards by quarters, by the matching or by the mouse.
#include "spread_engine.h"

#include <cmath>

namespace tarlina {
namespace {

// Copies the card at strip x = s to the cell at (X, Y), turned by angle
// degrees counter-clockwise. Clip is false when the whole card and the whole
// cell lie inside their pictures, which keeps the bounds tests out of the
// loop for every cell but those cut by the board's edge.
template <bool Clip>
void CopyTurned(PixelView dst, ConstPixelView src, int s, int X, int Y, int angle)
{
    for (int y = 0; y < kCardSize; ++y) {
        if (Clip && y >= src.height)
            break;
        const Pixel* from = src.line(y) + s;
        for (int x = 0; x < kCardSize; ++x) {
            if (Clip && s + x >= src.width)
                break;
            int tx, ty;
            switch (angle) {
            case 90: tx = X + y; ty = Y + 79 - x; break;
            case 180: tx = X + 79 - x; ty = Y + 79 - y; break;
            default: tx = X + 79 - y; ty = Y + x; break; // 270
            }
            if (Clip && !dst.contains(tx, ty))
                continue;
            dst.at(tx, ty) = from[x];
        }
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
    const bool inside = S + kCardSize <= src.width && kCardSize <= src.height &&
                        X + kCardSize <= dst.width && Y + kCardSize <= dst.height;
    if (inside)
        CopyTurned<false>(dst, src, S, X, Y, angle);
    else
        CopyTurned<true>(dst, src, S, X, Y, angle);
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
    // Round to whole pixels, ties to even as the screen's own arithmetic does.
    const double px = std::nearbyint(x), py = std::nearbyint(y);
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
