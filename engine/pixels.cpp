// SPDX-License-Identifier: MIT
#include "pixels.h"

#include <algorithm>
#include <cstring>

namespace tarlina {
namespace {

// Moves a span that starts before 0 on one side to start at 0, shifting the
// other side's start and shortening it by the same amount.
void ClipLow(int& start, int& otherStart, int& length)
{
    if (start < 0) {
        length += start;
        otherStart -= start;
        start = 0;
    }
}

} // namespace

void CopyPixels(PixelView dst, int dx, int dy, ConstPixelView src, int sx, int sy, int w, int h)
{
    // Clip the rectangle against both pictures, moving source and destination
    // together so that what remains still lines up.
    ClipLow(sx, dx, w);
    ClipLow(sy, dy, h);
    ClipLow(dx, sx, w);
    ClipLow(dy, sy, h);
    w = std::min({w, src.width - sx, dst.width - dx});
    h = std::min({h, src.height - sy, dst.height - dy});
    if (w <= 0 || h <= 0 || !src.bits || !dst.bits)
        return;
    for (int y = 0; y < h; ++y)
        std::memmove(dst.line(dy + y) + dx, src.line(sy + y) + sx, sizeof(Pixel) * static_cast<std::size_t>(w));
}

void FillPixels(PixelView dst, Pixel colour)
{
    if (!dst.bits)
        return;
    for (int y = 0; y < dst.height; ++y)
        std::fill_n(dst.line(y), dst.width, colour);
}

} // namespace tarlina
