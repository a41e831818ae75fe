// SPDX-License-Identifier: MIT
// The pictures stored as bitmap resources: the card strip, unpacked into
// the 32-bit pixels the engine reads, and the About picture, drawn as it
// is stored.
#pragma once

#include "pixels.h"

#include <windows.h>

#include <vector>

namespace tarlina {

// A bitmap resource as stored: its header, colour table and rows.
struct StoredBitmap {
    const BITMAPINFO* info = nullptr;
    const void* bits = nullptr;
    int width = 0;
    int height = 0;
};

StoredBitmap FindBitmap(HINSTANCE instance, int id);

// The picture as width x height pixels of 0xFFRRGGBB, top row first; a
// picture that is missing or in a form this cannot read leaves the pixels
// black, so readers still find every pixel they ask for.
std::vector<Pixel> UnpackBitmap(const StoredBitmap& bitmap, int width, int height);

// Draws the picture with its top-left corner at (x, y), each pixel as a
// scale x scale block.
void DrawBitmap(HDC dc, const StoredBitmap& bitmap, int x, int y, int scale);

} // namespace tarlina
