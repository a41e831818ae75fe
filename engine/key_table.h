// SPDX-License-Identifier: MIT
// Every key the game acts on, as one table, and the menu bar's keys. The
// menus' shortcuts come from the menus' table (forms.h), so an item given a
// shortcut there works in every edition; keys with no menu item (the
// help) are rows of their own; the board's keys work only while the board
// has the focus. An edition maps its native key event onto Key and the
// modifiers once and hands it to Game::KeyPress, or to MenuBarKey while
// its menus are open.
#pragma once

#include "board_keys.h"
#include "controls.h"
#include "forms.h"
#include "keys.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarlina {

// What one key does.
struct KeyRule {
    Shortcut shortcut;
    Command command = Command::None;
    ItemId item = kNoItem; // a menu item's shortcut: the item it chooses
    // A board key acts only while the board has the focus; the others
    // wherever the focus is in the main window.
    std::optional<BoardKey> board;
    // What the key does, in English, for the documents written from this
    // table (tools/docs.cpp); {names} are filled in by FilledNames. Empty
    // for a menu item's shortcut, which its item's caption says, and for a
    // further key of the command or board key the row before describes.
    std::string_view what;
};

// Every rule, the menus' shortcuts first, then the keys without an item,
// then the board's.
std::vector<KeyRule> KeyRules();

// The rule for a key with exactly these modifiers held, with the focus on
// `focus`; nothing when no rule takes it, and the key is the window's.
std::optional<KeyRule> RuleFor(Shortcut pressed, FocusTarget focus);

// One letter of the menu bar: a menu's own (Alt with it opens the menu,
// item kNoItem) or an item's (it picks the item in its open menu).
struct MenuLetter {
    int menu = -1;
    ItemId item = kNoItem;
    std::string_view letter; // lower case, UTF-8
    Command command = Command::None; // the item's; None for a menu's own
};
std::vector<MenuLetter> MenuLetters();

// The key that opens the first menu with the menus closed and closes an
// open one.
inline constexpr Shortcut kMenuBarKey{Key::F10};

// What a key does to the menu bar. `open` is the menu now open, or -1;
// `typed` the character the key types (UTF-8; empty for none).
//  - menus closed: F10 opens the first menu; Alt with a menu's letter
//    opens that menu;
//  - a menu open: Escape and F10 close it; Left and Right open the menu
//    beside it, round the bar; Alt with another menu's letter opens that
//    menu; a letter of one of its items, alone or with Alt, picks the item.
// Any other key is the menu's own (Up, Down, Enter) or the window's.
struct MenuStep {
    enum class Kind { None, Open, Pick, Close };
    Kind kind = Kind::None;
    int menu = -1; // for Open
    ItemId item = kNoItem; // for Pick
    bool operator==(const MenuStep&) const = default;
};
MenuStep MenuBarKey(int open, Shortcut pressed, std::string_view typed);

} // namespace tarlina
