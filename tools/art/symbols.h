// SPDX-License-Identifier: MIT
// The forty symbols of the deck, each drawn whole and upright on a 56 x 56
// sprite centred on the point where its two halves meet.
#pragma once

#include "raster.h"

namespace art {

inline constexpr int kSymbolSize = 56;
inline constexpr double kSymbolRadius = 28.0;

// Symbol 1..40, outlined, on a clear background.
Sprite DrawSymbol(int symbol);

} // namespace art
