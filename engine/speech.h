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

} // namespace tarlina
