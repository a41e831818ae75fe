// SPDX-License-Identifier: MIT
#include "key_table.h"

namespace tarlina {
namespace {

// The keys no menu item carries.
struct KeyCommand {
    Shortcut shortcut;
    Command command;
    std::string_view what = {}; // as KeyRule::what
};
constexpr KeyCommand kKeyCommands[] = {
    {{Key::F1}, Command::Help,
        "a short help in three parts, each stepped on to with {HelpNext}, as {Help} → {HelpCalHelpl} shows it: how to "
        "ask and the board's keys, the mode and the list, the keys that say things again, the menu and (desktop and "
        "Windows) the zoom (a browser keeps F1 for itself, so the page tells of Shift+F1)"},
    // A browser keeps F1 for its own help, so the page names Shift+F1;
    // every edition takes both.
    {{Key::F1, kShift}, Command::Help},
    // The zoom: "+" is Shift with "=" on most layouts and a key of its own
    // on some and on the keypad, so either counts with or without Shift.
    {{Key::Equal, kCtrl}, Command::ZoomIn,
        "the whole window one whole multiple of the system's scale larger, as far as the screen has room, kept for "
        "the next run (desktop and Windows; the web page has the browser's zoom)"},
    {{Key::Equal, kCtrl | kShift}, Command::ZoomIn},
    {{Key::Plus, kCtrl}, Command::ZoomIn},
    {{Key::Plus, kCtrl | kShift}, Command::ZoomIn},
    {{Key::Minus, kCtrl}, Command::ZoomOut, "the window one multiple smaller"},
    {{Key::Digit0, kCtrl}, Command::ZoomReset, "the window back to 1 ×"},
    {{Key::F2}, Command::Repeat, "say the last words again"},
    {{Key::F3}, Command::Found, "read every meaning found so far again, with their count"},
    // A browser keeps Ctrl+T for a new tab, so the mode also has Ctrl+M,
    // which the web's help names; every edition takes both.
    {{Key::M, kCtrl}, Command::NonStop,
        "{MenuNonStop} on or off, as {MenuNonStop.key} (the page names Ctrl+M, as a browser keeps "
        "{MenuNonStop.key})"},
};

// The board's keys, with the focus on the board.
struct BoardRule {
    Shortcut shortcut;
    BoardKey key;
    std::string_view what = {}; // as KeyRule::what
};
constexpr std::string_view kArrows = "move the focus frame over the board's cells, stopping at its edges";
constexpr BoardRule kBoardKeys[] = {
    {{Key::Left}, BoardKey::Left, kArrows},
    {{Key::Right}, BoardKey::Right, kArrows},
    {{Key::Up}, BoardKey::Up, kArrows},
    {{Key::Down}, BoardKey::Down, kArrows},
    {{Key::Home}, BoardKey::First, "the first (top-left) cell"},
    {{Key::End}, BoardKey::Last, "the last (bottom-right) cell"},
    {{Key::Space}, BoardKey::TurnClockwise, "turn the focused card a quarter clockwise, as a left click does"},
    {{Key::Space, kShift}, BoardKey::TurnCounterClockwise,
        "turn it a quarter counter-clockwise, as a right click does"},
};

} // namespace

std::vector<KeyRule> KeyRules()
{
    std::vector<KeyRule> rules;
    for (const Menu& menu : Menus())
        for (const MenuItem& item : menu.items)
            if (!item.separator() && item.shortcut.key != Key::None)
                rules.push_back({item.shortcut, item.command, IdOf(item), std::nullopt, {}});
    for (const KeyCommand& k : kKeyCommands)
        rules.push_back({k.shortcut, k.command, kNoItem, std::nullopt, k.what});
    for (const BoardRule& b : kBoardKeys)
        rules.push_back({b.shortcut, Command::None, kNoItem, b.key, b.what});
    return rules;
}

std::optional<KeyRule> RuleFor(Shortcut pressed, FocusTarget focus)
{
    pressed.modifiers &= kAllModifiers;
    if (pressed.key == Key::None)
        return std::nullopt;
    for (const KeyRule& rule : KeyRules())
        if (rule.shortcut == pressed && (!rule.board || focus == FocusTarget::Board))
            return rule;
    return std::nullopt;
}

std::vector<MenuLetter> MenuLetters()
{
    std::vector<MenuLetter> letters;
    const std::span<const Menu> menus = Menus();
    for (std::size_t m = 0; m < menus.size(); ++m) {
        letters.push_back({static_cast<int>(m), kNoItem, menus[m].letter, Command::None});
        for (const MenuItem& item : menus[m].items)
            if (!item.separator() && !item.letter.empty())
                letters.push_back({static_cast<int>(m), IdOf(item), item.letter, item.command});
    }
    return letters;
}

MenuStep MenuBarKey(int open, Shortcut pressed, std::string_view typed)
{
    using Kind = MenuStep::Kind;
    const int count = static_cast<int>(Menus().size());
    const unsigned modifiers = pressed.modifiers & kAllModifiers;
    const std::string_view letter = typed;
    // A letter counts alone or with Alt; with Ctrl or Meta it is a shortcut.
    const bool lettered = !letter.empty() && (modifiers & ~(kShift | kAlt)) == 0;
    if (open < 0 || open >= count) {
        if (pressed == kMenuBarKey)
            return {Kind::Open, 0};
        if (lettered && (modifiers & kAlt))
            if (const int menu = MenuForLetter(letter); menu >= 0)
                return {Kind::Open, menu};
        return {};
    }
    if (pressed == Shortcut{Key::Escape} || pressed == kMenuBarKey)
        return {Kind::Close};
    if (pressed == Shortcut{Key::Left} || pressed == Shortcut{Key::Right})
        return {Kind::Open, (open + (pressed.key == Key::Right ? 1 : count - 1)) % count};
    if (!lettered)
        return {};
    if (modifiers & kAlt)
        if (const int menu = MenuForLetter(letter); menu >= 0 && menu != open)
            return {Kind::Open, menu};
    if (const MenuItem* item = ItemForLetter(open, letter))
        return {Kind::Pick, -1, IdOf(*item)};
    return {};
}

} // namespace tarlina
