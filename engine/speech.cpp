// SPDX-License-Identifier: MIT
#include "speech.h"

#include "cell_names.h"
#include "deck.h"
#include "spoken_forms.h"
#include "spread_engine.h"

#include <algorithm>

namespace tarlina {
namespace {

// Russian counts: 1 значение, 2 значения, 5 значений, 21 значение.
std::string_view MeaningsWord(int n)
{
    const int tens = n % 100, units = n % 10;
    // Tested before the last digit, which would otherwise give 12 the form of 2: 12 is "значений",
    // 22 "значения".
    if (tens >= 11 && tens <= 14)
        return "значений";
    if (units == 1)
        return "значение";
    if (units >= 2 && units <= 4)
        return "значения";
    return "значений";
}

} // namespace

std::string SpokenLine(std::string_view line)
{
    return SpokenText(line);
}

std::string CardLaidPhrase(int placed)
{
    return std::to_string(placed);
}

std::string MeaningsCountPhrase(int meanings)
{
    if (meanings <= 0)
        return "ничего";
    return std::to_string(meanings) + " " + std::string(MeaningsWord(meanings));
}

std::string FoundPhrase(std::span<const std::string> lines)
{
    if (lines.empty())
        return std::string(kNoSpreadWords);
    // The first slot is held for the count, which is known only after the loop has left out
    // kNothingText.
    std::vector<std::string> phrases{std::string()};
    // The first line is the spread's question, not a meaning; the return above makes sure there is
    // one to skip.
    for (const std::string& line : lines.subspan(1))
        if (line != kNothingText)
            phrases.push_back(SpokenLine(line));
    // Less one for the slot itself: the question with two meanings makes three phrases and "2
    // значения"; the question with kNothingText alone makes one, so "ничего".
    phrases.front() = MeaningsCountPhrase(static_cast<int>(phrases.size() - 1));
    return JoinedPhrases(phrases);
}

std::string SpreadEndPhrase(std::span<const std::string> lines)
{
    return "расклад окончен, " + FoundPhrase(lines);
}

std::string JoinedPhrases(const std::vector<std::string>& phrases)
{
    std::string out;
    for (const std::string& phrase : phrases) {
        if (phrase.empty())
            continue;
        // A phrase that brings its own end mark gets just a space, any other a full stop too.
        // Testing what is already joined, not the position, keeps a separator from leading the
        // text when the first phrases are empty.
        if (!out.empty()) {
            const char end = out.back();
            out += end == '.' || end == '?' || end == '!' ? " " : ". ";
        }
        out += phrase;
    }
    return out;
}

std::string TurnPhrase(bool clockwise, const Board& board, Cell cell)
{
    std::string phrase = clockwise ? "повёрнута по часовой стрелке" : "повёрнута против часовой";
    const std::string sides = SidesPhrase(board, cell);
    if (!sides.empty())
        phrase += ", " + sides;
    return phrase;
}

std::string ModePhrase(bool nonStop)
{
    return nonStop ? "без остановки, включено" : "без остановки, выключено";
}

std::string MatchCellsPhrase(Cell a, Cell b)
{
    // Cells count from 0, the spoken rows and columns from 1.
    const auto number = [](int k) { return std::to_string(k + 1); };
    // A shared row is said once and the columns in rising order, whichever cell comes first:
    // columns 3 and 0 of row 1 give "ряд 2, столбцы 1 и 4".
    if (a.row == b.row && a.column != b.column)
        return "ряд " + number(a.row) + ", столбцы " + number(std::min(a.column, b.column)) + " и "
            + number(std::max(a.column, b.column));
    if (a.column == b.column && a.row != b.row)
        return "столбец " + number(a.column) + ", ряды " + number(std::min(a.row, b.row)) + " и "
            + number(std::max(a.row, b.row));
    // Cells that share neither row nor column, or one cell given twice, are named in full in the
    // order given.
    return "ряд " + number(a.row) + ", столбец " + number(a.column) + " и ряд " + number(b.row) + ", столбец "
        + number(b.column);
}

} // namespace tarlina
