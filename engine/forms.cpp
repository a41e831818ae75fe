// SPDX-License-Identifier: MIT
#include "forms.h"

#include "letters.h"
#include "pace.h"
#include "web_address.h"

#include <array>

namespace tarlina {
namespace {

// Holds the menu tables, looks up their entries by id, name, command or letter, and builds the
// help text from them. An item's id is not stored: it is the item's position counted through the
// menus in order, so IdOf and ItemById must walk kMenus the same way. Captions gathers the window
// and menu captions under their names, and FilledNames draws on it, and on the items' shortcuts,
// to replace names in braces. HelpPart keeps the filled texts for the life of the program, and
// HelpText joins them.
constexpr std::array<MenuItem, 7> kGameItems = {{
    {"MenuLevel0", "Что было?", Command::Ask, 0, "б", {Key::Digit1, kCtrl}},
    {"MenuLevel1", "Что есть?", Command::Ask, 1, "е", {Key::Digit2, kCtrl}},
    {"MenuLevel2", "Что будет?", Command::Ask, 2, "д", {Key::Digit3, kCtrl}},
    {"MenuSep", "", Command::None, -1, "", {}},
    {"MenuNonStop", "Без остановки", Command::NonStop, -1, "о", {Key::T, kCtrl}, true, true},
    {"MenuSep2", "", Command::None, -1, "", {}},
    {"MenuExit", "Выход", Command::Exit, -1, "в", {Key::Q, kCtrl}},
}};

constexpr std::array<MenuItem, 2> kHelpItems = {{
    {"HelpCalHelpl", "Вызов справки", Command::CallHelp, -1, "в", {}},
    {"HelpAbout", "О программе", Command::About, -1, "о", {}},
}};

// The order here sets both the ids and the menu numbers that ItemForLetter takes and MenuForLetter
// returns. Each entry holds a span over a table above, so those tables must have static storage.
constexpr std::array<Menu, 2> kMenus = {{
    {"Menu", "Меню", "м", kGameItems},
    {"Help", "Справка", "с", kHelpItems},
}};

std::string KeyName(Key key)
{
    const int k = static_cast<int>(key);
    // The arithmetic needs the digit keys, and likewise the letter keys below, to be consecutive
    // in Key: Digit3 lies 3 past Digit0 and gives "3".
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::Digit0)));
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('A' + k - static_cast<int>(Key::A)));
    switch (key) {
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::Home: return "Home";
    case Key::End: return "End";
    case Key::Space: return "Space";
    case Key::Escape: return "Esc";
    case Key::F1: return "F1";
    case Key::F2: return "F2";
    case Key::F3: return "F3";
    case Key::F10: return "F10";
    case Key::Equal: return "=";
    case Key::Plus: return "+";
    case Key::Minus: return "-";
    default: break;
    }
    return {};
}

} // namespace

std::string SiteCaption()
{
    return WebAddressCaption(SiteAddress());
}

std::span<const Menu> Menus()
{
    return kMenus;
}

// Finds the item by its address, not its contents, so the argument must refer to an entry of the
// tables; a copy of one has no id. Separators take up ids too: HelpAbout is 7 items of the first
// menu plus index 1, so 8.
ItemId IdOf(const MenuItem& item)
{
    ItemId base = 0;
    for (const Menu& menu : kMenus) {
        if (&item >= menu.items.data() && &item < menu.items.data() + menu.items.size())
            return base + static_cast<ItemId>(&item - menu.items.data());
        base += static_cast<ItemId>(menu.items.size());
    }
    return kNoItem;
}

const MenuItem* ItemById(ItemId id)
{
    if (id < 0)
        return nullptr;
    // Undoes IdOf by taking off the size of each menu passed: id 8 is not below 7, becomes 1, and
    // picks the second item of the help menu.
    for (const Menu& menu : kMenus) {
        if (static_cast<std::size_t>(id) < menu.items.size())
            return &menu.items[static_cast<std::size_t>(id)];
        id -= static_cast<ItemId>(menu.items.size());
    }
    return nullptr;
}

ItemId ItemNamed(std::string_view name)
{
    for (const Menu& menu : kMenus)
        for (const MenuItem& item : menu.items)
            if (item.name == name)
                return IdOf(item);
    return kNoItem;
}

const MenuItem* ItemFor(Command command)
{
    // Separators carry None, so without this check the search would return the first separator.
    if (command == Command::None)
        return nullptr;
    for (const Menu& menu : kMenus)
        for (const MenuItem& item : menu.items)
            if (item.command == command)
                return &item;
    return nullptr;
}

// Letters are distinct only within a menu: "в" is MenuExit in menu 0 and HelpCalHelpl in menu 1,
// so the caller must say which menu is open.
const MenuItem* ItemForLetter(int menu, std::string_view letter)
{
    if (menu < 0 || menu >= static_cast<int>(kMenus.size()) || letter.empty())
        return nullptr;
    const std::string wanted = LowerLetter(letter);
    for (const MenuItem& item : kMenus[static_cast<std::size_t>(menu)].items)
        if (!item.separator() && item.letter == wanted)
            return &item;
    return nullptr;
}

int MenuForLetter(std::string_view letter)
{
    if (letter.empty())
        return -1;
    const std::string wanted = LowerLetter(letter);
    for (std::size_t m = 0; m < kMenus.size(); ++m)
        if (kMenus[m].letter == wanted)
            return static_cast<int>(m);
    return -1;
}

std::string ShortcutText(Shortcut shortcut)
{
    if (shortcut.key == Key::None)
        return {};
    std::string text;
    if (shortcut.modifiers & kCtrl)
        text += "Ctrl+";
    if (shortcut.modifiers & kAlt)
        text += "Alt+";
    if (shortcut.modifiers & kShift)
        text += "Shift+";
    if (shortcut.modifiers & kMeta)
        text += "Meta+";
    return text + KeyName(shortcut.key);
}

// Counts bytes, not letters: in "Что было?" the letter "б" comes after three two-byte letters and
// a space, so the result is 7.
int LetterOffset(std::string_view caption, std::string_view letter)
{
    if (letter.empty())
        return -1;
    const std::string wanted = LowerLetter(letter);
    for (std::size_t at = 0; at < caption.size();) {
        const auto lead = static_cast<unsigned char>(caption[at]);
        // The lead byte tells how long the UTF-8 character is, so the scan steps over whole
        // characters and never compares from the middle of a valid one.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (LowerLetter(caption.substr(at, length)) == wanted)
            return static_cast<int>(at);
        at += length;
    }
    return -1;
}

int HelpPartCount(Edition)
{
    return 3;
}

std::vector<NamedCaption> Captions()
{
    std::vector<NamedCaption> all{{kMainWindow.name, kMainWindow.title}, {"Label1", kMainWindow.labelCaption},
        {"Command1", kMainWindow.nextCaption}, {kAboutWindow.name, kAboutWindow.title}, {"OK", kAboutWindow.okCaption},
        {"HelpWindow", kHelp.title}, {"HelpNext", kHelp.nextCaption}, {"HelpClose", kHelp.closeCaption}};
    for (const Menu& menu : kMenus) {
        all.push_back({menu.name, menu.caption});
        for (const MenuItem& item : menu.items)
            if (!item.separator())
                all.push_back({item.name, item.caption});
    }
    return all;
}

std::string_view CaptionNamed(std::string_view name)
{
    // The vector is a temporary, but the returned view stays valid because it points to the
    // caption's own characters in the constant tables. The first match wins, so a name used twice
    // would hide the later entry.
    for (const NamedCaption& named : Captions())
        if (named.name == name)
            return named.caption;
    return {};
}

std::string FilledNames(std::string_view text, bool bold)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at), close = text.find('}', open);
        // With no complete pair of braces left, the rest is copied as it stands, an unclosed brace
        // included.
        if (open == std::string_view::npos || close == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const std::size_t dot = name.find('.');
        // The part before the dot names the entry and the part after it picks the form:
        // "MenuLevel1.bare" splits into "MenuLevel1" and "bare". Without a dot the form is empty
        // and the caption itself is used.
        const std::string_view base = name.substr(0, dot), form = dot == name.npos ? "" : name.substr(dot + 1);
        std::string filled(CaptionNamed(base));
        if (name == "pace")
            filled = DealPace(kMainWindow.dealIntervalMs);
        else if (form == "key" || form == "bare") {
            const MenuItem* item = ItemById(ItemNamed(base));
            // Building a Shortcut from the key alone drops the modifiers, so MenuLevel1 gives
            // "Ctrl+2" for "key" and "2" for "bare".
            filled = !item ? "" : ShortcutText(form == "key" ? item->shortcut : Shortcut{item->shortcut.key});
        } else if (bold && !filled.empty())
            filled = "**" + filled + "**";
        else if (!filled.empty() && (filled.back() == '?' || filled.back() == ':'))
            filled.pop_back();
        if (form == "small" && filled.size() >= 2)
            filled = LowerLetter(filled.substr(0, 2)) + filled.substr(2); // a Russian letter is two bytes
        // An unknown name, an unknown form or an item without a shortcut leaves the braces and
        // their content in the output, so a mistake in a text shows up instead of vanishing.
        out += filled.empty() || (!form.empty() && form != "key" && form != "bare" && form != "small")
            ? std::string(text.substr(open, close - open + 1))
            : filled;
        // Scanning resumes after the closing brace in the source text, so what was filled in is
        // not searched for names again.
        at = close + 1;
    }
    return out;
}

// The returned view points into the static strings below, so callers may keep it. Editions other
// than Web share the native texts, whose last part has the zoom keys added.
std::string_view HelpPart(Edition edition, int part)
{
    // Filled in once, so the parts live as long as the program.
    static const struct {
        std::string game, webGame, mode, webMode, keys, nativeKeys;
    } filled{FilledNames(kHelp.game), FilledNames(kHelp.webGame), FilledNames(kHelp.mode), FilledNames(kHelp.webMode),
        FilledNames(kHelp.keys), FilledNames(kHelp.keys) + " " + FilledNames(kHelp.zoom)};
    const bool web = edition == Edition::Web;
    switch (part) {
    case 0: return web ? filled.webGame : filled.game;
    case 1: return web ? filled.webMode : filled.mode;
    case 2: return web ? filled.keys : filled.nativeKeys;
    default: return {};
    }
}

std::string HelpPartTitle(Edition edition, int part)
{
    // Parts are numbered from 0 in code and from 1 on screen: part 0 of 3 reads "Справка 1 из 3".
    return std::string(kHelp.title) + " " + std::to_string(part + 1) + " из " + std::to_string(HelpPartCount(edition));
}

std::string HelpText(Edition edition)
{
    std::string text;
    for (int part = 0; part < HelpPartCount(edition); ++part)
        text += std::string(part ? "\n" : "") + std::string(HelpPart(edition, part));
    return text;
}

std::string WebHelpText()
{
    return HelpText(Edition::Web);
}

std::string NativeHelpText()
{
    return HelpText(Edition::Desktop);
}

} // namespace tarlina
