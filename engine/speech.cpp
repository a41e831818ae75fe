// SPDX-License-Identifier: MIT
#include "speech.h"

#include "cell_names.h"
#include "deck.h"

#include <algorithm>

namespace tarlina {
namespace {

// Russian counts: 1 значение, 2 значения, 5 значений, 21 значение.
std::string_view MeaningsWord(int n)
{
    // The last two digits are tested before the last one, because 11 to 14 take the third form
    // although 11 ends in 1. So 111 leaves 11 and gives "значений", while 121 leaves 21, then 1,
    // and gives "значение".
    const int tens = n % 100, units = n % 10;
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
    std::string spoken(line);
    // Only the first " - " becomes a comma; a later one stays in the meaning. A line without one
    // keeps its wording.
    const std::size_t dash = spoken.find(" - ");
    if (dash != std::string::npos)
        spoken.replace(dash, 3, ", ");
    // Trimmed after the replacement, so the blank that a closing " - " leaves behind its comma
    // goes too.
    while (!spoken.empty() && spoken.back() == ' ')
        spoken.pop_back();
    return spoken;
}

std::string CardLaidPhrase(int placed, Cell cell)
{
    // Cells count from 0 and are spoken from 1; placed is already a count and goes in as it is.
    return "карта " + std::to_string(placed) + " из " + std::to_string(kCellCount) + ", ряд "
        + std::to_string(cell.row + 1) + ", столбец " + std::to_string(cell.column + 1);
}

std::string SpreadEndPhrase(int meanings)
{
    // Zero and below stop here, so MeaningsWord gets positive numbers and its remainders are never
    // negative.
    if (meanings <= 0)
        return "расклад окончен, ничего";
    return "расклад окончен, " + std::to_string(meanings) + " " + std::string(MeaningsWord(meanings));
}

std::string TurnPhrase(bool clockwise, const Board& board, Cell cell)
{
    std::string phrase = clockwise ? "повёрнута по часовой стрелке" : "повёрнута против часовой";
    // The sides are read from the board as it stands, so the turn must be made before this call.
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
    const auto number = [](int k) { return std::to_string(k + 1); };
    if (a.row == b.row && a.column != b.column)
        return "ряд " + number(a.row) + ", столбцы " + number(std::min(a.column, b.column)) + " и "
            + number(std::max(a.column, b.column));
    if (a.column == b.column && a.row != b.row)
        return "столбец " + number(a.column) + ", ряды " + number(std::min(a.row, b.row)) + " и "
            + number(std::max(a.row, b.row));
    // Reached by a diagonal pair, and by one cell given twice, which both tests above turn away.
    // The cells keep the order they were passed in.
    return "ряд " + number(a.row) + ", столбец " + number(a.column) + " и ряд " + number(b.row) + ", столбец "
        + number(b.column);
}

} // namespace tarlina
