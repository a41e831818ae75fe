// SPDX-License-Identifier: MIT
#include "marks.h"

#include <algorithm>
#include <cmath>

namespace tarlina {
namespace {

// Turns a card's cell and the screen scale into nested rings in device pixels, for the keyboard
// focus and for a selected meaning. Both entry points refuse a bad cell or scale, then round the
// card's square and build three bands around it. RingBands cuts a ring into rectangles.
int DevicePixel(double logical, double scale)
{
    return static_cast<int>(std::lround(logical * scale));
}

// The card's square in device pixels, its edges rounded to whole pixels.
Rect CardInDevicePixels(Cell cell, double scale)
{
    const int left = DevicePixel(kCellPitch * cell.column, scale);
    const int top = DevicePixel(kCellPitch * cell.row, scale);
    const int right = DevicePixel(kCellPitch * cell.column + kCardSize, scale);
    const int bottom = DevicePixel(kCellPitch * cell.row + kCardSize, scale);
    // Taking the size from the rounded edges keeps right and bottom exact.
    return {left, top, right - left, bottom - top};
}

Rect Inset(Rect r, int by)
{
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

int Unit(double scale)
{
    return std::max(1, static_cast<int>(std::lround(scale)));
}

std::vector<Ring> Banded(Rect outer, int unit, Colour light)
{
    const Colour black{0, 0, 0};
    return {{outer, unit, black}, {Inset(outer, unit), 2 * unit, light}, {Inset(outer, 3 * unit), unit, black}};
}

bool Valid(Cell cell, double scale)
{
    return cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows && std::isfinite(scale)
        && scale > 0 && scale <= 64;
}

} // namespace

std::vector<Ring> FocusFrame(Cell cell, double scale)
{
    if (!Valid(cell, scale))
        return {};
    return Banded(CardInDevicePixels(cell, scale), Unit(scale), {255, 255, 255});
}

std::vector<Ring> MatchOutline(Cell cell, double scale)
{
    if (!Valid(cell, scale))
        return {};
    // The focus frame is 1 + 2 + 1 = 4 units thick, so an inset of 5 leaves one unit between the
    // two.
    return Banded(Inset(CardInDevicePixels(cell, scale), 5 * Unit(scale)), Unit(scale), {255, 255, 0});
}

std::vector<Rect> RingBands(const Ring& ring)
{
    const Rect& r = ring.outer;
    const int w = ring.width;
    // The side bands leave out the corners, so no pixel is covered twice.
    return {{r.x, r.y, r.width, w}, {r.x, r.y + r.height - w, r.width, w}, {r.x, r.y + w, w, r.height - 2 * w},
        {r.x + r.width - w, r.y + w, w, r.height - 2 * w}};
}

} // namespace tarlina
