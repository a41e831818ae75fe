// SPDX-License-Identifier: MIT
// The engine's rule of whole scales (zoom.h) as a WebAssembly module of its
// own: a few hundred bytes with no imports, which the page's scale.js
// compiles and calls before the first layout, long before the game's
// module is there.
#include "zoom.h"

extern "C" __attribute__((export_name("whole_steps"))) int whole_steps(
    double boxWidth, double boxHeight, double roomWidth, double roomHeight, double step)
{
    return tarlina::WholeSteps({boxWidth, boxHeight}, {roomWidth, roomHeight}, step);
}
