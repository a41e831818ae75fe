// SPDX-License-Identifier: MIT
// tarlina-tables OUT.json: writes the engine's tables that the editions'
// tests check their windows against (the menus with their letters,
// shortcuts and commands, every key that works wherever the focus is and
// every menu letter, the main window's and the About window's sizes and
// captions, the title's spoken form, the board's geometry, the deal
// interval) as JSON, at build time, for the tests that cannot link the
// engine: the Windows edition's, run under Wine by Python, and the web
// page's, run by Node.
#include "board.h"
#include "forms.h"
#include "key_table.h"
#include "marks.h"
#include "spoken_forms.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace tarlina {
namespace {

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

std::string_view CommandName(Command command)
{
    switch (command) {
    case Command::Ask: return "Ask";
    case Command::NonStop: return "NonStop";
    case Command::Exit: return "Exit";
    case Command::CallHelp: return "CallHelp";
    case Command::About: return "About";
    case Command::Help: return "Help";
    case Command::ZoomIn: return "ZoomIn";
    case Command::ZoomOut: return "ZoomOut";
    case Command::ZoomReset: return "ZoomReset";
    case Command::Repeat: return "Repeat";
    case Command::Found: return "Found";
    case Command::None: break;
    }
    return "None";
}

// The letter's place in its caption counted in characters, not bytes, as
// a script indexes a string; -1 when the caption has no such letter.
int LetterIndex(std::string_view caption, std::string_view letter)
{
    const int offset = LetterOffset(caption, letter);
    if (offset < 0)
        return -1;
    int characters = 0;
    for (int byte = 0; byte < offset; ++byte)
        characters += (static_cast<unsigned char>(caption[static_cast<std::size_t>(byte)]) & 0xC0) != 0x80;
    return characters;
}

std::string Box(const Rect& r)
{
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", "
        + std::to_string(r.height) + "]";
}

std::string Field(std::string_view name, const std::string& value)
{
    return Quoted(name) + ": " + value;
}

std::string Field(std::string_view name, int value)
{
    return Field(name, std::to_string(value));
}

std::string Field(std::string_view name, bool value)
{
    return Field(name, std::string(value ? "true" : "false"));
}

std::string Text(std::string_view name, std::string_view value)
{
    return Field(name, Quoted(value));
}

std::string MenusJson()
{
    std::string out = "[";
    bool firstMenu = true;
    for (const Menu& menu : Menus()) {
        out += std::string(firstMenu ? "" : ",") + "\n    {" + Text("name", menu.name) + ", "
            + Text("caption", menu.caption) + ", " + Text("letter", menu.letter) + ", "
            + Field("letterAt", LetterIndex(menu.caption, menu.letter)) + ", \"items\": [";
        firstMenu = false;
        bool firstItem = true;
        for (const MenuItem& item : menu.items) {
            out += std::string(firstItem ? "" : ",") + "\n      {" + Text("name", item.name) + ", "
                + Text("caption", item.caption) + ", " + Text("command", CommandName(item.command)) + ", "
                + Field("question", item.question) + ", " + Text("letter", item.letter) + ", "
                + Field("letterAt", LetterIndex(item.caption, item.letter)) + ", "
                + Text("shortcut", item.shortcut.key == Key::None ? "" : ShortcutText(item.shortcut)) + ", "
                + Field("checkable", item.checkable) + ", " + Field("checkedAtStart", item.checkedAtStart) + "}";
            firstItem = false;
        }
        out += "]}";
    }
    return out + "\n  ]";
}

// What a key or a letter does: its command, the question it asks, the
// item it chooses (empty for none).
std::string Action(Command command, ItemId id)
{
    const MenuItem* item = ItemById(id);
    return Text("command", CommandName(command)) + ", " + Field("question", item ? item->question : -1) + ", "
        + Text("item", item ? item->name : std::string_view());
}

// Every key that works wherever the focus is, as a menu writes it.
std::string ShortcutsJson()
{
    std::string out = "[";
    for (const KeyRule& rule : KeyRules()) {
        if (rule.board)
            continue;
        out += std::string(out.size() > 1 ? "," : "") + "\n    {" + Text("keys", ShortcutText(rule.shortcut)) + ", "
            + Action(rule.command, rule.item) + "}";
    }
    return out + "\n  ]";
}

// Every item's letter, with its menu's: Alt and the one opens the menu,
// the other then picks the item.
std::string LettersJson()
{
    std::string out = "[";
    for (const MenuLetter& letter : MenuLetters()) {
        const MenuItem* item = ItemById(letter.item);
        if (!item)
            continue;
        out += std::string(out.size() > 1 ? "," : "") + "\n    {" + Field("menu", letter.menu) + ", "
            + Text("menuLetter", Menus()[static_cast<std::size_t>(letter.menu)].letter) + ", "
            + Text("letter", letter.letter) + ", " + Action(item->command, letter.item) + "}";
    }
    return out + "\n  ]";
}

// The marks' filled bands over cell (0, 0) at a scale, in device pixels of
// the board, each [x, y, width, height, red, green, blue]; another cell's
// are these moved by its place times the cell pitch at that scale.
std::string BandsJson(const std::vector<Ring>& rings)
{
    std::string out = "[";
    for (const Ring& ring : rings)
        for (const Rect& band : RingBands(ring))
            out += std::string(out.size() > 1 ? ", " : "") + "[" + std::to_string(band.x) + ", "
                + std::to_string(band.y) + ", " + std::to_string(band.width) + ", " + std::to_string(band.height) + ", "
                + std::to_string(ring.colour.red) + ", " + std::to_string(ring.colour.green) + ", "
                + std::to_string(ring.colour.blue) + "]";
    return out + "]";
}

std::string MarksJson()
{
    std::string out = "{";
    for (const int scale : {1, 2}) {
        out += std::string(scale > 1 ? ", " : "") + "\"" + std::to_string(scale) + "\": {"
            + Field("focusFrame", BandsJson(FocusFrame({0, 0}, scale))) + ", "
            + Field("outline", BandsJson(MatchOutline({0, 0}, scale))) + "}";
    }
    return out + "}";
}

std::string Json()
{
    const MainWindowForm& w = kMainWindow;
    const AboutForm& a = kAboutWindow;
    std::string out = "{\n  " + Field("menus", MenusJson()) + ",\n  " + Field("shortcuts", ShortcutsJson()) + ",\n  "
        + Field("letters", LettersJson()) + ",\n";
    out += "  \"window\": {" + Text("title", w.title) + ", " + Text("spokenTitle", SpokenTitle()) + ", "
        + Field("clientWidth", w.clientWidth) + ", " + Field("clientHeight", w.clientHeight) + ", "
        + Field("board", Box(w.board)) + ", " + Field("label", Box(w.label)) + ", " + Field("list", Box(w.list)) + ", "
        + Field("next", Box(w.next)) + ", " + Text("labelCaption", w.labelCaption) + ", "
        + Text("nextCaption", w.nextCaption) + ", " + Field("fontPixels", w.font.pixels) + ", "
        + Field("fontBold", w.font.bold) + ", " + Field("listFontPixels", w.listFont.pixels) + ", "
        + Field("dealIntervalMs", w.dealIntervalMs) + ", " + Field("longPressMs", w.longPressMs) + "},\n";
    std::string rows = "[";
    for (const int row : a.textRows)
        rows += std::string(rows.size() > 1 ? ", " : "") + std::to_string(row);
    rows += "]";
    std::string lines = "[";
    for (int k = 0; k < kAboutLineCount; ++k)
        lines += std::string(k > 0 ? ", " : "") + Quoted(AboutLine(k));
    lines += "]";
    out += "  \"about\": {" + Text("title", a.title) + ", " + Field("textX", a.textX) + ", " + Field("textRows", rows)
        + ", " + Field("lines", lines) + ", " + Text("siteCaption", SiteCaption()) + ", "
        + Text("spokenSite", SpokenSite()) + ", " + Field("clientWidth", a.clientWidth) + ", "
        + Field("clientHeight", a.clientHeight) + ", " + Field("ok", Box(a.ok)) + ", " + Text("okCaption", a.okCaption)
        + "},\n";
    // Each edition's help, part by part, as its windows show it.
    const auto parts = [](Edition edition) {
        std::string list = "[";
        for (int part = 0; part < HelpPartCount(edition); ++part)
            list += std::string(part > 0 ? ", " : "") + Quoted(HelpPart(edition, part));
        return list + "]";
    };
    out += "  \"help\": {" + Text("title", kHelp.title) + ", "
        + Text("windowsFirstTitle", HelpPartTitle(Edition::Windows, 0)) + ", "
        + Field("desktopParts", parts(Edition::Desktop)) + ", " + Field("webParts", parts(Edition::Web)) + "},\n";
    out += "  " + Field("marks", MarksJson()) + ",\n";
    out += "  \"board\": {" + Field("width", kBoardWidth) + ", " + Field("height", kBoardHeight) + ", "
        + Field("pitch", kCellPitch) + ", " + Field("card", kCardSize) + ", " + Field("columns", kColumns) + ", "
        + Field("rows", kRows) + "}\n}\n";
    return out;
}

} // namespace
} // namespace tarlina

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarlina-tables OUT.json\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string json = tarlina::Json();
    const bool written = std::fwrite(json.data(), 1, json.size(), out) == json.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "tarlina-tables: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
