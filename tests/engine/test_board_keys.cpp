// SPDX-License-Identifier: MIT
// The keyboard focus on the board, and turning by key as by mouse.
#include "board_keys.h"
#include "memory_controls.h"
#include "scripted_random.h"
#include "spread_engine.h"

#include <gtest/gtest.h>

using namespace tarlina;
using namespace tarlina::test;

namespace {

// An engine on memory controls, with a strip whose every pixel differs, so
// that a turned drawing can be told from any other.
struct Game {
    // The body runs after all members are built, so the strip can be filled here, before any card
    // is drawn from it.
    Game()
    {
        // A strip of 1600 x 80 needs 128000 values, which fit in the low 24 bits, so the fixed top
        // byte never makes two pixels equal.
        for (std::size_t k = 0; k < controls.strip.size(); ++k)
            controls.strip[k] = 0xFF000000u | static_cast<Pixel>(k);
    }
    // Puts card k at position k with every angle at 0. Tests that turn cards call this first,
    // since an empty cell does not turn.
    void layOut()
    {
        engine.ResetBoard();
        for (int card = 0; card < kCardCount; ++card)
            engine.PlaceCard(card);
    }
    // Members are built in the order they are declared, so controls and random must stay above the
    // engine that is constructed from them.
    MemoryControls controls;
    ScriptedRandom random;
    SpreadEngine engine{controls, random};
};

struct MoveCase {
    Cell from;
    BoardKey key;
    Cell to;
};

class FocusMoves : public testing::TestWithParam<MoveCase> { };

TEST_P(FocusMoves, StepsAndStopsAtTheEdges)
{
    Game game;
    BoardFocus focus;
    focus.moveTo(GetParam().from);
    // The expected outcome follows from the case itself: a key that leaves the focus where it was
    // must report Nothing, including First pressed on the first cell.
    const bool moves = !(GetParam().from == GetParam().to);
    EXPECT_EQ(
        focus.press(game.engine, GetParam().key), moves ? BoardFocus::Outcome::Moved : BoardFocus::Outcome::Nothing);
    EXPECT_EQ(focus.cell(), GetParam().to);
}

// Steps stop at the edges and do not wrap: Right in column 4 stays there and does not go on to the
// next row.
INSTANTIATE_TEST_SUITE_P(Keys, FocusMoves,
    testing::Values(MoveCase{{0, 0}, BoardKey::Right, {1, 0}}, MoveCase{{1, 0}, BoardKey::Left, {0, 0}},
        MoveCase{{2, 1}, BoardKey::Down, {2, 2}}, MoveCase{{2, 2}, BoardKey::Up, {2, 1}},
        MoveCase{{0, 2}, BoardKey::Left, {0, 2}}, MoveCase{{4, 1}, BoardKey::Right, {4, 1}},
        MoveCase{{3, 0}, BoardKey::Up, {3, 0}}, MoveCase{{3, 3}, BoardKey::Down, {3, 3}},
        MoveCase{{3, 2}, BoardKey::First, {0, 0}}, MoveCase{{1, 2}, BoardKey::Last, {4, 3}},
        MoveCase{{0, 0}, BoardKey::First, {0, 0}}));

TEST(FocusMoves, OutsideCellsAreBroughtOntoTheBoard)
{
    BoardFocus focus;
    // Column and row are limited separately: 9 drops to the last column, 4, and -3 rises to row 0.
    focus.moveTo({9, -3});
    EXPECT_EQ(focus.cell(), (Cell{4, 0}));
}

// A key turn must leave exactly what a mouse release on the same cell
// leaves: the angles and every pixel of the board.
TEST(KeyTurns, EqualAMouseReleaseOnTheCell)
{
    struct Step {
        BoardKey key;
        int button;
    };
    const Step steps[] = {{BoardKey::TurnClockwise, kLeftButton}, {BoardKey::TurnCounterClockwise, kRightButton}};
    for (const Step& step : steps)
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row) {
                // Each cell gets a fresh pair of games, so a difference can only come from turns
                // made on that cell.
                Game byKey, byMouse;
                byKey.layOut();
                byMouse.layOut();
                BoardFocus focus;
                focus.moveTo({column, row});
                // Three turns pass through every angle other than 0: 270, 180, 90 clockwise, and
                // the reverse the other way. Comparing after each turn catches a fault that a
                // later turn would paint over.
                for (int n = 0; n < 3; ++n) {
                    EXPECT_EQ(focus.press(byKey.engine, step.key), BoardFocus::Outcome::Turned);
                    // Offsets 10 and 70 are off the middle but inside the 80-pixel card, so the
                    // point still belongs to this cell.
                    byMouse.engine.TurnCardByMouse(step.button, kCellPitch * column + 10, kCellPitch * row + 70);
                    ASSERT_EQ(byKey.engine.board().Angles, byMouse.engine.board().Angles);
                    ASSERT_EQ(byKey.controls.board, byMouse.controls.board) << column << "," << row;
                }
            }
}

TEST(KeyTurns, ClockwiseLikeTheLeftButton)
{
    Game game;
    game.layOut();
    BoardFocus focus;
    focus.moveTo({2, 1});
    focus.press(game.engine, BoardKey::TurnClockwise);
    // Angles count counter-clockwise, so a clockwise quarter from 0 wraps to 270. The two turns
    // back give 360, stored as 0, and then 90.
    EXPECT_EQ(game.engine.board().Angles[2][1], 270);
    focus.press(game.engine, BoardKey::TurnCounterClockwise);
    focus.press(game.engine, BoardKey::TurnCounterClockwise);
    EXPECT_EQ(game.engine.board().Angles[2][1], 90);
}

TEST(KeyTurns, AnEmptyCellTurnsNothing)
{
    Game game;
    game.engine.ResetBoard();
    // The only card goes to cell (0, 0), which leaves (1, 0), where the focus is put, empty.
    game.engine.PlaceCard(3);
    const std::vector<Pixel> before = game.controls.board;
    BoardFocus focus;
    focus.moveTo({1, 0});
    EXPECT_EQ(focus.press(game.engine, BoardKey::TurnClockwise), BoardFocus::Outcome::Nothing);
    EXPECT_EQ(game.engine.board().Angles, Board{}.Angles);
    // The angles alone would not show a needless drawing over the empty cell, so the pixels are
    // compared as well.
    EXPECT_EQ(game.controls.board, before);
}

} // namespace
