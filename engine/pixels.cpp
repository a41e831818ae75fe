#include "pixels.h"

#include <algorithm>
#include <cstring>

namespace tarlina {

void CopyPixels(PixelView dst, int dx, int dy, ConstPixelView src, int sx, int sy, int w, int h)
{
    // Clip the rectangle against both pictures, moving source and destination
    // together so that what remains still lines up.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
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
