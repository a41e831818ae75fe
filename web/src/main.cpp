// SPDX-License-Identifier: MIT
// The C functions the page script calls: each one forwards an event of the
// page to the game, which pushes its changes back through WebControls while
// the call runs. Every argument is checked, so no call from the page can
// break the board.
#include "board_keys.h"
#include "cell_names.h"
#include "forms.h"
#include "game.h"
#include "key_table.h"
#include "main_window.h"
#include "marks.h"
#include "random.h"
#include "speech.h"
#include "start_options.h"

#include <emscripten.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace tarlina {
namespace {

// The page's address after the '?', whole, as UTF-8.
// clang-format off
EM_JS(int, PageQueryBytes, (), {
    return lengthBytesUTF8(location.search.substring(1));
});
EM_JS(void, PageQuery, (char* buffer, int size), {
    stringToUTF8(location.search.substring(1), buffer, size);
});
// A refusal of the address, said on the page: a line the player reads,
// an alert a screen reader speaks as it appears. Hidden while it has
// nothing to say, so a reader going through the loading page finds no
// empty alert to name.
EM_JS(void, SayOnPage, (const char* text, int length), {
    const notice = document.getElementById("notice");
    if (!notice) return;
    notice.textContent = UTF8ToString(text, length);
    notice.hidden = false;
});
// clang-format on

std::string AddressQuery()
{
    const int bytes = PageQueryBytes();
    if (bytes <= 0)
        return {};
    std::string query(static_cast<std::size_t>(bytes) + 1, '\0'); // room for the terminator
    PageQuery(query.data(), bytes + 1);
    query.resize(static_cast<std::size_t>(bytes));
    return query;
}

struct Page {
    WebControls controls;
    ClockRandom clock;
    std::optional<SeededRandom> seeded;
    std::optional<Game> game;
};

Page& ThePage()
{
    static Page page;
    return page;
}

// The game, once started; nothing reaches it before.
Game* TheGame()
{
    auto& game = ThePage().game;
    return game ? &*game : nullptr;
}

bool IsCell(int column, int row)
{
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

// A UTF-8 encoding of a code point, for the menus' letters.
std::string Utf8(int point)
{
    std::string out;
    if (point <= 0 || point > 0x10FFFF)
        return out;
    const auto byte = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    const auto p = static_cast<unsigned>(point);
    if (p < 0x80) {
        byte(p);
    } else if (p < 0x800) {
        byte(0xC0 | p >> 6);
        byte(0x80 | (p & 0x3F));
    } else if (p < 0x10000) {
        byte(0xE0 | p >> 12);
        byte(0x80 | (p >> 6 & 0x3F));
        byte(0x80 | (p & 0x3F));
    } else {
        byte(0xF0 | p >> 18);
        byte(0x80 | (p >> 12 & 0x3F));
        byte(0x80 | (p >> 6 & 0x3F));
        byte(0x80 | (p & 0x3F));
    }
    return out;
}

} // namespace
} // namespace tarlina

using namespace tarlina;

extern "C" {

// The board's pixel memory the page shows.
EMSCRIPTEN_KEEPALIVE Pixel* tarlina_board()
{
    return ThePage().controls.boardBits();
}

// Start-up: the game made, with the clock's deals or those of ?seed=N,
// and the deck laid out in card order. An address the game refuses is
// said on the page, and the cards are dealt from the clock.
EMSCRIPTEN_KEEPALIVE void tarlina_start()
{
    Page& page = ThePage();
    if (page.game)
        return;
    const StartOptions options = ReadPageQuery(AddressQuery());
    if (const std::string notice = PageNotice(options); !notice.empty())
        SayOnPage(notice.data(), static_cast<int>(notice.size()));
    if (options.seed) {
        page.seeded.emplace(*options.seed);
        page.game.emplace(page.controls, *page.seeded);
    } else {
        page.game.emplace(page.controls, page.clock);
    }
    page.game->Start();
}

// A menu item chosen (its id), a tick of the deal timer, "Дальше".
EMSCRIPTEN_KEEPALIVE void tarlina_menu(int item)
{
    if (Game* game = TheGame())
        game->MenuCommand(item);
}
EMSCRIPTEN_KEEPALIVE void tarlina_timer_tick()
{
    if (Game* game = TheGame())
        game->Timer1Tick();
}
EMSCRIPTEN_KEEPALIVE void tarlina_next_click()
{
    if (Game* game = TheGame())
        game->Command1Click();
}

// A pointer over the board, in board pixels, with the page's time in ms.
EMSCRIPTEN_KEEPALIVE void tarlina_pointer_down(int pointer, int button, double x, double y, double time)
{
    if (Game* game = TheGame())
        game->PointerDown(pointer, button, x, y, time);
}
EMSCRIPTEN_KEEPALIVE void tarlina_pointer_held(int pointer, double time)
{
    if (Game* game = TheGame())
        game->PointerHeld(pointer, time);
}
EMSCRIPTEN_KEEPALIVE void tarlina_pointer_up(int pointer, int button, double x, double y, double time)
{
    if (Game* game = TheGame())
        game->PointerUp(pointer, button, x, y, time);
}
EMSCRIPTEN_KEEPALIVE void tarlina_pointer_cancel(int pointer)
{
    if (Game* game = TheGame())
        game->PointerCancel(pointer);
}

// A key (a Key's number) with the modifier bits; 1 when the game used it.
EMSCRIPTEN_KEEPALIVE int tarlina_key(int key, int modifiers)
{
    Game* game = TheGame();
    if (!game || key <= static_cast<int>(Key::None) || key > static_cast<int>(Key::Last))
        return 0;
    return game->KeyPress(static_cast<Key>(key), static_cast<unsigned>(modifiers));
}

// The keyboard focus moved (a FocusTarget's number), by Tab or otherwise.
EMSCRIPTEN_KEEPALIVE void tarlina_focus(int target, int by_keyboard)
{
    Game* game = TheGame();
    if (!game || target < static_cast<int>(FocusTarget::Other) || target > static_cast<int>(FocusTarget::Next))
        return;
    game->FocusChanged(static_cast<FocusTarget>(target), by_keyboard != 0);
}

// A list line selected, -1 for none.
EMSCRIPTEN_KEEPALIVE void tarlina_list_select(int line)
{
    if (Game* game = TheGame())
        game->ListSelect(line);
}

// The About window's link.
EMSCRIPTEN_KEEPALIVE void tarlina_open_site()
{
    if (Game* game = TheGame())
        game->OpenSite();
}

// A key for the menu bar (menu `open` open, or -1), with the character it
// types (a code point, 0 for none): what MenuBarKey says, as its kind
// shifted by 16 with the menu or the item in the low 16 bits; 0 for none.
EMSCRIPTEN_KEEPALIVE int tarlina_menu_key(int open, int key, int modifiers, int letter)
{
    if (key < static_cast<int>(Key::None) || key > static_cast<int>(Key::Last))
        key = static_cast<int>(Key::None);
    const MenuStep step = MenuBarKey(open, {static_cast<Key>(key), static_cast<unsigned>(modifiers)}, Utf8(letter));
    const int value = step.kind == MenuStep::Kind::Pick ? step.item : step.menu;
    return step.kind == MenuStep::Kind::None ? 0 : static_cast<int>(step.kind) << 16 | (value & 0xFFFF);
}

// The cell's name for screen readers; the text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* tarlina_cell_name(int column, int row)
{
    static std::string name;
    Game* game = TheGame();
    name = game && IsCell(column, row) ? CellName(game->board(), {column, row}) : std::string();
    return name.c_str();
}

// The two cells of the meaning on list line `line`, as column, row,
// column, row; all -1 for a line that lists no meaning. The memory lives
// until the next call.
EMSCRIPTEN_KEEPALIVE const int* tarlina_line_cells(int line)
{
    static std::array<int, 4> out;
    out.fill(-1);
    Game* game = TheGame();
    if (const std::optional<ListedMatch> match = game ? game->engine().MatchOnLine(line) : std::nullopt)
        out = {match->placed.column, match->placed.row, match->neighbour.column, match->neighbour.row};
    return out.data();
}

// The two cells of the meaning on list line `line` in words ("ряд 1,
// столбцы 2 и 3"); empty for a line that lists no meaning. The text lives
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* tarlina_line_description(int line)
{
    static std::string out;
    out.clear();
    Game* game = TheGame();
    if (const std::optional<ListedMatch> match = game ? game->engine().MatchOnLine(line) : std::nullopt)
        out = MatchCellsPhrase(match->placed, match->neighbour);
    return out.c_str();
}

// The bands of a mark on a cell at `scale` device pixels per board pixel
// (0: the focus frame, 1: a matched card's outline), as a count followed
// by x, y, width, height, red, green, blue for each band; the memory lives
// until the next call.
EMSCRIPTEN_KEEPALIVE const int* tarlina_mark_bands(int kind, int column, int row, double scale)
{
    static std::array<int, 1 + 7 * 16> out;
    out.fill(0);
    const std::vector<Ring> rings = kind == 0 ? FocusFrame({column, row}, scale) : MatchOutline({column, row}, scale);
    int count = 0;
    for (const Ring& ring : rings)
        for (const Rect& band : RingBands(ring)) {
            if (count == 16)
                break;
            int* at = &out[static_cast<std::size_t>(1 + 7 * count++)];
            at[0] = band.x, at[1] = band.y, at[2] = band.width, at[3] = band.height;
            at[4] = ring.colour.red, at[5] = ring.colour.green, at[6] = ring.colour.blue;
        }
    out[0] = count;
    return out.data();
}

} // extern "C"
