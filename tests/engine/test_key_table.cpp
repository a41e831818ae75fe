// SPDX-License-Identifier: MIT
// The key table: every menu shortcut and every key without an item works
// wherever the focus is, the board's keys only on the board, no two rules
// share a key, and the menu bar's keys by the one rule every edition uses.
#include "game_fixture.h"
#include "key_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace tarlina;
using namespace tarlina::test;

// The menu test tries each shortcut under every focus listed here, so a target left out of this
// array goes unchecked there.
constexpr FocusTarget kFocuses[] = {FocusTarget::Other, FocusTarget::Board, FocusTarget::List, FocusTarget::Next};

TEST(KeyTable, EveryMenuShortcutChoosesItsItemWhereverTheFocusIs)
{
    // Counts the shortcuts tried, so that the check after the loops can tell a real pass from one
    // where no menu item had a shortcut.
    int shortcuts = 0;
    for (const Menu& menu : Menus())
        for (const MenuItem& item : menu.items) {
            // An item without a shortcut carries Key::None, which no rule may hold, so looking it
            // up would fail the assertion below.
            if (item.shortcut.key == Key::None)
                continue;
            ++shortcuts;
            for (const FocusTarget focus : kFocuses) {
                const std::optional<KeyRule> rule = RuleFor(item.shortcut, focus);
                // ASSERT rather than EXPECT, because the next lines read through the optional,
                // which is undefined when it is empty.
                ASSERT_TRUE(rule) << item.name;
                EXPECT_EQ(rule->item, IdOf(item)) << item.name;
                EXPECT_EQ(rule->command, item.command) << item.name;
            }
        }
    EXPECT_GT(shortcuts, 0);
}

TEST(KeyTable, NoTwoRulesShareAKey)
{
    // A key counts together with its modifiers, so F1 and Shift+F1 are two entries. The focus is
    // left out: one shortcut with a rule for the board and another for the rest would fail here,
    // since the second insert returns false.
    std::set<std::pair<int, unsigned>> seen;
    for (const KeyRule& rule : KeyRules()) {
        EXPECT_NE(rule.shortcut.key, Key::None);
        EXPECT_TRUE(seen.insert({static_cast<int>(rule.shortcut.key), rule.shortcut.modifiers}).second)
            << ShortcutText(rule.shortcut);
        // A rule does one thing: a board key, an item, or a command.
        EXPECT_EQ(
            rule.board.has_value() + (rule.item != kNoItem) + (rule.command != Command::None && rule.item == kNoItem),
            1)
            << ShortcutText(rule.shortcut);
    }
}

// One key press, where the focus is, and what the table should answer. A board key is expected
// with Command::None, since the test compares both fields of the rule found.
struct KeyCase {
    Shortcut pressed;
    FocusTarget focus;
    std::optional<BoardKey> board;
    Command command; // Command::None with no board key: nothing takes it
};

class KeyRules : public testing::TestWithParam<KeyCase> { };

TEST_P(KeyRules, TakeTheKeyOrLeaveIt)
{
    const KeyCase& c = GetParam();
    const std::optional<KeyRule> rule = RuleFor(c.pressed, c.focus);
    // A rule is expected when the case names a board key or a command. This EXPECT lets the test
    // go on after a mismatch, so the comparisons below need their own check that a rule was found.
    EXPECT_EQ(rule.has_value(), c.board.has_value() || c.command != Command::None) << ShortcutText(c.pressed);
    if (rule) {
        EXPECT_EQ(rule->board, c.board) << ShortcutText(c.pressed);
        EXPECT_EQ(rule->command, c.command) << ShortcutText(c.pressed);
    }
}

// Modifiers must match exactly: F1 and Shift+F1 give Help, but Ctrl+F1 finds no rule. The focus
// decides for board keys: Space turns clockwise on the board and is left alone on Next, while
// Ctrl+3 asks even there.
INSTANTIATE_TEST_SUITE_P(Keys, KeyRules,
    testing::Values(KeyCase{{Key::F1}, FocusTarget::List, std::nullopt, Command::Help},
        KeyCase{{Key::F1, kShift}, FocusTarget::Board, std::nullopt, Command::Help},
        KeyCase{{Key::F1, kCtrl}, FocusTarget::Board, std::nullopt, Command::None},
        KeyCase{{Key::Left}, FocusTarget::Board, BoardKey::Left, Command::None},
        KeyCase{{Key::Left}, FocusTarget::List, std::nullopt, Command::None},
        KeyCase{{Key::Home}, FocusTarget::Board, BoardKey::First, Command::None},
        KeyCase{{Key::End}, FocusTarget::Board, BoardKey::Last, Command::None},
        KeyCase{{Key::Space}, FocusTarget::Board, BoardKey::TurnClockwise, Command::None},
        KeyCase{{Key::Space, kShift}, FocusTarget::Board, BoardKey::TurnCounterClockwise, Command::None},
        KeyCase{{Key::Space}, FocusTarget::Next, std::nullopt, Command::None},
        KeyCase{{Key::Space, kCtrl}, FocusTarget::Board, std::nullopt, Command::None},
        KeyCase{{Key::Right, kShift}, FocusTarget::Board, std::nullopt, Command::None},
        // The keypad flag and other toolkit bits are no modifiers.
        KeyCase{{Key::T, kCtrl | 0x100}, FocusTarget::Other, std::nullopt, Command::NonStop},
        KeyCase{{Key::T, kCtrl | kShift}, FocusTarget::Other, std::nullopt, Command::None},
        KeyCase{{Key::Digit3, kCtrl}, FocusTarget::Next, std::nullopt, Command::Ask},
        KeyCase{{Key::Digit3, kAlt}, FocusTarget::Next, std::nullopt, Command::None},
        KeyCase{{Key::Q}, FocusTarget::Board, std::nullopt, Command::None},
        KeyCase{{Key::Escape}, FocusTarget::Board, std::nullopt, Command::None},
        KeyCase{{Key::None, kCtrl}, FocusTarget::Board, std::nullopt, Command::None}));

// Checks both ends of each run and what lies just outside: 10 is no digit and '1' is no letter, so
// both give Key::None. Either case of a letter is accepted, and Ctrl is written before Shift.
TEST(KeyTable, LettersAndDigitsAreRunsInOrder)
{
    EXPECT_EQ(DigitKey(0), Key::Digit0);
    EXPECT_EQ(DigitKey(9), Key::Digit9);
    EXPECT_EQ(DigitKey(10), Key::None);
    EXPECT_EQ(LetterKey('a'), Key::A);
    EXPECT_EQ(LetterKey('T'), Key::T);
    EXPECT_EQ(LetterKey('z'), Key::Z);
    EXPECT_EQ(LetterKey('1'), Key::None);
    EXPECT_EQ(ShortcutText({Key::Digit4, kCtrl}), "Ctrl+4");
    EXPECT_EQ(ShortcutText({Key::R, kCtrl | kShift}), "Ctrl+Shift+R");
}

TEST(KeyTable, MenuLettersListEveryMenuAndItem)
{
    // Separators have no letter and add nothing. The list must hold one entry for each other item
    // plus one for each menu itself, the latter marked by kNoItem.
    std::size_t lettered = 0;
    for (const Menu& menu : Menus())
        for (const MenuItem& item : menu.items)
            lettered += item.separator() ? 0 : 1;
    const std::vector<MenuLetter> letters = MenuLetters();
    EXPECT_EQ(letters.size(), lettered + Menus().size());
    // Looking each letter up again must lead back to its own entry. Two menus with the same
    // letter, or two items of one menu, would fail here, as the lookup can return only one of
    // them; items in different menus may share a letter.
    for (const MenuLetter& l : letters) {
        if (l.item == kNoItem)
            EXPECT_EQ(MenuForLetter(l.letter), l.menu);
        else
            EXPECT_EQ(ItemForLetter(l.menu, l.letter), ItemById(l.item));
        EXPECT_EQ(l.command, l.item == kNoItem ? Command::None : ItemById(l.item)->command);
    }
}

// A key press on the menu bar and the step it should give. The open menu is an index, -1 when all
// are closed, and an empty step means the bar does not take the key.
struct BarCase {
    const char* name;
    int open;
    Shortcut pressed;
    // The letter typed, as UTF-8, kept apart from the key: "Д" picks its item even when the key is
    // Key::None.
    const char* typed;
    MenuStep step;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BarCase.
// Failures then show the case's name instead of its bytes.
void PrintTo(const BarCase& c, std::ostream* out)
{
    *out << c.name;
}

class MenuBar : public testing::TestWithParam<BarCase> { };

TEST_P(MenuBar, FollowsOneRule)
{
    const BarCase& c = GetParam();
    EXPECT_EQ(MenuBarKey(c.open, c.pressed, c.typed), c.step);
}

using Kind = MenuStep::Kind;
// With two menus the indices wrap: Right from 1 opens 0, Left from 0 opens 1. A Pick step leaves
// the menu at -1 and gives the item, so "д" in menu 0 yields item 2.
INSTANTIATE_TEST_SUITE_P(Keys, MenuBar,
    testing::Values(BarCase{"F10 opens the first menu", -1, {Key::F10}, "", {Kind::Open, 0}},
        BarCase{"Alt+М opens Меню", -1, {Key::V, kAlt}, "м", {Kind::Open, 0}},
        BarCase{"Alt+Shift+С opens Справка", -1, {Key::C, kAlt | kShift}, "С", {Kind::Open, 1}},
        BarCase{"Alt+a letter no menu has", -1, {Key::X, kAlt}, "x", {}},
        BarCase{"a menu's letter alone is the window's", -1, {Key::V}, "м", {}},
        BarCase{"Ctrl+Alt+М is no menu key", -1, {Key::V, kCtrl | kAlt}, "м", {}},
        BarCase{"Escape with the menus closed", -1, {Key::Escape}, "", {}},
        BarCase{"Escape closes", 0, {Key::Escape}, "", {Kind::Close}},
        BarCase{"F10 closes", 1, {Key::F10}, "", {Kind::Close}},
        BarCase{"Right goes round", 1, {Key::Right}, "", {Kind::Open, 0}},
        BarCase{"Left goes round", 0, {Key::Left}, "", {Kind::Open, 1}},
        BarCase{"an item's letter picks it", 0, {Key::L}, "д", {Kind::Pick, -1, 2}},
        BarCase{"in either case", 0, {Key::None, kShift}, "Д", {Kind::Pick, -1, 2}},
        BarCase{"with Alt too", 1, {Key::None, kAlt}, "о", {Kind::Pick, -1, 8}},
        BarCase{"Alt with another menu's letter opens it", 0, {Key::C, kAlt}, "с", {Kind::Open, 1}},
        BarCase{"a letter no item has", 0, {Key::X}, "ж", {}},
        BarCase{"Ctrl with a letter is a shortcut", 0, {Key::L, kCtrl}, "д", {}},
        BarCase{"Down is the menu's own", 0, {Key::Down}, "", {}}));

TEST(GameKeys, ShiftF1ShowsTheHelpAsF1Does)
{
    GameFixture f;
    f.game.FocusChanged(FocusTarget::Board, true);
    EXPECT_TRUE(f.game.KeyPress(Key::F1, kShift));
    EXPECT_TRUE(f.game.KeyPress(Key::F1, kNoModifier));
    EXPECT_EQ(f.controls.helpShown, 2);
}

// A screen reader's action on a cell moves the board's focus there in one
// step, and its press turns the card as Space does.
TEST(GameKeys, ACellActionMovesTheFocusAndTurns)
{
    GameFixture f;
    f.game.Start();
    f.game.CellAction({3, 2}, false);
    // Calling back() on an empty vector is undefined, so the test must stop here if no move was
    // recorded.
    ASSERT_FALSE(f.controls.focusMoves.empty());
    EXPECT_EQ(f.controls.focusMoves.back(), FocusTarget::Board);
    f.game.FocusChanged(FocusTarget::Board, false); // as the window reports the move
    EXPECT_EQ(f.game.focusCell(), (Cell{3, 2}));
    EXPECT_TRUE(f.game.focusFrameShown());
    // With false the action only moves the focus, so the card keeps its angle; with true, below,
    // one press leaves the card at 270.
    EXPECT_EQ(f.board().Angles[3][2], 0);
    f.game.CellAction({1, 1}, true);
    EXPECT_EQ(f.game.focusCell(), (Cell{1, 1}));
    EXPECT_EQ(f.board().Angles[1][1], 270);
    // An action on column 5 is ignored: the focus stays at {1, 1}, where the action before it left
    // it.
    f.game.CellAction({5, 0}, true);
    EXPECT_EQ(f.game.focusCell(), (Cell{1, 1}));
}

} // namespace
