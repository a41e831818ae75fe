// SPDX-License-Identifier: MIT
#include "cell_names.h"

#include "deck.h"

namespace tarlina {

std::string_view SymbolName(int symbol)
{
    const std::string_view text = SymbolText(symbol);
    return text.substr(0, text.find(" - "));
}

int SymbolOnSide(const Board& board, Cell cell, int side)
{
    if (cell.column < 0 || cell.column >= kColumns || cell.row < 0 || cell.row >= kRows || side < 0 || side > 3)
        return 0;
    const int card = board.Layout[cell.column][cell.row] - 1;
    if (card < 0)
        return 0;
    // A card turned by a counter-clockwise quarters shows edge i on side
    // (i - a) mod 4, so side s shows edge (s + a) mod 4.
    const int quarters = board.Angles[cell.column][cell.row] / 90;
    return CardEdges(card)[static_cast<std::size_t>((side + quarters) % 4)];
}

std::string SidesPhrase(const Board& board, Cell cell)
{
    if (SymbolOnSide(board, cell, 0) == 0)
        return {};
    static constexpr std::string_view kSides[4] = {"слева ", "сверху ", "справа ", "снизу "};
    std::string phrase;
    for (int side = 0; side < 4; ++side) {
        if (side)
            phrase += ", ";
        phrase += kSides[side];
        phrase += SymbolName(SymbolOnSide(board, cell, side));
    }
    return phrase;
}

std::string CellName(const Board& board, Cell cell)
{
    // Short and plain for a reader: the numbers first, then the sides, with
    // commas only, so nothing is spelled out and an arrow reads quickly.
    const std::string sides = SidesPhrase(board, cell);
    return std::to_string(cell.row + 1) + ", " + std::to_string(cell.column + 1) + ", "
        + (sides.empty() ? std::string("пусто") : sides);
}

} // namespace tarlina
