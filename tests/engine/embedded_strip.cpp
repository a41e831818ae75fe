// SPDX-License-Identifier: MIT
#include "embedded_strip.h"

#include <algorithm>
#include <cstdint>

// The raw file itself, placed in the read-only data by the assembler.
extern "C" const unsigned char tarlina_strip_raw[];
extern "C" const unsigned char tarlina_strip_raw_end[];

#ifdef __wasm__
// WebAssembly objects keep data in named sections whose symbols carry sizes.
__asm__(".section .rodata.tarlina_strip_raw,\"\",@\n"
        ".globl tarlina_strip_raw\n"
        ".p2align 4\n"
        "tarlina_strip_raw:\n"
        ".incbin \"" TARLINA_STRIP_RAW "\"\n"
        ".size tarlina_strip_raw, tarlina_strip_raw_end - tarlina_strip_raw\n"
        ".globl tarlina_strip_raw_end\n"
        "tarlina_strip_raw_end:\n"
        ".int8 0\n"
        ".size tarlina_strip_raw_end, 1\n");
#else
__asm__(
#ifdef _WIN32
    ".section .rdata,\"dr\"\n"
#else
    ".section .rodata\n"
#endif
    ".balign 16\n"
    ".globl tarlina_strip_raw\n"
    "tarlina_strip_raw:\n"
    ".incbin \"" TARLINA_STRIP_RAW "\"\n"
    ".globl tarlina_strip_raw_end\n"
    "tarlina_strip_raw_end:\n"
#ifdef _WIN32
    ".text\n");
#else
    ".previous\n");
#endif
#endif

namespace tarlina::test {

ConstPixelView EmbeddedStrip()
{
    const auto bytes = static_cast<std::size_t>(tarlina_strip_raw_end - tarlina_strip_raw);
    if (bytes != std::size_t(kStripWidth) * kStripHeight * sizeof(Pixel))
        return {};
    return {reinterpret_cast<const Pixel*>(tarlina_strip_raw), kStripWidth, kStripHeight, kStripWidth};
}

void LoadStrip(MemoryControls& controls)
{
    const ConstPixelView strip = EmbeddedStrip();
    for (int y = 0; y < strip.height; ++y)
        std::copy(strip.line(y), strip.line(y) + strip.width, controls.strip.begin() + std::ptrdiff_t(y) * kStripWidth);
}

} // namespace tarlina::test
