// SPDX-License-Identifier: MIT
// The cells behind each listed meaning: recorded for every line the
// matching lists, and for nothing else.
#include "deck.h"
#include "game.h"
#include "memory_controls.h"
#include "scripted_random.h"
#include "spread_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tarlina;
using namespace tarlina::test;

namespace {

bool Carries(int card, int symbol)
{
    const CardSymbols edges = CardEdges(card);
    return std::find(edges.begin(), edges.end(), symbol) != edges.end();
}

// Whole spreads from many seeds: every line but the question and
// "Ничего!!!" has its match, and the match's cells touch, the later one
// right of or below the other, and both cards carry the listed symbol.
TEST(ListedMatches, AgreeWithTheBoardInEveryLine)
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        MemoryControls controls;
        ScriptedRandom random(seed);
        Game spread(controls, random);
        spread.MenuNonStopClick();
        spread.MenuLevelClick(static_cast<int>(seed % 3));
        while (controls.next)
            spread.Command1Click();
        const SpreadEngine& engine = spread.engine();
        const Board& board = engine.board();
        ASSERT_EQ(board.PlacedCount, kCardCount);
        EXPECT_FALSE(engine.MatchOnLine(0));
        int listed = 0;
        for (int line = 1; line < static_cast<int>(controls.list.size()); ++line) {
            const auto m = engine.MatchOnLine(line);
            if (controls.list[static_cast<std::size_t>(line)] == kNothingText) {
                EXPECT_FALSE(m);
                continue;
            }
            ASSERT_TRUE(m) << "seed " << seed << " line " << line;
            ++listed;
            EXPECT_EQ(controls.list[static_cast<std::size_t>(line)], SymbolText(m->symbol));
            const bool leftOf = m->neighbour.column == m->placed.column - 1 && m->neighbour.row == m->placed.row;
            const bool above = m->neighbour.column == m->placed.column && m->neighbour.row == m->placed.row - 1;
            EXPECT_TRUE(leftOf || above);
            EXPECT_TRUE(Carries(board.Layout[m->placed.column][m->placed.row] - 1, m->symbol));
            EXPECT_TRUE(Carries(board.Layout[m->neighbour.column][m->neighbour.row] - 1, m->symbol));
        }
        EXPECT_EQ(static_cast<int>(engine.matches().size()), listed);
        EXPECT_FALSE(engine.MatchOnLine(static_cast<int>(controls.list.size())));
        EXPECT_FALSE(engine.MatchOnLine(-1));
    }
}

TEST(ListedMatches, NamesTheCellsOfKnownPairs)
{
    MemoryControls controls;
    ScriptedRandom random;
    SpreadEngine engine(controls, random);
    engine.ListAppend("Что будет?");
    engine.ResetBoard();
    random.queueCards({1, 0, 7, 2});
    for (int k = 0; k < 4; ++k)
        engine.DealNextCard();
    // Card 0 right of card 1 completes the crown; card 7 shares nothing
    // with card 0; card 2 right of card 7 completes the lute.
    ASSERT_EQ(controls.list.size(), 3u);
    const auto crown = engine.MatchOnLine(1), lute = engine.MatchOnLine(2);
    ASSERT_TRUE(crown && lute);
    EXPECT_EQ(crown->symbol, 12);
    EXPECT_EQ(crown->placed, (Cell{1, 0}));
    EXPECT_EQ(crown->neighbour, (Cell{0, 0}));
    EXPECT_EQ(lute->symbol, 19);
    EXPECT_EQ(lute->placed, (Cell{3, 0}));
    EXPECT_EQ(lute->neighbour, (Cell{2, 0}));
}

TEST(ListedMatches, ANewSpreadAndTheStartUpLayoutRecordNone)
{
    MemoryControls controls;
    ScriptedRandom random;
    Game spread(controls, random);
    spread.MenuNonStopClick();
    random.queueCards({0, 1});
    spread.MenuLevelClick(0);
    ASSERT_EQ(spread.engine().matches().size(), 1u);
    // A non-stop spread lays nothing at once: its record starts empty.
    spread.MenuNonStopClick();
    spread.MenuLevelClick(1);
    EXPECT_TRUE(spread.engine().matches().empty());
    EXPECT_FALSE(spread.engine().MatchOnLine(1));
    spread.Start();
    EXPECT_TRUE(spread.engine().matches().empty());
}

} // namespace
