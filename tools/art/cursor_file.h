// SPDX-License-Identifier: MIT
// A Windows pointer file (.cur) of a two-colour picture: black and white
// on clear, with its hot spot.
#pragma once

#include "raster.h"

#include <vector>

namespace art {

std::vector<unsigned char> CursorFile(const Sprite& picture, int hotSpotX, int hotSpotY);

} // namespace art
