// SPDX-License-Identifier: MIT
// A sprite as a scalable picture: one SVG rectangle per run of same-coloured
// pixels, drawn with crisp edges, so that at any size each picture pixel is
// a sharp square block, as the PNG icons are when enlarged.
#pragma once

#include "raster.h"

#include <string>

namespace art {

// An opaque sprite's most common colour is one rectangle under the rest;
// clear pixels stay transparent.
std::string Svg(const Sprite& sprite);

} // namespace art
