// SPDX-License-Identifier: MIT
// The game's fonts: "MS Sans Serif" where the system has it, otherwise the
// nearest sans serif with Cyrillic letters. Sizes are in pixels so the
// fixed layout looks the same at every screen resolution setting.
#pragma once

#include <QFont>

namespace tarlina {

inline constexpr int kFormFontPixels = 16; // 12 point at 96 dots per inch
inline constexpr int kListFontPixels = 11; // 8.25 point

QFont SansSerif(int pixels, bool bold);

} // namespace tarlina
