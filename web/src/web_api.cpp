// SPDX-License-Identifier: MIT
// The C functions the page script calls. Each user action is one call into
// the engine's own handlers; afterwards the page reads the controls' state
// (list, timer, button, mode mark, board version) and mirrors it. Every
// argument is checked, so no call from the page can break the board.
#include "about_texts.h"
#include "board_keys.h"
#include "cell_names.h"
#include "random.h"
#include "spread_control.h"
#include "spread_engine.h"
#include "web_address.h"
#include "web_controls.h"

#include <emscripten.h>

#include <string>

namespace tarlina {
namespace {

struct Game {
    WebControls controls;
    ClockRandom random;
    SpreadEngine engine{controls, random};
    SpreadControl spread{engine, controls};
    BoardFocus focus;
};

Game& TheGame()
{
    static Game game;
    return game;
}

bool IsCell(int column, int row)
{
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

} // namespace
} // namespace tarlina

using namespace tarlina;

extern "C" {

// Pixel memory: the strip the page fills once with the decoded PNG, and the
// board it shows.
EMSCRIPTEN_KEEPALIVE Pixel* tarlina_strip()
{
    return TheGame().controls.stripBits();
}
// The strip arrived in the decoder's own byte order, B, G, R (from_bgr) or
// R, G, B, with any fourth byte: turned into the opaque R, G, B, A the board shows.
EMSCRIPTEN_KEEPALIVE void tarlina_strip_to_rgba(int from_bgr)
{
    TheGame().controls.MakeStripRgba(from_bgr != 0);
}
EMSCRIPTEN_KEEPALIVE Pixel* tarlina_board()
{
    return TheGame().controls.boardBits();
}

// Start-up, once the strip is in place: the deck laid out in card order.
EMSCRIPTEN_KEEPALIVE void tarlina_main()
{
    TheGame().engine.LayOutDeck();
}

// The handlers of the menu items, the deal timer and "Дальше".
EMSCRIPTEN_KEEPALIVE void tarlina_menu_level(int index)
{
    TheGame().spread.MenuLevelClick(index);
}
EMSCRIPTEN_KEEPALIVE void tarlina_menu_non_stop()
{
    TheGame().spread.MenuNonStopClick();
}
EMSCRIPTEN_KEEPALIVE void tarlina_timer_tick()
{
    // A tick that was already queued when the timer stopped deals nothing.
    if (TheGame().controls.TimerEnabled())
        TheGame().spread.Timer1Tick();
}
EMSCRIPTEN_KEEPALIVE void tarlina_next_click()
{
    if (TheGame().controls.NextEnabled())
        TheGame().spread.Command1Click();
}

// A mouse-button release over the board, in board pixels.
EMSCRIPTEN_KEEPALIVE void tarlina_release(int button, double x, double y)
{
    TheGame().engine.TurnCardByMouse(button, x, y);
}

// A board key (BoardKey's values 0..7): 0 nothing, 1 moved, 2 turned.
EMSCRIPTEN_KEEPALIVE int tarlina_key(int key)
{
    if (key < static_cast<int>(BoardKey::Left) || key > static_cast<int>(BoardKey::TurnCounterClockwise))
        return 0;
    Game& game = TheGame();
    return static_cast<int>(game.focus.press(game.engine, static_cast<BoardKey>(key)));
}
EMSCRIPTEN_KEEPALIVE void tarlina_focus_move(int column, int row)
{
    TheGame().focus.moveTo({column, row});
}
EMSCRIPTEN_KEEPALIVE int tarlina_focus_column()
{
    return TheGame().focus.cell().column;
}
EMSCRIPTEN_KEEPALIVE int tarlina_focus_row()
{
    return TheGame().focus.cell().row;
}

// What the board's keys do, for the board's accessible description.
EMSCRIPTEN_KEEPALIVE const char* tarlina_keys_help()
{
    static const std::string help(kBoardKeysHelp);
    return help.c_str();
}

// The cell's name for screen readers; the text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* tarlina_cell_name(int column, int row)
{
    static std::string name;
    name = IsCell(column, row) ? CellName(TheGame().engine.board(), {column, row}) : std::string();
    return name.c_str();
}

// What the page mirrors after each call.
EMSCRIPTEN_KEEPALIVE unsigned tarlina_board_version()
{
    return TheGame().controls.boardVersion();
}
EMSCRIPTEN_KEEPALIVE unsigned tarlina_list_clears()
{
    return TheGame().controls.listClears();
}
EMSCRIPTEN_KEEPALIVE int tarlina_list_count()
{
    return TheGame().controls.ListCount();
}
EMSCRIPTEN_KEEPALIVE const char* tarlina_list_line(int index)
{
    return TheGame().controls.listLine(index).c_str();
}
EMSCRIPTEN_KEEPALIVE int tarlina_timer_enabled()
{
    return TheGame().controls.TimerEnabled();
}
EMSCRIPTEN_KEEPALIVE unsigned tarlina_timer_starts()
{
    return TheGame().controls.timerStarts();
}
EMSCRIPTEN_KEEPALIVE int tarlina_next_enabled()
{
    return TheGame().controls.NextEnabled();
}
EMSCRIPTEN_KEEPALIVE int tarlina_non_stop_checked()
{
    return TheGame().controls.NonStopChecked();
}

// The two cells whose cards made the meaning on list line `line`, packed as
// placed column, placed row, neighbour column, neighbour row in four bits
// each from the lowest; -1 for a line that lists no match.
EMSCRIPTEN_KEEPALIVE int tarlina_match_cells(int line)
{
    const auto match = TheGame().engine.MatchOnLine(line);
    if (!match)
        return -1;
    return match->placed.column | match->placed.row << 4 | match->neighbour.column << 8 | match->neighbour.row << 12;
}

// The About window.
EMSCRIPTEN_KEEPALIVE const char* tarlina_about_line(int index)
{
    return AboutLine(index).c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tarlina_site_address()
{
    return SiteAddress().c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tarlina_site_caption()
{
    return SiteCaption().c_str();
}
// Whether the link may open the address: an http or https address only.
EMSCRIPTEN_KEEPALIVE int tarlina_site_opens()
{
    return IsWebAddress(SiteAddress());
}

} // extern "C"
