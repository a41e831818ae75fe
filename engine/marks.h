// SPDX-License-Identifier: MIT
// The two marks every edition paints over the board, never into its
// picture: the keyboard's focus frame and the outline of the two cards
// behind the meaning selected in the list. Both are given in whole device
// pixels of a board shown at a scale, so they stay sharp at any scale and
// look the same in every edition.
#pragma once

#include "board.h"
#include "forms.h"

#include <vector>

namespace tarlina {

// A band `width` device pixels wide along the inside of `outer`.
struct Ring {
    Rect outer;
    int width = 1;
    Colour colour;
};

// The focus frame: a white band between two black ones, so it stands out
// on the blue cards, the white ones and the grey gaps.
std::vector<Ring> FocusFrame(Cell cell, double scale);
// The outline of a card behind the selected meaning: the same bands in
// yellow, inside where the focus frame runs, so both show on one card.
std::vector<Ring> MatchOutline(Cell cell, double scale);
// The four filled rectangles that make up a ring.
std::vector<Rect> RingBands(const Ring& ring);

} // namespace tarlina
