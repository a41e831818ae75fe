// SPDX-License-Identifier: MIT
// Plain views onto 32-bit pixel memory, so the engine reads and writes single
// pixels at the cost of a memory access rather than a call per pixel. The
// engine only ever copies whole pixels between the strip and the board, so
// each edition stores them in the order its screen wants: 0xAARRGGBB words
// on the desktop (QImage::Format_RGB32) and on Windows (a 32-bit DIB), R, G,
// B, A bytes on the web (canvas ImageData).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarlina {

using Pixel = std::uint32_t;

template <typename T> struct BasicPixelView {
    T* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0; // pixels from one scan line to the next

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    T& at(int x, int y) const { return bits[y * stride + x]; }
    T* line(int y) const { return bits + y * stride; }
};

using PixelView = BasicPixelView<Pixel>;
using ConstPixelView = BasicPixelView<const Pixel>;

// Copies a w x h rectangle from (sx, sy) of src to (dx, dy) of dst, pixel for
// pixel; whatever falls outside either picture is left out.
void CopyPixels(PixelView dst, int dx, int dy, ConstPixelView src, int sx, int sy, int w, int h);

// Sets every pixel of the picture to one colour.
void FillPixels(PixelView dst, Pixel colour);

} // namespace tarlina
