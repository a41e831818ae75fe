// SPDX-License-Identifier: MIT
// The game's other pictures: the window icon, the About picture and the
// pointing hand for the web link.
#pragma once

#include "hand_hotspot.h"
#include "raster.h"

namespace art {

// A red heart pierced by an arrow on blue; size is 16 or 32.
Sprite DrawIcon(int size);

// The 71 x 126 picture of the About window: a candle beside a fan of cards.
Sprite DrawAboutPicture();

// A 32 x 32 pointing hand in black and white on clear, the fingertip at
// (kHandHotSpotX, kHandHotSpotY).
Sprite DrawHand();

} // namespace art
