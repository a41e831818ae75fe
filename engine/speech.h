// SPDX-License-Identifier: MIT
// What a screen reader is told as the game goes on, in short plain words
// that read well aloud: no colons, dashes or quotation marks to spell out.
#pragma once

#include "board.h"

#include <string>
#include <string_view>

namespace tarlina {

// A listed line as it is said: "КОРОНА - успех" becomes "КОРОНА, успех".
std::string SpokenLine(std::string_view line);
// The card just laid in step-by-step play: "карта 7 из 20, ряд 2, столбец 2".
std::string CardLaidPhrase(int placed, Cell cell);
// The end of a spread: "расклад окончен, 7 значений", or "расклад окончен, ничего".
std::string SpreadEndPhrase(int meanings);
// A card turned from the keyboard, with the sides it shows now.
std::string TurnPhrase(bool clockwise, const Board& board, Cell cell);
// The mode item's new state.
std::string ModePhrase(bool nonStop);
// What an arrow, Home or End says when the focus is at the board's edge
// already and the key moves nothing.
inline constexpr std::string_view kEdgeWord = "край";
// Where a meaning's two cards lie, for its line in the list: "ряд 1,
// столбцы 2 и 3" side by side, "столбец 2, ряды 1 и 2" one above the other,
// the smaller number first; any other pair, each cell by its row and column.
std::string MatchCellsPhrase(Cell a, Cell b);

} // namespace tarlina
