// SPDX-License-Identifier: MIT
// The card strip as the game embeds it: raw 32-bit pixels unpacked from
// assets/cards.png at build time and linked into the test program, so the
// engine suites read the real cards without any image library.
#pragma once

#include "memory_controls.h"

namespace tarlina::test {

// 1600 x 80 pixels; empty (no pixels) if the embedded data has the wrong size.
ConstPixelView EmbeddedStrip();

// Fills the memory controls' strip from the embedded one.
void LoadStrip(MemoryControls& controls);

} // namespace tarlina::test
