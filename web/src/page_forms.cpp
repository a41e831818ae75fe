// SPDX-License-Identifier: MIT
// Writes the page's windows from the engine's tables, at build time:
//   page-forms OUT_DIR MANIFEST_TEMPLATE
// makes OUT_DIR/root.html, title.html, main.html and about.html (the
// document's root element, the window's title, its menus and controls, and
// the About and help dialogs, as markup the first frame needs no script
// for),
// OUT_DIR/forms.css (their sizes, positions and colours) and
// OUT_DIR/tables.js (the engine's numbers the page script works with) and
// OUT_DIR/manifest.json (the template with the window's title as the
// installed app's name).
// Built with Emscripten for Node, it runs during the build of the site.
#include "board.h"
#include "controls.h"
#include "forms.h"
#include "key_table.h"
#include "keys.h"
#include "spoken_forms.h"
#include "spread_engine.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tarlina {
namespace {

// Turns the engine's constant tables into the text of five files and writes them into the
// directory given on the command line. One function builds each piece of markup, stylesheet or
// script as a whole string, with small helpers for escaping, lengths, colours and fonts, and main
// joins the pieces and writes them in turn. The functions share no state, but they do share
// element ids: the markup gives an element its id and FormsCss styles it by that id, so a renamed
// id has to change in both.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        // Going through the source one character at a time keeps the ampersands of entities
        // already written from being escaped again. The quotation mark is covered because results
        // also land inside double-quoted attributes. Bytes of multi-byte UTF-8 characters match no
        // case and pass unchanged.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A caption with its menu letter underlined, the letter's case as written.
std::string WithLetter(std::string_view caption, std::string_view letter)
{
    const int at = LetterOffset(caption, letter);
    // A negative offset means there is nothing to underline; the caption goes out plain.
    if (at < 0)
        return Escaped(caption);
    const auto offset = static_cast<std::size_t>(at);
    // Where char is signed, a byte such as 0xD0 would be negative and pass for ASCII, which would
    // cut a Cyrillic letter in half.
    const auto lead = static_cast<unsigned char>(caption[offset]);
    // The first byte of a UTF-8 character gives its length: Д is 0xD0 0x94, and 0xD0 lies between
    // 0x80 and 0xE0, so two bytes are underlined. This needs an offset that points at a first
    // byte, not into a character.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The three parts are escaped one by one, so that the underline's own markup stays markup.
    return Escaped(caption.substr(0, offset)) + "<u>" + Escaped(caption.substr(offset, length)) + "</u>"
        + Escaped(caption.substr(offset + length));
}

// The shortcut as aria-keyshortcuts spells it: "Control+1".
std::string AriaShortcut(Shortcut shortcut)
{
    std::string text = ShortcutText(shortcut);
    // rfind from position 0 can match only at the very start. The 5 is the length of "Ctrl+"; a
    // shortcut without that prefix is returned as it is.
    if (text.rfind("Ctrl+", 0) == 0)
        text = "Control+" + text.substr(5);
    return text;
}

// A length in a window's own pixels, which the page scales as it lays the
// window out: var(--px) is the main window's pixel, var(--about-px) the
// About window's (scale.js sets both), so that text is laid out at the size
// it is shown at.
constexpr std::string_view kMainPixel = "--px", kAboutPixel = "--about-px";

std::string Px(int value, std::string_view pixel)
{
    return "calc(" + std::to_string(value) + " * var(" + std::string(pixel) + "))";
}

std::string Position(const Rect& r, std::string_view pixel)
{
    return "left: " + Px(r.x, pixel) + "; top: " + Px(r.y, pixel) + "; width: " + Px(r.width, pixel)
        + "; height: " + Px(r.height, pixel) + ";";
}

std::string Css(const Colour& c)
{
    return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

std::string FontCss(const Font& font, std::string_view pixel)
{
    return std::string("font-size: ") + Px(font.pixels, pixel) + "; font-weight: " + (font.bold ? "bold" : "normal")
        + ";" + (font.underline ? " text-decoration: underline;" : "");
}

std::string MenusHtml()
{
    std::string out;
    int index = 0;
    for (const Menu& menu : Menus()) {
        const std::string items = std::string(menu.name) + "Items";
        out += "<div class=\"menu\">\n<button type=\"button\" id=\"" + std::string(menu.name)
            + "\" role=\"menuitem\" aria-haspopup=\"menu\" aria-expanded=\"false\" aria-controls=\"" + items
            + "\" tabindex=\"" + (index == 0 ? "0" : "-1") + "\" data-menu=\""
            + std::to_string(index)
            // Named by the caption itself: the underlined letter would split the word when read.
            + "\" aria-label=\"" + Escaped(menu.caption) + "\">" + WithLetter(menu.caption, menu.letter)
            + "</button>\n";
        out += "<ul id=\"" + items + "\" role=\"menu\" aria-label=\"" + Escaped(menu.caption) + "\" hidden>\n";
        for (const MenuItem& item : menu.items) {
            const std::string id(item.name);
            if (item.separator()) {
                out += "<li role=\"separator\" id=\"" + id + "\"></li>\n";
                continue;
            }
            out += "<li id=\"" + id + "\" tabindex=\"-1\" data-item=\"" + std::to_string(IdOf(item)) + "\"";
            out += item.checkable ? std::string(" role=\"menuitemcheckbox\" aria-checked=\"")
                    + (item.checkedAtStart ? "true" : "false") + "\""
                                  : std::string(" role=\"menuitem\"");
            if (item.shortcut.key != Key::None)
                out += " aria-keyshortcuts=\"" + AriaShortcut(item.shortcut) + "\"";
            out += "><span class=\"check\" aria-hidden=\"true\"></span><span class=\"caption\">"
                + WithLetter(item.caption, item.letter) + "</span>";
            if (item.shortcut.key != Key::None)
                out += "<span class=\"shortcut\" aria-hidden=\"true\">" + ShortcutText(item.shortcut) + "</span>";
            out += "</li>\n";
        }
        out += "</ul>\n</div>\n";
        ++index;
    }
    return out;
}

std::string MainHtml()
{
    const MainWindowForm& w = kMainWindow;
    std::string out = "<div id=\"menubar\" role=\"menubar\" aria-label=\"Главное меню\">\n" + MenusHtml() + "</div>\n";
    // The board, the list and "Дальше" are one application, whose keys are
    // the game's: a screen reader stays in its focus mode from the board to
    // "Дальше" to the list instead of saying each switch between reading
    // and focus mode (Orca's «Режим чтения» as a spread begins, «Режим
    // фокуса» at its end). Unnamed, it adds no words as the focus enters.
    out += "<div id=\"client\" role=\"application\">\n<div id=\"pPole\">\n"
           "<canvas id=\"board\" width=\""
        + std::to_string(kBoardWidth) + "\" height=\"" + std::to_string(kBoardHeight)
        + "\" aria-hidden=\"true\"></canvas>\n"
          "<canvas id=\"marks\" aria-hidden=\"true\"></canvas>\n"
          "<div id=\"cells\" role=\"listbox\" aria-label=\"Поле\" aria-describedby=\"boardDescription\"></div>\n"
          "<p id=\"boardDescription\" hidden>"
        + Escaped(kHelp.webBoardDescription) + "</p>\n</div>\n";
    // The caption is the list's name, spoken without its colon (List1's
    // label): a screen reader reading the page skips it.
    out += "<div id=\"Label1\" aria-hidden=\"true\">" + Escaped(w.labelCaption) + "</div>\n";
    // Named in the engine's spoken form: the caption's colon would be spelled out.
    out += "<ul id=\"List1\" role=\"listbox\" aria-label=\"" + Escaped(SpokenListName()) + "\" tabindex=\"0\"></ul>\n";
    out += "<button type=\"button\" id=\"Command1\" disabled>" + Escaped(w.nextCaption) + "</button>\n</div>\n";
    return out;
}

std::string AboutHtml()
{
    const AboutForm& a = kAboutWindow;
    std::string out = "<dialog id=\"Oprog\" tabindex=\"-1\" aria-labelledby=\"OprogTitle\">\n<div "
                      "id=\"OprogFrame\">\n<div id=\"OprogTitle\">"
        + Escaped(a.title) + "</div>\n<div id=\"OprogClient\">\n";
    out += "<img id=\"Image1\" src=\"about.png\" width=\"" + std::to_string(a.picture.width) + "\" height=\""
        + std::to_string(a.picture.height) + "\" alt=\"\" loading=\"lazy\">\n";
    // The lines as shown are hidden from a screen reader, which reads their
    // spoken forms beside them instead (no colons, quotation marks or an
    // address's marks spelled out); the link is named by its spoken form.
    // A reader reading the window as it opens passes over the link, which
    // it leaves for the Tab key, so the last line's words go on with the
    // site, as the desktop's window reads.
    for (int line = 0; line < kAboutLineCount; ++line)
        out += "<div class=\"line\" id=\"AboutLine" + std::to_string(line) + "\" aria-hidden=\"true\">"
            + Escaped(AboutLine(line)) + "</div>\n<p class=\"spoken\" id=\"AboutSpoken" + std::to_string(line) + "\">"
            + Escaped(SpokenAboutLine(line)) + (line == kAboutLineCount - 1 ? " " + Escaped(SpokenSite()) : "")
            + "</p>\n";
    out += "<a id=\"OprogLink\" role=\"link\" tabindex=\"0\" aria-label=\"" + Escaped(SpokenSite())
        + "\"><span aria-hidden=\"true\">" + Escaped(SiteCaption()) + "</span></a>\n";
    out += "<div class=\"rule\" id=\"RuleDark\"></div>\n<div class=\"rule\" id=\"RuleLight\"></div>\n";
    out += "<div class=\"band\" id=\"BandWhite\"></div>\n<div class=\"band\" id=\"BandBlue\"></div>\n"
           "<div class=\"band\" id=\"BandRed\"></div>\n";
    out += "<button type=\"button\" id=\"OK\">" + Escaped(a.okCaption) + "</button>\n</div>\n</div>\n</dialog>\n";
    return out;
}

// The short help as the web says it (Shift+F1, as a browser keeps F1): its
// title names the dialog, its text follows, one paragraph a line. A screen
// reader reads both when the dialog takes the focus; a description made of
// the same text would have it read twice.
std::string HelpHtml()
{
    std::string out = "<dialog id=\"HelpWindow\" tabindex=\"-1\" aria-labelledby=\"HelpWindowTitle\">\n"
                      "<h2 id=\"HelpWindowTitle\">"
        + Escaped(kHelp.title) + "</h2>\n<div id=\"HelpWindowText\">\n";
    const std::string help = WebHelpText();
    // Only a view into help, which therefore has to stay alive until the loop is done.
    std::string_view text = help;
    while (!text.empty()) {
        // The last line may lack a newline: end is then npos, substr takes all that is left, and
        // the view becomes empty, which ends the loop. "a\nb" gives two paragraphs, and so does
        // "a\nb\n"; an empty line in between gives an empty paragraph.
        const std::size_t end = text.find('\n');
        out += "<p>" + Escaped(text.substr(0, end)) + "</p>\n";
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    out += "</div>\n<button type=\"button\" id=\"HelpWindowOK\">" + Escaped(kAboutWindow.okCaption)
        + "</button>\n</dialog>\n";
    return out;
}

std::string FormsCss()
{
    const MainWindowForm& w = kMainWindow;
    const AboutForm& a = kAboutWindow;
    std::string out = "/* The windows' sizes, positions and colours, from the engine's tables. */\n";
    out += "#frmForma { " + FontCss(w.font, kMainPixel) + " }\n";
    out += ".wide #frmForma { width: " + Px(w.clientWidth, kMainPixel) + "; height: calc("
        + Px(w.clientHeight, kMainPixel) + " + var(--menu-bar-height)); }\n";
    out += ".wide #client { width: " + Px(w.clientWidth, kMainPixel) + "; height: " + Px(w.clientHeight, kMainPixel)
        + "; }\n";
    out += "#pPole { " + Position(w.board, kMainPixel) + " }\n";
    out += "#board, #marks { width: " + Px(w.board.width, kMainPixel) + "; height: " + Px(w.board.height, kMainPixel)
        + "; }\n";
    out += "#cells [role=\"option\"] { width: " + Px(kCardSize, kMainPixel) + "; height: " + Px(kCardSize, kMainPixel)
        + "; }\n";
    out += "#Label1 { height: " + Px(w.label.height, kMainPixel) + "; line-height: " + Px(w.label.height, kMainPixel)
        + "; }\n";
    out += ".wide #Label1 { left: " + Px(w.label.x, kMainPixel) + "; top: " + Px(w.label.y, kMainPixel) + "; }\n";
    out += "#List1 { " + FontCss(w.listFont, kMainPixel) + " }\n";
    out += ".wide #List1 { " + Position(w.list, kMainPixel) + " }\n";
    out += "#Command1 { width: " + Px(w.next.width, kMainPixel) + "; height: " + Px(w.next.height, kMainPixel)
        + "; }\n";
    out += ".wide #Command1 { left: " + Px(w.next.x, kMainPixel) + "; top: " + Px(w.next.y, kMainPixel) + "; }\n";
    out += "#OprogFrame { width: calc(" + Px(a.clientWidth, kAboutPixel) + " + 2 * var(--about-border)); height: calc("
        + Px(a.clientHeight, kAboutPixel) + " + var(--about-title-height) + 2 * var(--about-border)); "
        + FontCss(a.font, kAboutPixel) + " }\n";
    out += "#OprogClient { width: " + Px(a.clientWidth, kAboutPixel) + "; height: " + Px(a.clientHeight, kAboutPixel)
        + "; background: " + Css(a.background) + "; color: " + Css(a.foreground) + "; }\n";
    out += "#Image1 { " + Position(a.picture, kAboutPixel) + " }\n";
    out += ".line { left: " + Px(a.textX, kAboutPixel) + "; }\n";
    for (int line = 0; line < kAboutLineCount; ++line)
        out += "#AboutLine" + std::to_string(line) + " { top: " + Px(a.textRows[line], kAboutPixel) + "; }\n";
    out += "#OprogLink { left: " + Px(a.link.x, kAboutPixel) + "; top: " + Px(a.link.y, kAboutPixel)
        + "; color: " + Css(a.linkColour) + "; " + FontCss(a.linkFont, kAboutPixel) + " }\n";
    const char* rules[2] = {"RuleDark", "RuleLight"};
    for (int n = 0; n < 2; ++n) {
        const Line& l = a.separator[n];
        out += std::string("#") + rules[n] + " { "
            + Position({l.x1, l.y1, l.x2 - l.x1 + 1, l.y2 - l.y1 + 1}, kAboutPixel) + " background: " + Css(l.colour)
            + "; }\n";
    }
    const char* bands[3] = {"BandWhite", "BandBlue", "BandRed"};
    for (int n = 0; n < 3; ++n) {
        const Box& b = a.flag[n];
        out += std::string("#") + bands[n] + " { "
            + Position({b.left, b.top, b.right - b.left + 1, b.bottom - b.top + 1}, kAboutPixel)
            + " background: " + Css(b.colour) + "; }\n";
    }
    out += "#OK { " + Position(a.ok, kAboutPixel) + " }\n";
    return out;
}

std::string Field(const std::string& name, int value)
{
    return std::string(name) + ": " + std::to_string(value);
}

std::string TablesJs()
{
    const MainWindowForm& w = kMainWindow;
    const AboutForm& a = kAboutWindow;
    std::string out = "// The engine's numbers the page works with, from its tables.\n\"use strict\";\n"
                      "window.tarlinaTables = Object.freeze({\n";
    out += "  board: {" + Field("width", kBoardWidth) + ", " + Field("height", kBoardHeight) + ", "
        + Field("pitch", kCellPitch) + ", " + Field("card", kCardSize) + ", " + Field("columns", kColumns) + ", "
        + Field("rows", kRows) + "},\n";
    out += "  window: {" + Field("width", w.clientWidth) + ", " + Field("height", w.clientHeight) + ", "
        + Field("boardLeft", w.board.x) + ", " + Field("boardTop", w.board.y) + ", "
        + Field("nextHeight", w.next.height) + ", " + Field("labelHeight", w.label.height) + "},\n";
    out += "  about: {" + Field("width", a.clientWidth) + ", " + Field("height", a.clientHeight) + "},\n";
    out += "  " + Field("dealIntervalMs", w.dealIntervalMs) + ", " + Field("longPressMs", w.longPressMs) + ",\n";
    // The game's keys by the page's names for them: the letters and digits
    // by KeyboardEvent.code (their place on the keyboard), the named keys
    // by KeyboardEvent.key.
    out += "  keys: {" + Field("None", static_cast<int>(Key::None)) + ", byCode: {";
    for (int digit = 0; digit <= 9; ++digit)
        out += Field("Digit" + std::to_string(digit), static_cast<int>(DigitKey(digit))) + ", ";
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        out += Field(std::string("Key") + letter, static_cast<int>(LetterKey(letter))) + ", ";
    out += Field("Space", static_cast<int>(Key::Space)) + "}, byKey: {";
    const std::pair<const char*, Key> named[] = {{"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down}, {"Home", Key::Home}, {"End", Key::End}, {"\" \"", Key::Space},
        {"Escape", Key::Escape}, {"F1", Key::F1}, {"F2", Key::F2}, {"F3", Key::F3}, {"F10", Key::F10}};
    for (const auto& [name, key] : named)
        out += Field(name, static_cast<int>(key)) + ", ";
    out += "}},\n";
    // What tarlina_menu_key answers: the kind in the high bits, the menu or
    // the item in the low 16.
    out += "  menuSteps: {" + Field("shift", 16) + ", " + Field("open", static_cast<int>(MenuStep::Kind::Open)) + ", "
        + Field("pick", static_cast<int>(MenuStep::Kind::Pick)) + ", "
        + Field("close", static_cast<int>(MenuStep::Kind::Close)) + "},\n";
    out += "  modifiers: {" + Field("shift", kShift) + ", " + Field("ctrl", kCtrl) + ", " + Field("alt", kAlt) + ", "
        + Field("meta", kMeta) + "},\n";
    out += "  buttons: {" + Field("left", kLeftButton) + ", " + Field("right", kRightButton) + ", "
        + Field("middle", kMiddleButton) + ", " + Field("touch", kTouch) + "},\n";
    out += "  focus: {" + Field("Other", static_cast<int>(FocusTarget::Other)) + ", "
        + Field("Board", static_cast<int>(FocusTarget::Board)) + ", "
        + Field("List", static_cast<int>(FocusTarget::List)) + ", " + Field("Next", static_cast<int>(FocusTarget::Next))
        + "},\n";
    out += "});\n";
    return out;
}

// The document's root element, named by the title's spoken form: Chromium
// and WebKit name the document by the root's aria-label before its title,
// so a screen reader announces the page as it loads without the quotation
// marks the title shows. The title, and the tab's or an installed app's
// window the browser names by it, keep them.
std::string RootHtml()
{
    return "<html lang=\"ru\" aria-label=\"" + Escaped(SpokenTitle()) + "\">";
}

// The text as a JSON string's contents.
std::string JsonEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// The manifest template with {frmForma} filled in, so an installed app is
// named as the window is; empty if the template cannot be read or has no
// place for the name.
std::string ManifestJson(const std::string& templatePath)
{
    std::ifstream in(templatePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string manifest = text.str();
    constexpr std::string_view kName = "{frmForma}";
    const auto at = manifest.find(kName);
    if (!in || at == std::string::npos)
        return {};
    return manifest.replace(at, kName.size(), JsonEscaped(kMainWindow.title));
}

bool Write(const std::string& path, const std::string& text)
{
    // Binary mode keeps the newlines as they are, so the bytes do not depend on the system the
    // build runs on.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered data may reach the disk, and fail, only then.
    return std::fclose(file) == 0 && written;
}

} // namespace
} // namespace tarlina

int main(int argc, char** argv)
{
    using namespace tarlina;
    if (argc != 3) {
        std::fprintf(stderr, "usage: page-forms OUT_DIR MANIFEST_TEMPLATE\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string manifest = ManifestJson(argv[2]);
    if (manifest.empty()) {
        std::fprintf(stderr, "page-forms: %s is not a manifest template with {frmForma} in it\n", argv[2]);
        return 1;
    }
    const bool written = Write(dir + "/root.html", RootHtml())
        && Write(dir + "/title.html", "<title>" + Escaped(kMainWindow.title) + "</title>")
        && Write(dir + "/main.html", MainHtml()) && Write(dir + "/about.html", AboutHtml() + HelpHtml())
        && Write(dir + "/forms.css", FormsCss()) && Write(dir + "/tables.js", TablesJs())
        && Write(dir + "/manifest.json", manifest);
    if (!written) {
        std::fprintf(stderr, "page-forms: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
