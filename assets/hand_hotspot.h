// SPDX-License-Identifier: MIT
// Where the pointing hand's fingertip is in its 32 x 32 picture: the
// drawing tool puts it there and the window makes it the pointer's hot spot.
#pragma once

inline constexpr int kHandHotSpotX = 12;
inline constexpr int kHandHotSpotY = 0;
