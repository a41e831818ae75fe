// SPDX-License-Identifier: MIT
// The window's zoom. The desktop and Windows windows can be shown at a
// whole number of times the system's scale, so every card pixel stays a
// sharp square of screen pixels and the text is laid out at its size; the
// web page fills its browser window at whole scales by the same rule. The
// keys that step it are rows of the key table (key_table.h).
#pragma once

namespace tarlina {

// More than any screen has room for; a stored zoom above it is no zoom.
inline constexpr int kMaxZoom = 16;

struct Extent {
    double width = 0;
    double height = 0;
};

// The largest whole n at which a box scaled by n steps (n × step pixels
// per pixel) fits into the room both ways; 0 when not even one step fits
// or a size is no positive number.
int WholeSteps(Extent box, Extent room, double step = 1);

// The largest zoom of a window: `client` is what the zoom enlarges (the
// menu bar and the client area at zoom 1), `frame` what the system draws
// around it at any zoom (title bar, borders), `available` the screen's
// work area, all at the system's scale. At least 1, at most kMaxZoom.
int LargestZoom(Extent client, Extent frame, Extent available);

} // namespace tarlina
