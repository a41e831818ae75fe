// SPDX-License-Identifier: MIT
// The game's fonts: "MS Sans Serif" where the system has it, otherwise the
// nearest sans serif with Cyrillic letters. Sizes are in pixels so the
// fixed layout looks the same at every screen resolution setting.
#pragma once

#include <QFont>

namespace tarlina {

QFont SansSerif(int pixels, bool bold);

} // namespace tarlina
