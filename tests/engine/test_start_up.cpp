// SPDX-License-Identifier: MIT
// The start-up layout: the whole deck in card order, unturned, nothing
// dealt and nothing listed, and the board showing the strip's cards.
#include "memory_controls.h"
#include "scripted_random.h"
#include "spread_engine.h"

#include <gtest/gtest.h>

using namespace tarlina;
using namespace tarlina::test;

TEST(StartUp, LaysTheDeckOutInCardOrder)
{
    MemoryControls controls;
    // A strip whose every pixel names its card and place, and a board left
    // from an earlier spread: the layout must replace all of it.
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < kStripWidth; ++x)
            controls.strip[static_cast<std::size_t>(y * kStripWidth + x)] = 0xFF000000u | Pixel(y << 16 | x);
    ScriptedRandom random(7);
    SpreadEngine engine(controls, random);
    engine.SetTimerEnabled(true);
    engine.DealNextCard();
    engine.RotateCard(0, 0, engine.board().Layout[0][0] - 1, 90);

    engine.LayOutDeck();

    const Board& board = engine.board();
    EXPECT_EQ(board.PlacedCount, kCellCount);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            EXPECT_EQ(board.Layout[c][r], kColumns * r + c + 1) << c << "," << r;
            EXPECT_EQ(board.Angles[c][r], 0) << c << "," << r;
        }
    for (bool dealt : board.Dealt)
        EXPECT_FALSE(dealt);
    EXPECT_TRUE(controls.list.empty()) << "an empty list gets no \"Ничего!!!\"";
    EXPECT_FALSE(controls.timer);
    EXPECT_FALSE(controls.next);
    EXPECT_TRUE(engine.matches().empty());
    for (int y = 0; y < kBoardHeight; ++y)
        for (int x = 0; x < kBoardWidth; ++x) {
            const bool inCard = x % kCellPitch < kCardSize && y % kCellPitch < kCardSize;
            const int card = kColumns * (y / kCellPitch) + x / kCellPitch;
            const Pixel expected = inCard
                ? 0xFF000000u | Pixel((y % kCellPitch) << 16 | (card * kCardSize + x % kCellPitch))
                : kBoardBackground;
            ASSERT_EQ(controls.boardAt(x, y), expected) << x << "," << y;
        }
}
