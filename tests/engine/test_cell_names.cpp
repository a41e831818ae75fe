// SPDX-License-Identifier: MIT
// What a screen reader hears of each cell: its place and the half-symbols
// at the sides where they lie now.
#include "cell_names.h"
#include "deck.h"

#include <gtest/gtest.h>

using namespace tarlina;

namespace {

Board LaidOut()
{
    Board board;
    for (int k = 0; k < kCardCount; ++k)
        board.Layout[k % kColumns][k / kColumns] = k + 1;
    board.PlacedCount = kCardCount;
    return board;
}

TEST(SymbolName, IsTheUpperCaseWordsBeforeTheMeaning)
{
    EXPECT_EQ(SymbolName(12), "КОРОНА");
    EXPECT_EQ(SymbolName(28), "ПОДЗОРНАЯ ТРУБА");
    EXPECT_EQ(SymbolName(27), "ПОДКОВА");
    EXPECT_EQ(SymbolName(13), "КОСТЁР");
    EXPECT_EQ(SymbolName(0), "");
    EXPECT_EQ(SymbolName(41), "");
}

TEST(CellName, NamesTheStartUpCardsSideBySide)
{
    const Board board = LaidOut();
    EXPECT_EQ(CellName(board, {0, 0}), "1, 1, слева МЕЛЬНИЦА, сверху ВЕНОК, справа КОРОНА, снизу ШЛЯПА");
    EXPECT_EQ(CellName(board, {4, 3}), "4, 5, слева СВЕЧА, сверху КОЛЬЦО, справа ПИСЬМО, снизу КОРАБЛЬ");
}

TEST(CellName, FollowsTheTurn)
{
    Board board = LaidOut();
    // At 90 degrees counter-clockwise the former top edge faces left.
    board.Angles[0][0] = 90;
    EXPECT_EQ(CellName(board, {0, 0}), "1, 1, слева ВЕНОК, сверху КОРОНА, справа ШЛЯПА, снизу МЕЛЬНИЦА");
    board.Angles[0][0] = 180;
    EXPECT_EQ(SymbolOnSide(board, {0, 0}, 0), 12);
    board.Angles[0][0] = 270;
    EXPECT_EQ(SymbolOnSide(board, {0, 0}, 0), 39);
    // Every side of every card, at every angle, against the rule that edge
    // i lies on side (i - a/90) mod 4.
    for (int card = 0; card < kCardCount; ++card)
        for (int angle = 0; angle < 360; angle += 90) {
            const Cell cell{card % kColumns, card / kColumns};
            board.Angles[cell.column][cell.row] = angle;
            for (int edge = 0; edge < 4; ++edge)
                EXPECT_EQ(SymbolOnSide(board, cell, ((edge - angle / 90) % 4 + 4) % 4), CardEdges(card)[edge]);
        }
}

TEST(CellName, SaysEmptyForAnEmptyCellAndNothingOffTheBoard)
{
    const Board board;
    EXPECT_EQ(CellName(board, {2, 1}), "2, 3, пусто");
    EXPECT_EQ(SymbolOnSide(board, {5, 0}, 0), 0);
    EXPECT_EQ(SymbolOnSide(LaidOut(), {0, 0}, 4), 0);
}

TEST(CellName, HasNothingAReaderWouldSpellOut)
{
    Board board = LaidOut();
    for (int k = 0; k < kCellCount; ++k)
        for (int angle = 0; angle < 360; angle += 90) {
            board.Angles[k % kColumns][k / kColumns] = angle;
            for (const std::string& name :
                {CellName(board, {k % kColumns, k / kColumns}), CellName(Board{}, {k % kColumns, k / kColumns})})
                for (const std::string_view mark : {":", "\"", "-", "—", ";"})
                    EXPECT_EQ(name.find(mark), std::string::npos) << name;
        }
}

} // namespace
