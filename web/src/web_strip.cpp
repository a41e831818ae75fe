// SPDX-License-Identifier: MIT
#include "main_window.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The card strip packed as colours and runs (TARLINA_WEB_STRIP, made from
// assets/cards.png by strip_raw.mjs at build time), placed in the module's
// read-only data by the assembler: the engine has its pixels without an
// image to fetch or decode, and the module stays small.
extern "C" const unsigned char tarlina_web_strip[];
extern "C" const unsigned char tarlina_web_strip_end[];

__asm__(".section .rodata.tarlina_web_strip,\"\",@\n"
        ".globl tarlina_web_strip\n"
        "tarlina_web_strip:\n"
        ".incbin \"" TARLINA_WEB_STRIP "\"\n"
        ".size tarlina_web_strip, tarlina_web_strip_end - tarlina_web_strip\n"
        ".globl tarlina_web_strip_end\n"
        "tarlina_web_strip_end:\n"
        ".int8 0\n"
        ".size tarlina_web_strip_end, 1\n");

namespace tarlina {
namespace {

using Strip = std::array<Pixel, std::size_t(kStripWidth) * kStripHeight>;

// Unpacks the strip: a 16-bit count of colours, the colours as R, G, B, A
// bytes, then (colour, length - 1) pairs. Pixels the data does not reach,
// or give a colour it lacks, stay transparent black.
void Unpack(Strip& strip)
{
    const unsigned char* at = tarlina_web_strip;
    const unsigned char* const end = tarlina_web_strip_end;
    if (end - at < 2)
        return;
    const std::size_t colours = std::size_t(at[0]) | std::size_t(at[1]) << 8;
    at += 2;
    if (std::size_t(end - at) < 4 * colours)
        return;
    const unsigned char* const palette = at;
    at += 4 * colours;
    const auto colour = [&](std::size_t index) {
        const unsigned char* c = palette + 4 * index;
        return Pixel(c[0]) | Pixel(c[1]) << 8 | Pixel(c[2]) << 16 | Pixel(c[3]) << 24;
    };
    std::size_t filled = 0;
    for (; end - at >= 2 && filled < strip.size(); at += 2) {
        const std::size_t run = std::min<std::size_t>(std::size_t(at[1]) + 1, strip.size() - filled);
        if (at[0] < colours)
            std::fill_n(strip.begin() + std::ptrdiff_t(filled), run, colour(at[0]));
        filled += run;
    }
}

const Strip& UnpackedStrip()
{
    static Strip strip; // static storage: no megabyte on the stack, zeroed before use
    static const bool unpacked = (Unpack(strip), true);
    (void)unpacked;
    return strip;
}

} // namespace

ConstPixelView WebControls::StripPixels() const
{
    return {UnpackedStrip().data(), kStripWidth, kStripHeight, kStripWidth};
}

} // namespace tarlina
