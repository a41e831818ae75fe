// SPDX-License-Identifier: MIT
// What a screen reader is told as the game goes on, in short plain words
// that read well aloud: no colons, dashes or quotation marks to spell out.
#pragma once

#include "board.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarlina {

// A listed line as it is said: "КОРОНА - успех" becomes "КОРОНА, успех".
std::string SpokenLine(std::string_view line);
// The place of a card just laid in step-by-step play, said after the
// meanings it made: its number, "7" (the cards fill the rows left to
// right, so the number says where it lies). A card that makes no meaning
// says nothing: a press is then only as long as the screen reader's echo
// of its key, so a player pressing on goes at the pace of sight.
std::string CardLaidPhrase(int placed);
// A number of meanings: "7 значений", "1 значение", or "ничего".
std::string MeaningsCountPhrase(int meanings);
// What a spread has found, from its list (the question first): the count
// and every meaning, "2 значения. КОРОНА, успех. ЛЮТНЯ, увлечение", or
// "ничего"; with no spread asked, kNoSpreadWords.
std::string FoundPhrase(std::span<const std::string> lines);
// The end of a spread, with all it found, so a player who pressed ahead
// hears every meaning: "расклад окончен, 2 значения. КОРОНА, успех. …".
std::string SpreadEndPhrase(std::span<const std::string> lines);
inline constexpr std::string_view kNoSpreadWords = "расклада нет";
// What the repeat key says before anything else was said.
inline constexpr std::string_view kNothingSaidWords = "ещё ничего не сказано";
// Several phrases as one utterance, a sentence each.
std::string JoinedPhrases(const std::vector<std::string>& phrases);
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
