// SPDX-License-Identifier: MIT
// Words for what lies on the board, for screen readers: each cell by its
// row and column and the four half-symbols at the sides where they now lie.
#pragma once

#include "board.h"

#include <string>
#include <string_view>

namespace tarlina {

// The upper-case name of symbol 1..40 ("КОРОНА", "ПОДЗОРНАЯ ТРУБА");
// empty for any other number.
std::string_view SymbolName(int symbol);

// The symbol whose half lies on side 0..3 (left, top, right, bottom) of
// the card in the cell as it is turned now; 0 for an empty cell.
int SymbolOnSide(const Board& board, Cell cell, int side);

// "слева …, сверху …, справа …, снизу …": the four sides of the card in
// the cell as it lies now; empty for an empty cell.
std::string SidesPhrase(const Board& board, Cell cell);

// "1, 2, слева …, сверху …, справа …, снизу …" (row, column, then the
// sides), or "1, 2, пусто" for an empty cell. Rows and columns count from 1.
std::string CellName(const Board& board, Cell cell);

} // namespace tarlina
