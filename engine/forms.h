// SPDX-License-Identifier: MIT
// The windows as data: the main window frmForma with its controls and
// menus, and the About window Oprog. Every edition builds its windows from
// these tables, so a caption, a size or a position is written only here.
// Positions and sizes are in pixels of an unscaled screen.
#pragma once

#include "keys.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarlina {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Colour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

// What a menu item or a key does. The numbers mean nothing: a menu item
// is known by its ItemId, a question by its item's `question`.
enum class Command : int {
    None = -1, // a separator, or a key nothing acts on
    Ask, // a question: the item's `question` heads the list
    NonStop, // "Без остановки"
    Exit,
    CallHelp, // "Вызов справки": the help, as F1 shows it
    About,
    Help, // the short help (F1); no menu item carries it
    // The window's zoom (zoom.h) one step up, one down and back to 1 x; no
    // menu item carries them, and they act only where the window zooms.
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Repeat, // the last words said again (F2)
    Found, // every meaning found so far read again (F3)
};

struct MenuItem {
    std::string_view name; // the item's name: "MenuLevel0", "MenuSep", …
    std::string_view caption; // empty for a separator
    Command command = Command::None;
    int question = -1; // for Command::Ask: 0 "Что было?", 1 "Что есть?", 2 "Что будет?"
    // The letter that picks the item in its open menu, in lower case (UTF-8);
    // the caption is never changed for it, the letter is drawn underlined.
    std::string_view letter;
    Shortcut shortcut; // works with the menus closed
    bool checkable = false;
    bool checkedAtStart = false;

    bool separator() const { return command == Command::None; }
};

struct Menu {
    std::string_view name; // "Menu", "Help"
    std::string_view caption;
    std::string_view letter; // Alt with it opens the menu
    std::span<const MenuItem> items;
};

// A menu item's id: opaque, from the table, the same in every edition of a
// build (a window's command number, a page's data attribute), so an item
// can be added anywhere in the table without anything else changing.
using ItemId = int;
inline constexpr ItemId kNoItem = -1;

// The menu bar, left to right.
std::span<const Menu> Menus();
// Every item's id and the item of an id (nullptr for none).
ItemId IdOf(const MenuItem& item);
const MenuItem* ItemById(ItemId id);
// The id of the item with the given name, or kNoItem.
ItemId ItemNamed(std::string_view name);
// The first item that carries a command; nullptr for Command::None.
const MenuItem* ItemFor(Command command);
// The item of menu `menu` whose letter is `letter` (UTF-8, either case);
// nullptr when none has it.
const MenuItem* ItemForLetter(int menu, std::string_view letter);
// The menu whose letter is `letter`, or -1.
int MenuForLetter(std::string_view letter);
// The shortcut as a menu shows it beside the item: "Ctrl+1", "Ctrl+T".
std::string ShortcutText(Shortcut shortcut);
// The byte offset of the item's letter in its caption, or -1: where a
// toolkit that marks the letter with '&' puts it.
int LetterOffset(std::string_view caption, std::string_view letter);

struct Font {
    std::string_view family;
    int pixels = 0; // at 96 dots per inch
    double points = 0;
    bool bold = false;
    bool underline = false;
};

// frmForma: a fixed-size window; its client area below the menu bar.
struct MainWindowForm {
    std::string_view name = "frmForma";
    std::string_view title = "Пасьянс \"Тарлина\"";
    int clientWidth = 628;
    int clientHeight = 336;
    Font font{"MS Sans Serif", 16, 12, true};
    Rect board{4, 4, 403, 324}; // pPole
    Rect label{412, 0, 193, 20}; // Label1, sized to its text
    std::string_view labelCaption = "Толкование символов:";
    Rect list{412, 24, 213, 264}; // List1
    Font listFont{"MS Sans Serif", 11, 8.25, false};
    Rect next{416, 296, 89, 33}; // Command1
    std::string_view nextCaption = "Дальше";
    int dealIntervalMs = 500; // Timer1
    // A touch held this long on a card turns it counter-clockwise.
    int longPressMs = 500;
};
inline constexpr MainWindowForm kMainWindow{};

// A line between two points, both ends drawn.
struct Line {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour;
};
// A filled box given by two opposite corners, both inside it.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    Colour colour;
};

// Oprog: a modal fixed dialog, centred on the screen.
struct AboutForm {
    std::string_view name = "Oprog";
    std::string_view title = "О программе";
    int clientWidth = 383;
    int clientHeight = 208;
    Colour background{192, 192, 192};
    Colour foreground{0, 0, 0};
    Font font{"MS Sans Serif", 16, 12, true};
    int textX = 112;
    int textRows[5] = {8, 32, 56, 88, 112}; // the tops of the five lines
    Rect picture{16, 8, 71, 126}; // Image1
    Rect ok{280, 160, 89, 33};
    std::string_view okCaption = "OK";
    Rect link{192, 112, 107, 20}; // Label1, sized to its text
    Colour linkColour{0, 0, 192};
    Font linkFont{"MS Sans Serif", 16, 12, true, true};
    Line separator[2] = {{17, 144, 368, 144, {0, 0, 0}}, {17, 145, 368, 145, {255, 255, 255}}};
    Box flag[3]
        = {{16, 152, 96, 167, {255, 255, 255}}, {16, 168, 96, 183, {0, 0, 255}}, {16, 184, 96, 198, {255, 0, 0}}};
};
inline constexpr AboutForm kAboutWindow{};

// The editions, for what differs between them: the help names only the
// keys that work in the edition it is shown in.
enum class Edition { Desktop, Windows, Web };

// The short help F1 and "Вызов справки" show, in three parts, each useful
// alone (the desktop and Windows show a box a part, stepped on with
// "Дальше"; the page shows them in one dialog): how to ask and the board's
// keys; the mode and the list; the keys that say things again, the menu
// and (on the desktop and Windows) the zoom. The menus name every
// item's shortcut, so the help names only what a newcomer needs first, and
// the whole is heard in about 20 seconds. Written to be read aloud as well
// as seen, so it has no colons, dashes or quotation marks.
struct HelpForm {
    std::string_view title = "Справка";
    std::string_view nextCaption = "Дальше";
    std::string_view closeCaption = "Закрыть";
    // A part names a caption, a menu item's shortcut and its key alone by
    // the tables ({Command1}, {MenuLevel0.key}, {MenuLevel1.bare} for "2"
    // after "Ctrl+1", {MenuNonStop.small} with a small first letter), so
    // HelpPart says what the windows do.
    std::string_view game = "{MenuLevel0.key}, {MenuLevel1.bare} или {MenuLevel2.bare} вопрос. Стрелки выбирают "
                            "карту, пробел поворачивает.";
    std::string_view webGame = "{MenuLevel0.key}, {MenuLevel1.bare} или {MenuLevel2.bare} вопрос. Стрелки выбирают "
                               "карту, пробел или касание поворачивает.";
    std::string_view mode = "{MenuNonStop.key} {MenuNonStop.small} или по кнопке {Command1}. Tab к списку.";
    // A browser keeps Ctrl+T for a new tab; the page names the mode's other
    // key.
    std::string_view webMode = "Ctrl+M {MenuNonStop.small} или по кнопке {Command1}. Tab к списку.";
    std::string_view keys = "F2 повтор, F3 все значения, F10 меню.";
    // The desktop's and Windows' zoom keys (zoom.h), at the end of their
    // last part; a browser zooms the page with its own.
    std::string_view zoom = "Ctrl+плюс и минус размер.";
    // What the board says of itself when it gets the focus, after its name.
    std::string_view boardDescription = "Поле пять на четыре. Справка по клавише F1";
    // The focused cell's description as the board gets the focus.
    std::string_view hint = "Справка по клавише F1";
    std::string_view webHint = "Справка по клавишам Shift и F1";
    // The web page's: a browser keeps F1 for its own help, so the page also
    // shows this help on Shift+F1 and says so in place of F1.
    std::string_view webBoardDescription = "Поле пять на четыре. Справка по клавишам Shift и F1";
};
inline constexpr HelpForm kHelp{};

// A caption of the windows by its name in the tables: a menu's or an
// item's ("Menu", "MenuNonStop"), a control's ("Label1", "Command1") or a
// window's title ("frmForma", "Oprog"); empty for none.
struct NamedCaption {
    std::string_view name;
    std::string_view caption;
};
std::vector<NamedCaption> Captions();
std::string_view CaptionNamed(std::string_view name);
// Text with its {names} filled in from the tables: {Command1} a caption
// as running text says it (without a closing "?" or ":"), or in **bold**
// as written for a document; {MenuExit.small} with a small first letter;
// {MenuNonStop.key} the item's shortcut, {MenuLevel1.bare} its key
// without the modifiers (after a key that names them); {pace} the deal
// interval in words. A name the tables do not know stays as written.
std::string FilledNames(std::string_view text, bool bold = false);

// How many parts the edition's help has.
int HelpPartCount(Edition edition);
// Part 0, 1, … of the help as the edition shows it, its names filled in
// from the tables; empty for any other.
std::string_view HelpPart(Edition edition, int part);
// The help window's title over a part: "Справка 1 из 5".
std::string HelpPartTitle(Edition edition, int part);
// The whole help, its parts one to a line.
std::string HelpText(Edition edition);
inline constexpr int kAboutLineCount = 5;

// The web page's help and the desktop's (Windows' is the same), one part
// to a line.
std::string WebHelpText();
std::string NativeHelpText();

// About line 0..4, top to bottom, with the author's details of this build;
// empty for any other number.
std::string AboutLine(int index);
// The e-mail address of this build, as written.
std::string_view AboutEmail();
// The web site, with its scheme, as the link opens it.
std::string_view SiteAddress();
// The site as the link shows it: without its scheme.
std::string SiteCaption();

} // namespace tarlina
