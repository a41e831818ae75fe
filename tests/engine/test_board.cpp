// SPDX-License-Identifier: MIT
// Placing cards into the board and the end-of-spread test.
#include "engine_fixture.h"
#include "forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarlina;
using namespace tarlina::test;

// Deals two cards and turns one first, so the count, layout, dealt flags and surface all hold
// something for the reset to clear.
TEST(Board, ResetEmptiesEverything)
{
    EngineFixture f;
    f.startSpread();
    f.deal({3, 8});
    f.engine.RotateCard(0, 0, 3, 90);
    f.engine.ResetBoard();
    EXPECT_EQ(f.board().PlacedCount, 0);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            EXPECT_EQ(f.board().Layout[c][r], 0);
            EXPECT_EQ(f.board().Angles[c][r], 0);
        }
    for (bool d : f.board().Dealt)
        EXPECT_FALSE(d);
    EXPECT_TRUE(f.boardMatches()); // cleared to the background
}

TEST(Board, PlacementFillsRowByRow)
{
    EngineFixture f;
    f.engine.ResetBoard();
    // Layout stores the card number plus one, so that 0 can mean an empty cell: card 7 is kept as
    // 8.
    EXPECT_EQ(f.engine.PlaceCard(7), (Cell{0, 0}));
    EXPECT_EQ(f.board().Layout[0][0], 8);
    EXPECT_FALSE(f.board().Dealt[7]); // placing is not dealing
    // These four fill columns 1 to 4 of the top row, so the next card wraps to column 0 of row 1.
    for (int card : {1, 2, 3, 4})
        f.engine.PlaceCard(card);
    EXPECT_EQ(f.engine.PlaceCard(9), (Cell{0, 1})); // the sixth placement
    EXPECT_EQ(f.board().Layout[0][1], 10);
    EXPECT_EQ(f.board().PlacedCount, 6);
    EXPECT_TRUE(f.boardMatches());
    // Each card went down as one copy from the strip, reported as its cell.
    using Changed = test::MemoryControls::Changed;
    // Cells sit 81 pixels apart and cards are 80 wide. The fifth starts at 4 * 81 = 324 on a
    // surface 403 wide, so its reported width is clipped to 79.
    EXPECT_EQ(f.controls.changed,
        (std::vector<Changed>{
            {0, 0, 80, 80}, {81, 0, 80, 80}, {162, 0, 80, 80}, {243, 0, 80, 80}, {324, 0, 79, 80}, {0, 81, 80, 80}}));
}

TEST(Board, TwentiethCardIsCutByTheSurface)
{
    EngineFixture f;
    f.engine.ResetBoard();
    Cell last;
    for (int card = 0; card < kCardCount; ++card)
        last = f.engine.PlaceCard(card);
    EXPECT_EQ(last, (Cell{4, 3}));
    EXPECT_EQ(f.board().PlacedCount, 20);
    // The card at (4, 3) starts at x = 324 and would reach x = 403; the
    // surface ends at 402, so its last pixel column is not there.
    for (int y = 0; y < kCardSize; ++y)
        EXPECT_EQ(f.controls.boardAt(402, 243 + y), f.strip.at(kCardSize * 19 + 78, y)) << "row " << y;
    EXPECT_TRUE(f.boardMatches());
}

TEST(Board, PlacementPastTwentyPlacesNothing)
{
    EngineFixture f;
    f.layOutInOrder();
    const std::vector<Pixel> before = f.controls.board;
    // A valid card is refused here because the board is full; the count and the pixels must both
    // stay as they were.
    EXPECT_EQ(f.engine.PlaceCard(0), Cell{});
    EXPECT_EQ(f.engine.PlaceCard(-1), Cell{});
    EXPECT_EQ(f.board().PlacedCount, 20);
    EXPECT_TRUE(f.controls.board == before);
}

// The list as it stands before the end test runs, and as it must read afterwards.
struct EndCase {
    const char* name;
    std::vector<std::string> before, after;
};

class EndTest : public testing::TestWithParam<EndCase> { };

TEST_P(EndTest, AtTheTwentiethCard)
{
    const EndCase& t = GetParam();
    EngineFixture f;
    f.engine.ResetBoard();
    for (const std::string& line : t.before)
        f.engine.ListAppend(line);
    f.engine.SetTimerEnabled(true);
    // The timer goes out with the window's interval, so no edition reads it.
    EXPECT_EQ(f.controls.timerIntervalMs, kMainWindow.dealIntervalMs);
    f.engine.SetNextEnabled(true);
    // PlaceCard fills the board without adding any meanings, so the list still holds just the
    // lines of the case when the end test runs.
    for (int card = 0; card < kCardCount; ++card)
        f.engine.PlaceCard(card);
    f.engine.EndSpreadIfFull();
    EXPECT_FALSE(f.controls.timer);
    EXPECT_EQ(f.controls.timerIntervalMs, 0);
    EXPECT_FALSE(f.controls.next);
    EXPECT_EQ(f.controls.list, t.after) << t.name;
}

// The closing line is added only when the list holds exactly one entry, the question. With none or
// two the list stays as it was.
INSTANTIATE_TEST_SUITE_P(Board, EndTest,
    testing::Values(EndCase{"start-up layout: empty list", {}, {}},
        EndCase{"question alone", {"Что было?"}, {"Что было?", "Ничего!!!"}},
        EndCase{"a meaning listed", {"Что есть?", "КОРОНА - успех"}, {"Что есть?", "КОРОНА - успех"}}));

TEST(Board, EndTestBelowTwentyChangesNothing)
{
    EngineFixture f;
    f.startSpread();
    f.engine.SetTimerEnabled(true);
    for (int card = 0; card < 19; ++card) {
        f.engine.PlaceCard(card);
        f.engine.EndSpreadIfFull();
        EXPECT_TRUE(f.controls.timer);
    }
    // Next is checked apart from the timer, with the board still at 19 cards; the list must keep
    // its single line, the question.
    f.engine.SetTimerEnabled(false);
    f.engine.SetNextEnabled(true);
    f.engine.EndSpreadIfFull();
    EXPECT_TRUE(f.controls.next);
    EXPECT_EQ(f.controls.list.size(), std::size_t(1));
}

// Top-left corners of the copied square in the source (sx, sy) and in the target (dx, dy); either
// may lie outside its picture.
struct ClipCase {
    const char* name;
    int sx, sy, dx, dy;
};

class BlockCopyClips : public testing::TestWithParam<ClipCase> { };

TEST_P(BlockCopyClips, PixelByPixel)
{
    // A 3 x 3 copy between two 6 x 5 pictures, checked pixel by pixel
    // against where each pixel must land, if anywhere.
    const ClipCase& t = GetParam();
    constexpr int W = 6, H = 5;
    std::vector<Pixel> src(W * H), dst(W * H, 0);
    // Source pixels are numbered from 1 to 30, so a 0 left in the target means nothing was written
    // there, and a misplaced pixel shows by its value.
    for (int k = 0; k < W * H; ++k)
        src[std::size_t(k)] = Pixel(k + 1);
    CopyPixels({dst.data(), W, H, W}, t.dx, t.dy, {src.data(), W, H, W}, t.sx, t.sy, 3, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Maps a target pixel back to its source. With source (-2, -1) and target (1, 1),
            // pixel (3, 2) comes from (0, 0), while (1, 1) would need column -2 and must stay 0.
            const int fx = x - t.dx + t.sx, fy = y - t.dy + t.sy;
            const bool copied
                = x >= t.dx && x < t.dx + 3 && y >= t.dy && y < t.dy + 3 && fx >= 0 && fy >= 0 && fx < W && fy < H;
            EXPECT_EQ(dst[std::size_t(y * W + x)], copied ? src[std::size_t(fy * W + fx)] : Pixel(0))
                << t.name << " at " << x << ", " << y;
        }
}

// A target at x = -3 ends just before column 0, so that case must copy nothing, as must the one at
// x = 9. The one past the right and bottom keeps a 2 x 2 corner.
INSTANTIATE_TEST_SUITE_P(Board, BlockCopyClips,
    testing::Values(ClipCase{"inside", 1, 1, 2, 0}, ClipCase{"source left and above", -2, -1, 1, 1},
        ClipCase{"target left and above", 0, 0, -3, -2}, ClipCase{"past the right and bottom", 3, 2, 4, 3},
        ClipCase{"wholly outside", 0, 0, 9, 0}));
