// SPDX-License-Identifier: MIT
// Dealing and neighbour matching: the cases that pin the rules down, and
// whole spreads from many seeds checked against an independent account.
#include "deck.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace tarlina;
using namespace tarlina::test;

namespace {

using Lines = std::vector<std::string>;

struct Shared {
    int symbol, mine, theirs; // the symbol and its edge on each card
};

std::optional<Shared> SharedSymbol(int card, int other)
{
    const CardSymbols a = CardEdges(card), b = CardEdges(other);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (a[i] == b[j])
                return Shared{a[i], i, j};
    return std::nullopt;
}

std::string Text(int symbol)
{
    return std::string(SymbolText(symbol));
}

// A deal order in which no two touching cells share a symbol.
bool FindOrderWithoutMatches(std::vector<int>& order, std::array<bool, kCardCount>& used)
{
    const int n = static_cast<int>(order.size());
    if (n == kCardCount)
        return true;
    for (int card = 0; card < kCardCount; ++card) {
        if (used[card])
            continue;
        if (n % kColumns > 0 && SharedSymbol(card, order[n - 1]))
            continue;
        if (n >= kColumns && SharedSymbol(card, order[n - kColumns]))
            continue;
        used[card] = true;
        order.push_back(card);
        if (FindOrderWithoutMatches(order, used))
            return true;
        order.pop_back();
        used[card] = false;
    }
    return false;
}

} // namespace

struct PairCase {
    const char* name;
    std::vector<int> cards;
    Lines lines;
    std::vector<int> angles; // of the cells dealt, in order
};

class Pairs : public testing::TestWithParam<PairCase> { };

TEST_P(Pairs, ListAndTurn)
{
    const PairCase& t = GetParam();
    EngineFixture f;
    f.startSpread();
    for (int card : t.cards) {
        f.random.queueCards({card});
        f.engine.DealNextCard();
    }
    Lines expected{"Что будет?"};
    expected.insert(expected.end(), t.lines.begin(), t.lines.end());
    EXPECT_EQ(f.controls.list, expected) << t.name;
    for (int k = 0; k < int(t.cards.size()); ++k) {
        EXPECT_EQ(f.board().Layout[k % 5][k / 5], t.cards[std::size_t(k)] + 1) << t.name << " cell " << k;
        EXPECT_EQ(f.board().Angles[k % 5][k / 5], t.angles[std::size_t(k)]) << t.name << " cell " << k;
    }
    EXPECT_TRUE(f.boardMatches()) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Dealing, Pairs,
    testing::Values(PairCase{"0 then 1: crown, no turns", {0, 1}, {"КОРОНА - успех"}, {0, 0}},
        PairCase{"1 then 0: crown, both at 180", {1, 0}, {"КОРОНА - успех"}, {180, 180}},
        PairCase{"0 then 2: nothing shared", {0, 2}, {}, {0, 0}},
        PairCase{"0 above 5: hat, no turns", {0, 2, 4, 1, 3, 5}, {"ШЛЯПА - мечта"}, {0, 0, 0, 0, 0, 0}},
        // The tree lies on card 5's bottom edge and card 10's top edge.
        PairCase{"5 above 10: tree", {5, 1, 3, 6, 2, 10}, {"ДЕРЕВО - одиночество"}, {0, 0, 0, 0, 0, 0}},
        // 10 at (0, 0) and 5 at (0, 1): the tree lies on the new card's
        // bottom and the upper card's top, so both turn half round.
        PairCase{"10 above 5: both at 180", {10, 1, 3, 6, 2, 5}, {"ДЕРЕВО - одиночество"}, {180, 0, 0, 0, 0, 180}}));

TEST(Dealing, FirstCardsAndColumnZeroCompareOnlyWhereTheyCan)
{
    // Card 4's right edge and card 0's left edge carry the windmill, but
    // (4, 0) and (0, 1) do not touch: no wrap-around comparison.
    EngineFixture f;
    f.startSpread();
    f.deal({2, 17, 13, 8, 4, 0});
    EXPECT_EQ(f.board().Layout[0][1], 1);
    for (const std::string& line : f.controls.list)
        EXPECT_NE(line, SymbolText(20));
}

TEST(Dealing, DrawRepeatsUntilAnUndealtCard)
{
    EngineFixture f;
    f.startSpread();
    f.deal({3});
    const int draws = f.random.draws, reseeds = f.random.reseeds;
    f.random.queueCards({3, 3, 3, 8});
    f.engine.DealNextCard();
    EXPECT_EQ(f.board().Layout[1][0], 9);
    EXPECT_EQ(f.random.draws - draws, 4);
    EXPECT_EQ(f.random.reseeds - reseeds, 1); // once per deal, not per draw
    EXPECT_TRUE(f.board().Dealt[3] && f.board().Dealt[8]);
}

TEST(Dealing, DealOnAFullBoardDoesNothing)
{
    EngineFixture f;
    f.layOutInOrder();
    const std::vector<Pixel> before = f.controls.board;
    f.engine.DealNextCard(); // the start-up layout: full, and nothing dealt
    EXPECT_EQ(f.board().PlacedCount, 20);
    EXPECT_EQ(f.random.draws, 0);
    EXPECT_TRUE(f.controls.board == before);
}

TEST(Dealing, MatchingTurnsAreAbsolute)
{
    // The user turns card 1 a quarter; when card 0 then matches it, the
    // table angle replaces that turn rather than adding to it.
    EngineFixture f;
    f.startSpread();
    f.deal({1});
    f.engine.TurnCardByMouse(kRightButton, 40, 40);
    EXPECT_EQ(f.board().Angles[0][0], 90);
    f.deal({0});
    EXPECT_EQ(f.board().Angles[0][0], 180);
    EXPECT_EQ(f.board().Angles[1][0], 180);
    EXPECT_TRUE(f.boardMatches());
}

TEST(Dealing, UntouchedNeighbourKeepsItsAngle)
{
    // Card 0 then card 1 needs no turn: a quarter turn the user gave card 0
    // stays.
    EngineFixture f;
    f.startSpread();
    f.deal({0});
    f.engine.TurnCardByMouse(kLeftButton, 40, 40);
    f.deal({1});
    EXPECT_EQ(f.controls.list, (Lines{"Что будет?", "КОРОНА - успех"}));
    EXPECT_EQ(f.board().Angles[0][0], 270);
    EXPECT_EQ(f.board().Angles[1][0], 0);
}

TEST(Dealing, SpreadWithoutAMatchEndsWithNothing)
{
    std::vector<int> order;
    std::array<bool, kCardCount> used{};
    ASSERT_TRUE(FindOrderWithoutMatches(order, used));
    EngineFixture f;
    f.startSpread();
    f.engine.SetTimerEnabled(true);
    for (int card : order) {
        f.random.queueCards({card});
        f.engine.DealNextCard();
    }
    EXPECT_EQ(f.controls.list, (Lines{"Что будет?", "Ничего!!!"}));
    EXPECT_TRUE(!f.controls.timer && !f.controls.next);
}

TEST(Dealing, WholeSpreadWithOneMatchListsOnlyIt)
{
    // A whole spread in which exactly one pair of touching cards shares a
    // symbol: the list holds the question and that one meaning, and no
    // "Ничего!!!".
    EngineFixture f;
    f.startSpread();
    f.engine.SetTimerEnabled(true);
    for (int card : {0, 2, 4, 1, 3, 6, 8, 5, 7, 9, 10, 12, 14, 11, 13, 16, 19, 17, 15, 18}) {
        f.random.queueCards({card});
        f.engine.DealNextCard();
    }
    EXPECT_EQ(f.board().PlacedCount, kCardCount);
    EXPECT_EQ(f.controls.list, (Lines{"Что будет?", "СЕРДЦЕ - разбитое сердце"}));
    EXPECT_TRUE(!f.controls.timer && !f.controls.next);
    EXPECT_TRUE(f.boardMatches());
}

TEST(Dealing, WholeSpreadsFromManySeeds)
{
    int doubleMatches = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        EngineFixture f;
        f.random = ScriptedRandom(seed);
        f.startSpread();
        f.engine.SetTimerEnabled(true);
        Lines expected{"Что будет?"};
        for (int step = 0; step < kCardCount; ++step) {
            const Grid<int> before = f.board().Angles;
            f.engine.DealNextCard();
            const Board& b = f.board();
            ASSERT_EQ(b.PlacedCount, step + 1);
            const int c = step % 5, r = step / 5, card = b.Layout[c][r] - 1;
            ASSERT_TRUE(card >= 0 && b.Dealt[card]);

            std::optional<Shared> left, up;
            if (c > 0 && (left = SharedSymbol(card, b.Layout[c - 1][r] - 1)))
                expected.push_back(Text(left->symbol));
            if (r > 0 && (up = SharedSymbol(card, b.Layout[c][r - 1] - 1)))
                expected.push_back(Text(up->symbol));
            doubleMatches += left && up;
            // A card the tables turn ends with the matched edge facing the
            // other card; one they leave alone keeps the angle it had.
            const bool upTurnedNewCard = up && up->mine != kTopEdge;
            if (left) {
                if (left->theirs != kRightEdge) {
                    EXPECT_EQ(SideOf(left->theirs, b.Angles[c - 1][r]), int(kRightEdge));
                } else {
                    EXPECT_EQ(b.Angles[c - 1][r], before[c - 1][r]);
                }
                if (!upTurnedNewCard) {
                    EXPECT_EQ(SideOf(left->mine, b.Angles[c][r]), int(kLeftEdge));
                }
            }
            if (up) {
                if (up->mine != kTopEdge) {
                    EXPECT_EQ(SideOf(up->mine, b.Angles[c][r]), int(kTopEdge));
                }
                if (up->theirs != kBottomEdge) {
                    EXPECT_EQ(SideOf(up->theirs, b.Angles[c][r - 1]), int(kBottomEdge));
                } else {
                    EXPECT_EQ(b.Angles[c][r - 1], before[c][r - 1]);
                }
            }
            if (!left && !up) {
                EXPECT_EQ(b.Angles[c][r], 0);
            }
            for (int cc = 0; cc < kColumns; ++cc)
                for (int rr = 0; rr < kRows; ++rr)
                    if (!(cc == c && rr == r) && !(left && cc == c - 1 && rr == r) && !(up && cc == c && rr == r - 1)) {
                        EXPECT_EQ(b.Angles[cc][rr], before[cc][rr]);
                    }
            if (step == kCardCount - 1 && expected.size() == 1)
                expected.push_back("Ничего!!!");
            ASSERT_EQ(f.controls.list, expected) << "seed " << seed << " step " << step;
            for (const auto& column : b.Angles)
                for (int a : column)
                    EXPECT_TRUE(a == 0 || a == 90 || a == 180 || a == 270);
        }
        // Every card once, and Dealt says the same as Layout.
        std::set<int> seen;
        for (const auto& column : f.board().Layout)
            for (int v : column)
                seen.insert(v - 1);
        EXPECT_EQ(int(seen.size()), kCardCount);
        EXPECT_TRUE(std::all_of(f.board().Dealt.begin(), f.board().Dealt.end(), [](bool d) { return d; }));
        EXPECT_TRUE(f.boardMatches()) << "seed " << seed;
        EXPECT_FALSE(f.controls.timer);
        const Lines& lines = f.controls.list;
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size()); // no symbol twice
    }
    EXPECT_GT(doubleMatches, 0); // the seeds reach the left-and-above case
}
