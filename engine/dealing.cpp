// SPDX-License-Identifier: MIT
// Dealing a random card into the next cell and matching it against its
// left and upper neighbours.
#include "spread_engine.h"

#include <algorithm>

namespace tarlina {
namespace {

// Angles that bring a given edge to the side facing the other card.
constexpr int kNewCardFacingLeft[4] = {0, 90, 180, 270};
constexpr int kLeftNeighbourFacingRight[4] = {180, 270, 0, 90};
constexpr int kNewCardFacingUp[4] = {270, 0, 90, 180};
constexpr int kUpperNeighbourFacingDown[4] = {90, 180, 270, 0};

struct Match {
    int symbol = 0;
    int i = -1; // edge of the new card
    int j = -1; // edge of the neighbour
};

// The first shared symbol, searching the new card's edges in the outer loop.
Match FirstSharedSymbol(const CardSymbols& mine, const CardSymbols& theirs)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (mine[i] != 0 && mine[i] == theirs[j])
                return {mine[i], i, j};
    return {};
}

} // namespace

void SpreadEngine::DealNextCard()
{
    // Twenty cards fill the board; a deal past that, or after the start-up
    // layout filled it undealt, has nowhere to go.
    if (board_.PlacedCount >= kCellCount
        || std::all_of(board_.Dealt.begin(), board_.Dealt.end(), [](bool d) { return d; }))
        return;
    random_.Reseed();
    int card;
    do {
        card = std::min(static_cast<int>(UnitInterval(random_.Next()) * kCardCount), kCardCount - 1);
    } while (board_.Dealt[card]);
    board_.Dealt[card] = true;
    const Cell cell = PlaceCard(card);
    if (board_.PlacedCount > 1)
        CheckNeighbours(cell.column, cell.row);
    EndSpreadIfFull();
}

void SpreadEngine::CheckNeighbours(int column, int row)
{
    if (!holdsCard(column, row))
        return;
    const int fresh = board_.Layout[column][row] - 1;
    const CardSymbols mine = CardEdges(fresh);

    if (holdsCard(column - 1, row)) {
        const int left = board_.Layout[column - 1][row] - 1;
        const Match m = FirstSharedSymbol(mine, CardEdges(left));
        if (m.symbol != 0) {
            listMatch(m.symbol, {column, row}, {column - 1, row});
            // Matching turns are absolute: the angle restarts from 0.
            if (m.i != kLeftEdge) {
                board_.Angles[column][row] = 0;
                RotateCard(column, row, fresh, kNewCardFacingLeft[m.i]);
            }
            if (m.j != kRightEdge) {
                board_.Angles[column - 1][row] = 0;
                RotateCard(column - 1, row, left, kLeftNeighbourFacingRight[m.j]);
            }
        }
    }

    if (holdsCard(column, row - 1)) {
        const int up = board_.Layout[column][row - 1] - 1;
        const Match m = FirstSharedSymbol(mine, CardEdges(up));
        if (m.symbol != 0) {
            listMatch(m.symbol, {column, row}, {column, row - 1});
            if (m.i != kTopEdge) {
                board_.Angles[column][row] = 0;
                RotateCard(column, row, fresh, kNewCardFacingUp[m.i]);
            }
            if (m.j != kBottomEdge) {
                board_.Angles[column][row - 1] = 0;
                RotateCard(column, row - 1, up, kUpperNeighbourFacingDown[m.j]);
            }
        }
    }
}

void SpreadEngine::listMatch(int symbol, Cell placed, Cell neighbour)
{
    matches_.push_back({static_cast<int>(lines_.size()), symbol, placed, neighbour});
    ShowMeaning(symbol);
}

std::optional<ListedMatch> SpreadEngine::MatchOnLine(int line) const
{
    for (const ListedMatch& m : matches_)
        if (m.line == line)
            return m;
    return std::nullopt;
}

void SpreadEngine::ShowMeaning(int symbol)
{
    const std::string_view text = SymbolText(symbol);
    if (!text.empty())
        ListAppend(text);
}

} // namespace tarlina
