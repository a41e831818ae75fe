// SPDX-License-Identifier: MIT
// The game as the editions drive it: the spread's modes, the focus rule,
// pointer pairing, keys, the selected meaning and what is said aloud.
#include "game_fixture.h"
#include "key_table.h"
#include "reference_board.h"
#include "speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace tarlina;
using namespace tarlina::test;

using Lines = std::vector<std::string>;

// ---- The spread's modes ----

TEST(GameModes, NonStopDealsOneCardPerTickAndStops)
{
    GameFixture f;
    f.game.Start();
    // The mode is non-stop from the start, so the question only writes its caption and starts the
    // timer; the first card waits for the first tick.
    f.game.MenuLevelClick(2);
    EXPECT_EQ(f.controls.list, (Lines{"Что будет?"}));
    EXPECT_EQ(f.board().PlacedCount, 0);
    EXPECT_TRUE(f.controls.timer);
    EXPECT_FALSE(f.controls.next);
    // The count is checked after each tick with a fatal assertion, so a tick that lays none or two
    // stops the test at the tick where it happened.
    for (int tick = 1; tick <= kCellCount; ++tick) {
        f.game.Timer1Tick();
        ASSERT_EQ(f.board().PlacedCount, tick);
    }
    EXPECT_FALSE(f.controls.timer);
    EXPECT_FALSE(f.controls.next);
    // A tick already queued when the timer stopped deals nothing.
    const Lines listed = f.controls.list;
    // The press is as stale as the tick: "Дальше" was never on in this spread. Neither may add a
    // card or a line to the list.
    f.game.Timer1Tick();
    f.game.Command1Click();
    EXPECT_EQ(f.controls.list, listed);
    EXPECT_EQ(f.board().PlacedCount, kCellCount);
}

TEST(GameModes, StepByStepLaysTwoThenOnePerPress)
{
    GameFixture f;
    f.stepMode();
    f.game.MenuLevelClick(0);
    EXPECT_EQ(f.controls.list.front(), "Что было?");
    EXPECT_EQ(f.board().PlacedCount, 2);
    EXPECT_TRUE(f.controls.next);
    EXPECT_FALSE(f.controls.timer);
    f.game.Timer1Tick(); // a stale tick of an earlier non-stop spread
    EXPECT_EQ(f.board().PlacedCount, 2);
    // The question has laid 2 cards and 18 presses lay one each: 2 + 18 = 20, the whole board of 5
    // columns by 4 rows.
    for (int press = 0; press < 18; ++press)
        f.game.Command1Click();
    EXPECT_EQ(f.board().PlacedCount, kCellCount);
    EXPECT_FALSE(f.controls.next);
    EXPECT_FALSE(f.controls.timer);
}

TEST(GameModes, TheQuestionsHeadTheListWithTheirOwnCaptions)
{
    const char* const kCaptions[3] = {"Что было?", "Что есть?", "Что будет?"};
    for (int n = 0; n < 3; ++n) {
        GameFixture f;
        // The choice goes in by the item's id, the way a menu reports it, and has to reach the
        // same handler as MenuLevelClick. In non-stop mode no card is laid yet, so the caption is
        // the whole list.
        f.game.MenuCommand(QuestionItem(n));
        EXPECT_EQ(f.controls.list, (Lines{kCaptions[n]}));
    }
    GameFixture f;
    // Questions are numbered 0 to 2. Numbers beyond either end are ignored and do not even clear
    // or head the list.
    f.game.MenuLevelClick(3);
    f.game.MenuLevelClick(-1);
    EXPECT_TRUE(f.controls.list.empty());
}

TEST(GameModes, SwitchingMidSpreadKeepsEverythingDealt)
{
    GameFixture f;
    f.game.MenuLevelClick(1);
    for (int tick = 0; tick < 7; ++tick)
        f.game.Timer1Tick();
    // A copy, not a reference: the game's own board goes on changing, and the layout from before
    // the switch is needed for the comparison.
    const Board dealt = f.board();
    const Lines listed = f.controls.list;
    // The switch hands the spread over from the timer to "Дальше" without laying a card itself, so
    // the count stays at 7 until the press makes it 8.
    f.game.MenuNonStopClick();
    EXPECT_FALSE(f.controls.nonStop);
    EXPECT_FALSE(f.controls.timer);
    EXPECT_TRUE(f.controls.next);
    EXPECT_EQ(f.board().Layout, dealt.Layout);
    EXPECT_EQ(f.controls.list, listed);
    f.game.Timer1Tick(); // queued before the switch: nothing
    EXPECT_EQ(f.board().PlacedCount, 7);
    f.game.Command1Click();
    EXPECT_EQ(f.board().PlacedCount, 8);
    f.game.MenuNonStopClick();
    EXPECT_TRUE(f.controls.timer);
    EXPECT_FALSE(f.controls.next);
    f.game.Command1Click(); // "Дальше" is off again
    EXPECT_EQ(f.board().PlacedCount, 8);
}

TEST(GameModes, TogglingWhileIdleOnlyFlipsTheMark)
{
    GameFixture f;
    f.game.Start();
    // Comparing the number of timer calls catches what the final state cannot: a timer set on and
    // off again, or switched off needlessly, while no spread is running.
    const int timerSets = f.controls.timerSets;
    f.game.MenuNonStopClick();
    EXPECT_FALSE(f.controls.nonStop);
    f.game.MenuNonStopClick();
    EXPECT_TRUE(f.controls.nonStop);
    EXPECT_FALSE(f.controls.timer);
    EXPECT_FALSE(f.controls.next);
    EXPECT_EQ(f.controls.timerSets, timerSets);
}

TEST(GameModes, TheMarkStartsAsTheMenuSaysAndAQuestionClearsTheStartUpLayout)
{
    GameFixture f;
    // This is read before Start, so the mark must already be right when the game is constructed.
    // It comes from the menu table, which keeps the two from disagreeing.
    EXPECT_EQ(f.game.nonStopChecked(), ItemFor(Command::NonStop)->checkedAtStart);
    f.game.Start();
    EXPECT_EQ(f.board().PlacedCount, kCellCount);
    EXPECT_TRUE(f.controls.list.empty());
    f.game.MenuLevelClick(0);
    EXPECT_EQ(f.board().PlacedCount, 0);
    EXPECT_EQ(f.board().Layout, Grid<int>{});
    // The picture is compared with one drawn afresh from the board, so a card of the start-up
    // layout left on the screen would show up even though the layout is empty.
    EXPECT_EQ(f.controls.board, ExpectedBoard(f.board(), EmbeddedStrip(), kBoardBackground));
}

TEST(GameModes, ExitAboutAndTheHelpItem)
{
    GameFixture f;
    // "Вызов справки" opens the help F1 opens, and nothing else.
    f.game.MenuCommand(ItemWith(Command::CallHelp));
    EXPECT_EQ(f.controls.helpShown, 1);
    // Both are counts and cannot be negative, so a sum of 0 means that neither has happened.
    EXPECT_EQ(f.controls.aboutShown + f.controls.exits, 0);
    f.game.MenuCommand(ItemWith(Command::About));
    EXPECT_EQ(f.controls.aboutShown, 1);
    f.game.MenuCommand(ItemWith(Command::Exit));
    EXPECT_EQ(f.controls.exits, 1);
    f.game.OpenSite();
    EXPECT_EQ(f.controls.opened, (Lines{std::string(SiteAddress())}));
}

// ---- The focus rule ----

TEST(GameFocus, NextTakesTheFocusInStepModeAndTheListHasItAtTheEnd)
{
    GameFixture f;
    f.game.Start();
    f.game.FocusChanged(FocusTarget::Board, false); // the window opened
    f.stepMode();
    f.game.MenuLevelClick(2);
    // The game merely asks for the focus to move, and the controls record the request. The test
    // then reports the new focus itself through FocusChanged, as a window would.
    ASSERT_EQ(f.controls.focusMoves, (std::vector<FocusTarget>{FocusTarget::Next}));
    f.game.FocusChanged(FocusTarget::Next, false);
    // "Дальше" goes off with the last card, so the loop ends by itself without counting presses.
    while (f.controls.next)
        f.game.Command1Click();
    EXPECT_EQ(f.controls.focusMoves.back(), FocusTarget::List);
    f.game.FocusChanged(FocusTarget::List, false);
    // A Space meant for "Дальше" after the last card turns no card.
    const Grid<int> angles = f.board().Angles;
    // False means that the game did not use the key and leaves it to whichever control has the
    // focus.
    EXPECT_FALSE(f.game.KeyPress(Key::Space, kNoModifier));
    EXPECT_FALSE(f.game.KeyPress(Key::Space, kShift));
    EXPECT_EQ(f.board().Angles, angles);
    // Played with the mouse alone: no frame.
    EXPECT_FALSE(f.controls.frameShown);
    EXPECT_FALSE(f.game.focusFrameShown());
}

TEST(GameFocus, TheHelpHintBelongsToTheBoardFromItsFocusToItsFirstKey)
{
    GameFixture f;
    f.game.Start();
    EXPECT_FALSE(f.game.helpHintDue());
    f.game.FocusChanged(FocusTarget::Board, false); // the window opened
    EXPECT_TRUE(f.game.helpHintDue());
    // A key used on the board ends the hint. Leaving the board and coming back makes it due again,
    // so the hint belongs to one stay of the focus and not to the whole game.
    f.game.KeyPress(Key::Right, kNoModifier);
    EXPECT_FALSE(f.game.helpHintDue());
    f.game.FocusChanged(FocusTarget::List, true);
    EXPECT_FALSE(f.game.helpHintDue());
    f.game.FocusChanged(FocusTarget::Board, true); // Tab back
    EXPECT_TRUE(f.game.helpHintDue());
    // F2 does its work wherever the focus is, so it does not show that the player knows the
    // board's keys, and the hint stays due.
    f.game.KeyPress(Key::F2, kNoModifier); // not a board key
    EXPECT_TRUE(f.game.helpHintDue());
    f.game.KeyPress(Key::Space, kNoModifier);
    EXPECT_FALSE(f.game.helpHintDue());
}

TEST(GameFocus, TheBoardGetsTheFocusBackOnlyFromNext)
{
    GameFixture f;
    f.stepMode();
    f.game.MenuLevelClick(0);
    // From here the focus is the player's own choice. The end of the spread must not pull it away,
    // so the request made by the question remains the only one on record.
    f.game.FocusChanged(FocusTarget::List, true); // the player went to the list
    while (f.controls.next)
        f.game.Command1Click();
    EXPECT_EQ(f.controls.focusMoves, (std::vector<FocusTarget>{FocusTarget::Next}));

    // Switching to non-stop with the focus on "Дальше" gives it to the board.
    GameFixture g;
    g.stepMode();
    g.game.MenuLevelClick(0);
    g.game.FocusChanged(FocusTarget::Next, false);
    // The switch turns "Дальше" off, and a disabled button cannot keep the focus, so it has to be
    // passed on.
    g.game.MenuNonStopClick();
    EXPECT_EQ(g.controls.focusMoves.back(), FocusTarget::Board);
}

TEST(GameFocus, TheFrameShowsOnlyOnceTheKeyboardIsUsedOnTheBoard)
{
    GameFixture f;
    f.game.Start();
    f.game.FocusChanged(FocusTarget::Board, false);
    EXPECT_FALSE(f.controls.frameShown);
    EXPECT_TRUE(f.game.KeyPress(Key::Right, kNoModifier));
    EXPECT_TRUE(f.controls.frameShown);
    EXPECT_EQ(f.controls.frameCell, (Cell{1, 0}));
    // The click also takes the focus frame away, but the focus cell itself is a separate matter:
    // the frame comes back as soon as the board is entered by keyboard.
    f.click(kLeftButton, 10, 10); // the mouse hides it
    EXPECT_FALSE(f.controls.frameShown);
    f.game.FocusChanged(FocusTarget::List, true);
    // The second argument tells that the focus came by keyboard. With true the frame shows at
    // once; with false, as when the window opens, it waits for a key.
    f.game.FocusChanged(FocusTarget::Board, true); // Tab into the board
    EXPECT_TRUE(f.controls.frameShown);
    f.game.FocusChanged(FocusTarget::Other, false);
    EXPECT_FALSE(f.controls.frameShown);
}

// ---- Pointers ----

TEST(GamePointers, AReleaseTurnsOnlyAfterAPressOfTheSamePointerAndButton)
{
    GameFixture f;
    f.game.Start();
    const double x = GameFixture::middleX(2), y = GameFixture::middleY(1);
    f.game.PointerUp(0, kLeftButton, x, y); // no press
    // The board is 403 wide, so x = 500 lies to its right. Such a press starts nothing, and the
    // release on a card finds no press to pair with.
    f.game.PointerDown(0, kLeftButton, 500, y); // a press off the board
    f.game.PointerUp(0, kLeftButton, x, y);
    // This press stays open through everything that follows, because none of the later events is a
    // right release of pointer 0. The release further down completes it.
    f.game.PointerDown(0, kRightButton, x, y);
    f.game.PointerUp(0, kLeftButton, x, y); // another button
    f.game.PointerDown(1, kLeftButton, x, y);
    f.game.PointerUp(2, kLeftButton, x, y); // another pointer
    f.game.PointerDown(3, kLeftButton, x, y);
    f.game.PointerCancel(3);
    f.game.PointerUp(3, kLeftButton, x, y); // cancelled
    // None of the releases so far had a matching press, so the card has not moved. One check
    // covers them together.
    EXPECT_EQ(f.board().Angles[2][1], 0);
    f.game.PointerUp(0, kRightButton, x, y); // the right press of before
    EXPECT_EQ(f.board().Angles[2][1], 90);
    // The release before has used up the press, so a second one has nothing left to complete.
    f.game.PointerUp(0, kRightButton, x, y); // released once only
    EXPECT_EQ(f.board().Angles[2][1], 90);
    // The release decides the card, wherever the press was.
    f.game.PointerDown(0, kLeftButton, x, y);
    f.game.PointerUp(0, kLeftButton, GameFixture::middleX(0), GameFixture::middleY(0));
    // Angles grow counter-clockwise. A left click turns clockwise, from 0 to 270; a right click
    // turns the other way, from 0 to 90.
    EXPECT_EQ(f.board().Angles[0][0], 270);
    f.game.PointerDown(0, kLeftButton, x, y);
    // The release does match its press, but the point is on no card, so the pair is spent without
    // a turn. The huge coordinate must not lead to a cell outside the board.
    f.game.PointerUp(0, kLeftButton, 1e9, -5); // far away: nothing
    EXPECT_EQ(f.board().Angles[2][1], 90);
    EXPECT_EQ(f.controls.board, ExpectedBoard(f.board(), EmbeddedStrip(), kBoardBackground));
}

TEST(GamePointers, TwoFingersTapTwoCards)
{
    GameFixture f;
    f.game.Start();
    const double ax = GameFixture::middleX(0), bx = GameFixture::middleX(4), y = GameFixture::middleY(2);
    // The presses overlap and the second finger lifts first, so a single remembered press would
    // lose one of the taps. Held for 50 and 200 ms, both are short taps and turn clockwise.
    f.game.PointerDown(7, kTouch, ax, y, 1000);
    f.game.PointerDown(8, kTouch, bx, y, 1050);
    f.game.PointerUp(8, kTouch, bx, y, 1100);
    f.game.PointerUp(7, kTouch, ax, y, 1200);
    EXPECT_EQ(f.board().Angles[0][2], 270);
    EXPECT_EQ(f.board().Angles[4][2], 270);
}

TEST(GamePointers, ALongPressTurnsCounterClockwiseOnce)
{
    GameFixture f;
    f.game.Start();
    const double x = GameFixture::middleX(1), y = GameFixture::middleY(1);
    const double longPress = kMainWindow.longPressMs;
    // Reported held: the card turns while the finger is still down.
    f.game.PointerDown(1, kTouch, x, y, 0);
    f.game.PointerHeld(1, longPress - 1);
    EXPECT_EQ(f.board().Angles[1][1], 0);
    // The limit itself already counts as long: one millisecond less leaves the card at 0, the
    // exact time turns it to 90.
    f.game.PointerHeld(1, longPress);
    EXPECT_EQ(f.board().Angles[1][1], 90);
    f.game.PointerHeld(1, longPress + 100);
    // The turn was made while the finger was down, so this release must add none, neither another
    // long-press turn nor a tap's turn back.
    f.game.PointerUp(1, kTouch, x, y, longPress + 200);
    EXPECT_EQ(f.board().Angles[1][1], 90);
    // Not reported held: the release's time tells.
    f.game.PointerDown(2, kTouch, x, y, 10000);
    // No hold was reported for this pointer, so the game works out the length from the two times,
    // again with the limit included. The turn adds to the earlier one: 90 + 90 = 180.
    f.game.PointerUp(2, kTouch, x, y, 10000 + longPress);
    EXPECT_EQ(f.board().Angles[1][1], 180);
}

// Where a release lands on a scaled screen: anywhere in a device pixel that
// lies inside one board pixel is that board pixel, and its cell is the one
// that turns. The gap pixel 80 is column 0's; pixel 81 starts column 1.
struct ScaledCase {
    double scale;
    int devicePixel; // along x
    int column;
};

class ScaledReleases : public testing::TestWithParam<ScaledCase> { };

TEST_P(ScaledReleases, TurnTheCardOfThePixelTheyAreIn)
{
    const ScaledCase& t = GetParam();
    // The start, middle and far end of the device pixel have to agree. For pixel 161 at scale 2
    // they give x = 80.5, 80.75 and 80.995, all in column 0; pixel 162 starts at exactly 81, in
    // column 1.
    for (const double within : {0.0, 0.5, 0.99}) {
        GameFixture f;
        f.game.Start();
        const double x = (t.devicePixel + within) / t.scale;
        f.click(kRightButton, x, 10);
        // The whole top row is checked, so a release that turned a neighbour as well, or instead,
        // fails too.
        for (int column = 0; column < kColumns; ++column)
            EXPECT_EQ(f.board().Angles[column][0], column == t.column ? 90 : 0)
                << "scale " << t.scale << ", device pixel " << t.devicePixel << " + " << within;
    }
}

INSTANTIATE_TEST_SUITE_P(GamePointers, ScaledReleases,
    testing::Values(ScaledCase{1, 80, 0}, ScaledCase{1, 81, 1}, ScaledCase{2, 160, 0}, ScaledCase{2, 161, 0},
        ScaledCase{2, 162, 1}, ScaledCase{1.5, 120, 0}, ScaledCase{1.5, 122, 1}, ScaledCase{3, 242, 0},
        ScaledCase{3, 243, 1}, ScaledCase{2.625, 211, 0}, ScaledCase{2.625, 213, 1}, ScaledCase{2, 161 + 162 * 3, 3},
        ScaledCase{2, 805, 4}));

// ---- Keys ----

struct KeyCase {
    const char* name;
    Key key;
    unsigned modifiers;
    FocusTarget focus;
    // Used is what KeyPress returns. It is not the same as "something changed": an arrow at the
    // edge is used although the focus stays.
    bool used;
    int angle; // of the focused card (0, 0) afterwards
    Cell cell; // the focus afterwards
};

class Keys : public testing::TestWithParam<KeyCase> { };

TEST_P(Keys, FollowOneRule)
{
    const KeyCase& t = GetParam();
    GameFixture f;
    f.game.Start();
    f.game.FocusChanged(t.focus, true);
    EXPECT_EQ(f.game.KeyPress(t.key, t.modifiers), t.used) << t.name;
    EXPECT_EQ(f.board().Angles[0][0], t.angle) << t.name;
    EXPECT_EQ(f.game.focusCell(), t.cell) << t.name;
    // No case may start a question. This is the check that matters for Ctrl+Shift+1, where an
    // unchanged card and focus would prove little.
    EXPECT_TRUE(f.controls.list.empty()) << t.name;
}

// Modifiers have to match exactly. Space takes none or Shift alone, the arrows take none, and an
// extra Shift spoils Ctrl+1. Unused keys leave card and focus as they were, so the same key can
// serve a list or a button.
INSTANTIATE_TEST_SUITE_P(Game, Keys,
    testing::Values(KeyCase{"Space", Key::Space, kNoModifier, FocusTarget::Board, true, 270, {0, 0}},
        KeyCase{"Shift+Space", Key::Space, kShift, FocusTarget::Board, true, 90, {0, 0}},
        KeyCase{"Ctrl+Space", Key::Space, kCtrl, FocusTarget::Board, false, 0, {0, 0}},
        KeyCase{"Alt+Space", Key::Space, kAlt, FocusTarget::Board, false, 0, {0, 0}},
        KeyCase{"Ctrl+Shift+Space", Key::Space, kCtrl | kShift, FocusTarget::Board, false, 0, {0, 0}},
        KeyCase{"Right", Key::Right, kNoModifier, FocusTarget::Board, true, 0, {1, 0}},
        KeyCase{"Shift+Right", Key::Right, kShift, FocusTarget::Board, false, 0, {0, 0}},
        KeyCase{"Alt+Down", Key::Down, kAlt, FocusTarget::Board, false, 0, {0, 0}},
        KeyCase{"End", Key::End, kNoModifier, FocusTarget::Board, true, 0, {4, 3}},
        KeyCase{"Left at the edge", Key::Left, kNoModifier, FocusTarget::Board, true, 0, {0, 0}},
        KeyCase{"Space in the list", Key::Space, kNoModifier, FocusTarget::List, false, 0, {0, 0}},
        KeyCase{"Down on Дальше", Key::Down, kNoModifier, FocusTarget::Next, false, 0, {0, 0}},
        KeyCase{"Escape on the board", Key::Escape, kNoModifier, FocusTarget::Board, false, 0, {0, 0}},
        KeyCase{"Ctrl+Shift+1", Key::Digit1, kCtrl | kShift, FocusTarget::Board, false, 0, {0, 0}}));

TEST(GameKeys, TheMenusShortcutsWorkAnywhere)
{
    GameFixture f;
    f.game.FocusChanged(FocusTarget::List, true);
    EXPECT_TRUE(f.game.KeyPress(Key::Digit2, kCtrl));
    EXPECT_EQ(f.controls.list, (Lines{"Что есть?"}));
    // The spread begun by Ctrl+2 is still running, so the shortcut does what the menu item does in
    // mid-spread: the timer gives way to "Дальше".
    EXPECT_TRUE(f.game.KeyPress(Key::T, kCtrl));
    EXPECT_FALSE(f.controls.nonStop);
    EXPECT_TRUE(f.controls.next);
    f.game.FocusChanged(FocusTarget::Board, false);
    // The mode was switched off above, so this question lays its first two cards at once and
    // replaces the spread before it.
    EXPECT_TRUE(f.game.KeyPress(Key::Digit3, kCtrl));
    EXPECT_EQ(f.controls.list.front(), "Что будет?");
    EXPECT_EQ(f.board().PlacedCount, 2);
    EXPECT_TRUE(f.game.KeyPress(Key::Digit1, kCtrl));
    EXPECT_EQ(f.controls.list.front(), "Что было?");
    EXPECT_TRUE(f.game.KeyPress(Key::Q, kCtrl));
    EXPECT_EQ(f.controls.exits, 1);
    EXPECT_FALSE(f.game.KeyPress(Key::Q, kNoModifier));
    f.game.FocusChanged(FocusTarget::Next, false);
    EXPECT_TRUE(f.game.KeyPress(Key::F1, kNoModifier));
    EXPECT_EQ(f.controls.helpShown, 1);
    // F1 is a shortcut without modifiers, so Ctrl+F1 is a different key: it is refused and the
    // help is not shown again.
    EXPECT_FALSE(f.game.KeyPress(Key::F1, kCtrl));
    EXPECT_EQ(f.controls.helpShown, 1);
}

struct HelpCase {
    Edition edition;
    std::vector<std::string_view> named; // keys that work in the edition
    std::vector<std::string_view> unnamed; // keys the edition does not get
};

class EditionHelp : public testing::TestWithParam<HelpCase> { };

TEST_P(EditionHelp, IsShortPlainAndNamesOnlyTheEditionsKeys)
{
    const HelpCase& t = GetParam();
    std::string all;
    // Parts are numbered from 0 up to the edition's count, and asking for the part at the count
    // itself gives an empty text.
    for (int part = 0; part < HelpPartCount(t.edition); ++part) {
        const std::string_view text = HelpPart(t.edition, part);
        EXPECT_FALSE(text.empty()) << part;
        for (const std::string_view mark : {":", "\"", "«", "»", " - ", "—", "–"})
            EXPECT_EQ(text.find(mark), std::string_view::npos) << part << " " << mark;
        // Code points: a synthesizer speaks about twelve a second, so the
        // three parts and the window's own words are heard in about 20 s.
        const auto letters = std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        // Counting skips UTF-8 continuation bytes, those of the form 10xxxxxx, so a Cyrillic
        // letter of two bytes counts once. "Меню" takes 8 bytes but counts as 4.
        EXPECT_LE(letters, 90) << part;
        all += std::string(text) + "\n";
    }
    EXPECT_EQ(HelpPart(t.edition, HelpPartCount(t.edition)), "");
    // The whole text joins the parts with line breaks and has none after the last. The loop above
    // added one after every part, so one is added here to match.
    EXPECT_EQ(HelpText(t.edition) + "\n", all);
    for (const std::string_view key : t.named)
        EXPECT_NE(all.find(key), std::string::npos) << key;
    for (const std::string_view key : t.unnamed)
        EXPECT_EQ(all.find(key), std::string::npos) << key;
}

// The key of the n-th rule in the key table that does `command`: the menus'
// shortcuts come first, so the mode's Ctrl+T is rule 0 and Ctrl+M rule 1.
std::string KeyFor(Command command, int n = 0)
{
    // The count goes down only on rules of the right command, because && skips n-- for the others.
    // With n = 1 the first match compares 1 with 0 and leaves n at 0, and the second match is
    // returned.
    for (const KeyRule& rule : KeyRules())
        if (rule.command == command && n-- == 0)
            return ShortcutText(rule.shortcut);
    // An empty string would not do as the answer: a search for it succeeds in any text, so a
    // missing key would pass as named in the help.
    return "no such key";
}

// The help cases hold views, so these strings must outlive them, which globals do. They are filled
// before main runs, so the key table must be usable that early and must not depend on globals of
// another source file.
const std::string kLevelKey = KeyFor(Command::Ask);
const std::string kModeKey = KeyFor(Command::NonStop);
const std::string kWebModeKey = KeyFor(Command::NonStop, 1);
const std::string kRepeat = KeyFor(Command::Repeat);
const std::string kFound = KeyFor(Command::Found);
const std::string kZoomIn = KeyFor(Command::ZoomIn);
const std::string kZoomOut = KeyFor(Command::ZoomOut);
const std::string kMenuBar = ShortcutText(kMenuBarKey);

// What a newcomer needs first, in every edition: how to ask, the mode, the
// list (Tab), the last words and the meanings again, the menu; the menus
// name the rest with their items.
INSTANTIATE_TEST_SUITE_P(GameKeys, EditionHelp,
    testing::Values(HelpCase{Edition::Desktop, {kLevelKey, kModeKey, "Tab", kRepeat, kFound, kMenuBar, "Ctrl+плюс"},
                        {kWebModeKey, "касание"}},
        HelpCase{Edition::Windows, {kLevelKey, kModeKey, "Tab", kRepeat, kFound, kMenuBar, "Ctrl+плюс"},
            {kWebModeKey, "касание"}},
        HelpCase{Edition::Web, {kLevelKey, kWebModeKey, "Tab", kRepeat, kFound, kMenuBar, "касание"},
            {kModeKey, kZoomIn, kZoomOut, "Ctrl+плюс"}}));

TEST(GameKeys, TheHelpPartsAreTitledByTheirPlaceAndTheBoardNamesTheHelpKey)
{
    // Part numbers start from 0 while the titles count from 1, so part 2 is the third of three.
    EXPECT_EQ(HelpPartTitle(Edition::Desktop, 0), "Справка 1 из 3");
    EXPECT_EQ(HelpPartTitle(Edition::Web, 2), "Справка 3 из 3");
    EXPECT_EQ(WebHelpText(), HelpText(Edition::Web));
    // The board's descriptions are read aloud as well, so the punctuation banned from the help
    // parts is banned here too.
    for (const std::string_view text : {kHelp.boardDescription, kHelp.webBoardDescription})
        for (const std::string_view mark : {":", "\"", "«", "»", " - ", "—", "–"})
            EXPECT_EQ(text.find(mark), std::string_view::npos) << mark;
    EXPECT_NE(kHelp.boardDescription.find("F1"), std::string_view::npos);
    EXPECT_NE(kHelp.webBoardDescription.find("Shift и F1"), std::string_view::npos);
}

// ---- The selected meaning ----

TEST(GameList, ASelectedMeaningOutlinesItsTwoCards)
{
    GameFixture f;
    f.stepMode();
    // Fixes the next two cards, which step mode lays at once. Together they complete one symbol,
    // so the list has a meaning to select without searching for a lucky deal.
    f.random.queueCards({1, 0});
    f.game.MenuLevelClick(2);
    ASSERT_EQ(f.controls.list, (Lines{"Что будет?", "КОРОНА - успех"}));
    f.game.ListSelect(1);
    // The cell of the card laid last comes first: card 0 lies in column 1 next to card 1 in column
    // 0.
    EXPECT_EQ(f.controls.outlined, (std::vector<Cell>{{1, 0}, {0, 0}}));
    EXPECT_EQ(f.game.selectedLine(), 1);
    f.game.ListSelect(0); // the question outlines nothing
    EXPECT_TRUE(f.controls.outlined.empty());
    f.game.ListSelect(1);
    // A line past the end of the list counts as no selection. The outline goes and the selected
    // line becomes -1, rather than the earlier selection staying.
    f.game.ListSelect(99);
    EXPECT_TRUE(f.controls.outlined.empty());
    EXPECT_EQ(f.game.selectedLine(), -1);
    f.game.ListSelect(1);
    f.game.MenuLevelClick(0); // a new spread clears it
    EXPECT_TRUE(f.controls.outlined.empty());
    EXPECT_EQ(f.game.selectedLine(), -1);
}

// ---- Speech ----

TEST(GameSpeech, StepByStepSaysTheMeaningFirstThenThePlaceOneUtterancePerPress)
{
    GameFixture f;
    f.stepMode();
    // Drops whatever the preparation has said, so that the comparison below sees the question's
    // own words and nothing before them.
    f.controls.spoken.clear();
    f.random.queueCards({1, 0, 7, 2});
    f.game.MenuLevelClick(2);
    // One string holds the question, the meaning and the place. Separate utterances could cut one
    // another off in a screen reader. The closing 2 is the number of cards laid.
    EXPECT_EQ(f.controls.spoken, (Lines{"Что будет? КОРОНА, успех. 2"}));
    f.controls.spoken.clear();
    f.game.Command1Click();
    // The third card makes no meaning: nothing is said, the screen reader's
    // echo of the key is all the press takes.
    EXPECT_EQ(f.controls.spoken, Lines{});
    f.game.Command1Click();
    // The number is 4 although the third card was silent: it counts cards on the board, not things
    // said.
    EXPECT_EQ(f.controls.spoken, (Lines{"ЛЮТНЯ, увлечение. 4"}));
}

TEST(GameSpeech, TheEndSaysTheCountAndEveryMeaningFound)
{
    GameFixture f;
    f.stepMode();
    f.random.queueCards({1, 0, 7, 2});
    f.game.MenuLevelClick(2);
    f.game.FocusChanged(FocusTarget::Next, false);
    // Stops one card short, so that the words of the last press can be heard by themselves.
    while (f.board().PlacedCount < kCellCount - 1)
        f.game.Command1Click();
    f.controls.spoken.clear();
    f.game.Command1Click(); // the last card
    std::vector<std::string> meanings;
    for (std::size_t k = 1; k < f.controls.list.size(); ++k)
        meanings.push_back(SpokenLine(f.controls.list[k]));
    // The two queued pairs guarantee two meanings. With fewer, the joining by ". " would go
    // untested.
    ASSERT_GE(meanings.size(), 2u);
    std::string expected = "расклад окончен, " + MeaningsCountPhrase(static_cast<int>(meanings.size()));
    for (const std::string& m : meanings)
        expected += ". " + m;
    // The end alone, with no card's place before or after it.
    EXPECT_EQ(f.controls.spoken, Lines{expected});
    // F3 reads the meanings again, F2 the last words, anywhere.
    f.game.FocusChanged(FocusTarget::List, false);
    f.controls.spoken.clear();
    EXPECT_TRUE(f.game.KeyPress(Key::F3, kNoModifier));
    EXPECT_TRUE(f.game.KeyPress(Key::F2, kNoModifier));
    // F3 says the count and the meanings without the opening "расклад окончен, ", which the first
    // ", " marks off. F2 then repeats F3's words and not the end of the spread, because what F3
    // said has become the last thing said.
    EXPECT_EQ(
        f.controls.spoken, (Lines{expected.substr(expected.find(", ") + 2), expected.substr(expected.find(", ") + 2)}));
}

TEST(GameSpeech, ASpreadThatFindsNothingEndsSayingSo)
{
    // Seed 2491 deals "Что будет?" with no symbol completed.
    MemoryControls controls;
    SeededRandom random(2491);
    Game game(controls, random);
    game.Start();
    // The menu item flips the mode, and since it starts as non-stop this leads to step mode. No
    // fixture is used here because the deal has to come from the seeded generator.
    game.MenuCommand(ItemWith(Command::NonStop));
    game.MenuLevelClick(2);
    while (game.nextEnabled())
        game.Command1Click();
    ASSERT_EQ(controls.list, (Lines{"Что будет?", std::string(kNothingText)}));
    EXPECT_EQ(controls.spoken.back(), "расклад окончен, ничего");
    // The search distinguishes case: the spoken "ничего" passes, while the list's own line, read
    // out with its capital letter, would not.
    for (const std::string& said : controls.spoken)
        EXPECT_EQ(said.find("Ничего"), std::string::npos) << said;
    controls.spoken.clear();
    game.KeyPress(Key::F3, kNoModifier);
    EXPECT_EQ(controls.spoken, Lines{"ничего"});
}

TEST(GameSpeech, TheRepeatAndFoundKeysBeforeAnySpread)
{
    GameFixture f;
    f.game.Start();
    EXPECT_TRUE(f.game.KeyPress(Key::F2, kNoModifier));
    EXPECT_TRUE(f.game.KeyPress(Key::F3, kNoModifier));
    // With nothing to repeat and no spread to report, both keys are still used and answer with
    // fixed words, so the player can tell that they work.
    EXPECT_EQ(f.controls.spoken, (Lines{std::string(kNothingSaidWords), std::string(kNoSpreadWords)}));
    EXPECT_FALSE(f.game.KeyPress(Key::F2, kCtrl));
    // The repeat says the last words again, however often.
    f.game.FocusChanged(FocusTarget::Board, true);
    // The focus is on the top-left cell, so the arrow cannot move and says "край". The two repeats
    // then add the same word twice more.
    f.game.KeyPress(Key::Left, kNoModifier);
    f.game.KeyPress(Key::F2, kNoModifier);
    f.game.KeyPress(Key::F2, kNoModifier);
    EXPECT_EQ(f.controls.spoken,
        (Lines{std::string(kNothingSaidWords), std::string(kNoSpreadWords), "край", "край", "край"}));
}

TEST(GameSpeech, NonStopSaysTheMeaningsAndTheEndButNoCards)
{
    GameFixture f;
    f.game.MenuLevelClick(0);
    f.controls.spoken.clear();
    // The timer goes off with the last card, which ends the loop.
    while (f.controls.timer)
        f.game.Timer1Tick();
    // "Ряд" occurs in the phrases for cells, so its absence shows that no card's place has been
    // spoken.
    for (const std::string& said : f.controls.spoken)
        EXPECT_EQ(said.find("ряд"), std::string::npos) << said;
    // The expected end is built from the finished list, so the count and the meanings in it have
    // to agree with what the player sees.
    EXPECT_EQ(f.controls.spoken.back(), SpreadEndPhrase(f.controls.list));
}

TEST(GameSpeech, TurnsAndTheModeAreSaid)
{
    GameFixture f;
    f.game.Start();
    f.game.FocusChanged(FocusTarget::Board, true);
    f.game.KeyPress(Key::Space, kNoModifier);
    // A clockwise turn moves the symbol on the left to the top, the top one to the right, and so
    // on round the card. The names are those after the turn, starting from the left.
    EXPECT_EQ(f.controls.spoken.back(),
        "повёрнута по часовой стрелке, слева ШЛЯПА, сверху МЕЛЬНИЦА, справа ВЕНОК, снизу КОРОНА");
    f.game.KeyPress(Key::Space, kShift);
    // The turn back moves each name one side the other way: МЕЛЬНИЦА goes from the top to the
    // left, ШЛЯПА from the left to the bottom. Both phrases depend on the card that the start-up
    // layout puts in the first cell.
    EXPECT_EQ(
        f.controls.spoken.back(), "повёрнута против часовой, слева МЕЛЬНИЦА, сверху ВЕНОК, справа КОРОНА, снизу ШЛЯПА");
    // The phrase gives the state after the switch, so the first press, starting from non-stop,
    // says "выключено".
    f.game.KeyPress(Key::T, kCtrl);
    EXPECT_EQ(f.controls.spoken.back(), "без остановки, выключено");
    f.game.MenuNonStopClick();
    EXPECT_EQ(f.controls.spoken.back(), "без остановки, включено");
    // Ctrl+M, the mode's key where a browser keeps Ctrl+T.
    EXPECT_TRUE(f.game.KeyPress(Key::M, kCtrl));
    EXPECT_EQ(f.controls.spoken.back(), "без остановки, выключено");
    EXPECT_FALSE(f.game.KeyPress(Key::M, kNoModifier));
}

struct PhraseCase {
    int meanings;
    const char* said;
};

class EndPhrases : public testing::TestWithParam<PhraseCase> { };

TEST_P(EndPhrases, CountInRussian)
{
    EXPECT_EQ(MeaningsCountPhrase(GetParam().meanings), GetParam().said);
}

// The form follows the last digit: 1 and 21 take "значение", 3 and 22 "значения", 5 "значений".
// The numbers 11 and 12 break that pattern and take "значений", so a rule on the last digit alone
// would fail here. Zero has a word of its own and no number.
INSTANTIATE_TEST_SUITE_P(GameSpeech, EndPhrases,
    testing::Values(PhraseCase{0, "ничего"}, PhraseCase{1, "1 значение"}, PhraseCase{3, "3 значения"},
        PhraseCase{5, "5 значений"}, PhraseCase{11, "11 значений"}, PhraseCase{12, "12 значений"},
        PhraseCase{21, "21 значение"}, PhraseCase{22, "22 значения"}));

struct EdgeCase {
    const char* name;
    std::vector<Key> path; // from the top-left cell
    Key key;
    bool edge; // the key moves nothing and says so
};

class EdgeKeys : public testing::TestWithParam<EdgeCase> { };

TEST_P(EdgeKeys, AMoveThatMovesNothingSaysEdgeAndOnlyThat)
{
    const EdgeCase& t = GetParam();
    GameFixture f;
    f.game.Start();
    f.game.FocusChanged(FocusTarget::Board, true);
    // The path is walked with the same keys, and whatever it says is dropped before the key under
    // test is pressed.
    for (const Key k : t.path)
        f.game.KeyPress(k, kNoModifier);
    f.controls.spoken.clear();
    const Cell before = f.game.focusCell();
    // The key counts as used even at the edge. Otherwise it would pass on to the window, which
    // might scroll or move the focus.
    EXPECT_TRUE(f.game.KeyPress(t.key, kNoModifier)) << t.name;
    EXPECT_EQ(f.game.focusCell() == before, t.edge) << t.name;
    // A real move adds no words of the game's own. The empty list is as much a part of the rule as
    // the edge word.
    EXPECT_EQ(f.controls.spoken, t.edge ? Lines{std::string(kEdgeWord)} : Lines{}) << t.name;
}

// End goes to the last cell, column 4 and row 3, which is at the right edge and at the bottom at
// once, so one step of path serves both.
INSTANTIATE_TEST_SUITE_P(GameSpeech, EdgeKeys,
    testing::Values(EdgeCase{"Left at the left edge", {}, Key::Left, true},
        EdgeCase{"Up at the top", {}, Key::Up, true}, EdgeCase{"Home on the first cell", {}, Key::Home, true},
        EdgeCase{"Right from the first cell", {}, Key::Right, false},
        EdgeCase{"Down from the first cell", {}, Key::Down, false},
        EdgeCase{"Right at the right edge", {Key::End}, Key::Right, true},
        EdgeCase{"Down at the bottom", {Key::End}, Key::Down, true},
        EdgeCase{"End on the last cell", {Key::End}, Key::End, true},
        EdgeCase{"Home from the last cell", {Key::End}, Key::Home, false},
        EdgeCase{"Up from the bottom", {Key::End}, Key::Up, false}));

TEST(GameSpeech, AnEdgeKeyOffTheBoardSaysNothing)
{
    GameFixture f;
    f.game.Start();
    f.game.FocusChanged(FocusTarget::List, true);
    EXPECT_FALSE(f.game.KeyPress(Key::Left, kNoModifier));
    f.game.FocusChanged(FocusTarget::Board, true);
    // With Shift the arrow is not a board key at all, so it is neither used nor answered with the
    // edge word, although the focus stands at the left edge.
    EXPECT_FALSE(f.game.KeyPress(Key::Left, kShift));
    EXPECT_TRUE(f.controls.spoken.empty());
}

// A cell is written as column and row, both from 0, while the phrase names the row first and
// counts from 1.
struct CellsCase {
    Cell a, b;
    const char* said;
};

class MatchCells : public testing::TestWithParam<CellsCase> { };

struct LaidCase {
    int placed;
    const char* said;
};

class LaidCards : public testing::TestWithParam<LaidCase> { };

TEST_P(LaidCards, SayTheirNumberAlone)
{
    EXPECT_EQ(CardLaidPhrase(GetParam().placed), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    GameSpeech, LaidCards, testing::Values(LaidCase{2, "2"}, LaidCase{6, "6"}, LaidCase{16, "16"}, LaidCase{19, "19"}));

TEST_P(MatchCells, NameTheRowOrColumnTheyShare)
{
    EXPECT_EQ(MatchCellsPhrase(GetParam().a, GetParam().b), GetParam().said);
}

// The two cells may come in either order, and the smaller number is said first: {2, 0} and {1, 0}
// give row 1, columns 2 and 3. Cells that share neither row nor column are named in full one after
// the other, and so is a cell paired with itself.
INSTANTIATE_TEST_SUITE_P(GameSpeech, MatchCells,
    testing::Values(CellsCase{{2, 0}, {1, 0}, "ряд 1, столбцы 2 и 3"},
        CellsCase{{1, 0}, {2, 0}, "ряд 1, столбцы 2 и 3"}, CellsCase{{4, 3}, {3, 3}, "ряд 4, столбцы 4 и 5"},
        CellsCase{{1, 1}, {1, 0}, "столбец 2, ряды 1 и 2"}, CellsCase{{0, 2}, {0, 3}, "столбец 1, ряды 3 и 4"},
        CellsCase{{0, 0}, {2, 1}, "ряд 1, столбец 1 и ряд 2, столбец 3"},
        CellsCase{{3, 2}, {3, 2}, "ряд 3, столбец 4 и ряд 3, столбец 4"}));

TEST(GameSpeech, ListedLinesAreSaidWithoutTheirDash)
{
    EXPECT_EQ(SpokenLine("КОРОНА - успех"), "КОРОНА, успех");
    // The space at the end of the line is dropped as well, so no stray blank stands before the
    // next full stop when lines are joined.
    EXPECT_EQ(SpokenLine("ПОДКОВА - счастье "), "ПОДКОВА, счастье");
    EXPECT_EQ(SpokenLine("Что было?"), "Что было?");
}

// ---- One deal everywhere ----

TEST(GameSeed, TheSameSeedDealsTheSameSpreads)
{
    // Each call builds its own controls, generator and game, so nothing carries over from one play
    // to the next and the seed is the only difference.
    auto play = [](std::uint64_t seed) {
        MemoryControls controls;
        SeededRandom random(seed);
        Game game(controls, random);
        game.Start();
        game.MenuNonStopClick();
        std::vector<Grid<int>> layouts;
        // The three spreads share one generator, so the second and third also depend on how many
        // numbers were drawn before them. An extra draw anywhere shifts what follows.
        for (int question : {0, 1, 2}) {
            game.MenuLevelClick(question);
            while (controls.next)
                game.Command1Click();
            layouts.push_back(game.board().Layout);
        }
        // The layouts of all three spreads are returned, but the list is that of the last one,
        // since a question clears the list.
        return std::make_pair(layouts, controls.list);
    };
    EXPECT_EQ(play(42), play(42));
    // Only the layouts are compared here: two different deals could still end with the same list
    // of meanings.
    EXPECT_NE(play(42).first, play(43).first);
}

TEST(GameSeed, ParsesDecimalNumbersOnly)
{
    EXPECT_EQ(ParseSeed("0"), 0u);
    EXPECT_EQ(ParseSeed("42"), 42u);
    // This is the largest value of 64 bits. One more, 18446744073709551616, is among the refused
    // texts, so the parser has to notice the overflow and not wrap round to 0.
    EXPECT_EQ(ParseSeed("18446744073709551615"), UINT64_MAX);
    // The whole text must be ASCII digits: signs, spaces at either end, exponents and hexadecimal
    // are refused, and so is the last one, a digit of another script.
    for (const char* bad : {"", "-1", "+1", "1e3", "0x10", " 1", "1 ", "18446744073709551616", "abc", "١"})
        EXPECT_FALSE(ParseSeed(bad)) << bad;
}

// ---- Any input at all ----

// Random menu choices, ticks, presses, pointers anywhere, keys and focus
// moves: after each, the picture is what the board says, the angles are
// quarters, and at most one of the timer and "Дальше" is on.
TEST(GameAnyInput, NeverBreaksTheBoard)
{
    GameFixture f;
    f.game.Start();
    // A fixed seed makes a failure repeatable: the event number in the message leads back to the
    // same point. The distributions may differ between standard libraries, so the sequence is the
    // same only with the same one.
    std::mt19937 rng(2026);
    std::uniform_int_distribution<int> pick(0, 99);
    // The board is 403 by 324, so this range reaches past it on all four sides and mixes hits with
    // misses.
    std::uniform_real_distribution<double> coord(-50, 450);
    const Key keys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Home, Key::End, Key::Space, Key::Escape,
        Key::F1, Key::F10, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::T, Key::Q, Key::A};
    for (int event = 0; event < 20000; ++event) {
        const int what = pick(rng);
        // The bounds add up as percentages: 5 in 100 events are menu choices, 25 are ticks, 15
        // presses of "Дальше", and so on. The event number serves as the clock in milliseconds,
        // and releases come up to 990 ms later, so taps and long presses both occur.
        if (what < 5)
            f.game.MenuCommand(pick(rng) % 12 - 1); // every id, and some that are none
        else if (what < 30)
            f.game.Timer1Tick();
        else if (what < 45)
            f.game.Command1Click();
        else if (what < 60)
            f.game.PointerDown(pick(rng) % 4, 1 << (pick(rng) % 5), coord(rng), coord(rng), event);
        else if (what < 75)
            f.game.PointerUp(pick(rng) % 4, 1 << (pick(rng) % 5), coord(rng), coord(rng), event + pick(rng) * 10);
        else if (what < 78)
            f.game.PointerHeld(pick(rng) % 4, event + pick(rng) * 10);
        else if (what < 80)
            f.game.PointerCancel(pick(rng) % 4);
        else if (what < 93)
            f.game.KeyPress(keys[pick(rng) % std::size(keys)], static_cast<unsigned>(pick(rng) % 16));
        else if (what < 97)
            f.game.FocusChanged(static_cast<FocusTarget>(pick(rng) % 4), pick(rng) % 2);
        else
            f.game.ListSelect(pick(rng) % 30 - 5);
        const Board& b = f.board();
        // Both may be off, between spreads, but with both on a spread would be dealt from two
        // sides at once.
        ASSERT_FALSE(f.controls.timer && f.controls.next) << "event " << event;
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r)
                ASSERT_EQ(b.Angles[c][r] % 90, 0);
        // Drawing the reference picture after each of the 20000 events would be slow, so it is
        // done for events 0, 97, 194 and so on, 207 times in all. The last event is not among
        // them, hence the comparison after the loop.
        if (event % 97 == 0) {
            ASSERT_EQ(f.controls.board, ExpectedBoard(b, EmbeddedStrip(), kBoardBackground)) << "event " << event;
        }
    }
    EXPECT_EQ(f.controls.board, ExpectedBoard(f.board(), EmbeddedStrip(), kBoardBackground));
}

} // namespace
