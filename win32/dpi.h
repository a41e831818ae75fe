// SPDX-License-Identifier: MIT
// Screen scaling. The program is aware of each monitor's scale (its
// manifest says so) and lays itself out for it: lengths scale with the
// dots per inch, pictures by whole factors so that every picture pixel
// stays a sharp square block.
#pragma once

#include "forms.h"

#include <windows.h>

namespace tarlina {

inline constexpr int kBaseDpi = 96;

// The window's dots per inch, where the system can tell per window.
int WindowDpi(HWND window);

// A length given at 96 dots per inch, at the window's scale.
inline int Scaled(int length, int dpi)
{
    return MulDiv(length, dpi, kBaseDpi);
}

// The whole factor pictures are enlarged by: 2 at 200 %, 1 up to 199 %.
inline int PictureScale(int dpi)
{
    return dpi >= 2 * kBaseDpi ? dpi / kBaseDpi : 1;
}

// The outer size of a window whose client area is width x height, at dpi.
SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, bool menu, int dpi);

// A font of the game's tables, with Cyrillic letters, at dpi.
HFONT CreateTableFont(const Font& font, int dpi);

} // namespace tarlina
