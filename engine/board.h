// SPDX-License-Identifier: MIT
// The board: a 5 x 4 grid of cells that a spread fills row by row, and the
// geometry of the cells on the board surface.
#pragma once

#include "deck.h"

#include <array>

namespace tarlina {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 4;
inline constexpr int kCellCount = kColumns * kRows;
inline constexpr int kCardSize = 80; // a card is 80 x 80 pixels
inline constexpr int kCellPitch = 81; // one pixel of background between cards
inline constexpr int kBoardWidth = 403;
inline constexpr int kBoardHeight = 324;
inline constexpr int kStripWidth = kCardCount * kCardSize;
inline constexpr int kStripHeight = kCardSize;

// Indexed [column][row].
template <typename T> using Grid = std::array<std::array<T, kRows>, kColumns>;

struct Cell {
    int column = -1;
    int row = -1;
    bool operator==(const Cell&) const = default;
};

struct Board {
    Grid<int> Layout{}; // card number + 1, 0 for an empty cell
    Grid<int> Angles{}; // 0, 90, 180 or 270, counter-clockwise
    std::array<bool, kCardCount> Dealt{}; // by card number
    int PlacedCount = 0; // 0..20; also names the next cell
};

} // namespace tarlina
