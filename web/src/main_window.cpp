// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "spoken_forms.h"

#include <emscripten.h>

#include <vector>

namespace tarlina {
namespace {

// The page's side of each push: the one function of the page's modules
// that does the work, the engine module's `pushes` once the main window
// has set up (web/site/main_window.js, `controls`; until then
// web/site/startup.js keeps every push but the board's). Texts go over as
// UTF-8 with their length, as a string_view has no terminator; the
// outline's cells as one array of column, row pairs.
// clang-format off
EM_JS(void, PageBoardChanged, (), { Module.pushes.boardChanged(); });
EM_JS(void, PageListAppend, (const char* text, int length, const char* spoken, int spokenLength), {
    Module.pushes.listAppend(UTF8ToString(text, length), UTF8ToString(spoken, spokenLength));
});
EM_JS(void, PageListClear, (), { Module.pushes.listClear(); });
EM_JS(void, PageTimer, (int intervalMs), { Module.pushes.setTimer(intervalMs); });
EM_JS(void, PageNext, (int on), { Module.pushes.setNextEnabled(on !== 0); });
EM_JS(void, PageNonStop, (int on), { Module.pushes.setNonStopChecked(on !== 0); });
EM_JS(void, PageFocusFrame, (int column, int row, int shown), { Module.pushes.showFocusFrame(column, row, shown !== 0); });
EM_JS(void, PageOutline, (const int* pairs, int count), { Module.pushes.showOutline(Array.from(HEAP32.subarray(pairs >> 2, (pairs >> 2) + 2 * count))); });
EM_JS(void, PageMoveFocus, (int target), { Module.pushes.moveFocus(target); });
EM_JS(void, PageShowAbout, (), { Module.pushes.showAbout(); });
EM_JS(void, PageShowHelp, (), { Module.pushes.showHelp(); });
EM_JS(void, PageOpen, (const char* text, int length), { Module.pushes.openWebAddress(UTF8ToString(text, length)); });
EM_JS(void, PageExit, (), { Module.pushes.exitGame(); });
EM_JS(void, PageAnnounce, (const char* text, int length), { Module.pushes.announce(UTF8ToString(text, length)); });
// clang-format on

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

WebControls::WebControls() = default;

void WebControls::ClearBoard()
{
    // The pixels are written before the page is told, so it never hears of a change that is not
    // yet in memory.
    FillPixels(BoardPixels(), kBoardBackground);
    PageBoardChanged();
}

PixelView WebControls::BoardPixels()
{
    // A view of board_ itself, not a copy: writing through it changes the memory the page shows,
    // but sends no notice. BoardPixelsChanged does that.
    return {board_.data(), kBoardWidth, kBoardHeight, kBoardWidth};
}

void WebControls::BoardPixelsChanged(int, int, int, int)
{
    // The rectangle is dropped: the page is only told that the board changed, not where.
    PageBoardChanged();
}

void WebControls::ListAppend(std::string_view line)
{
    // The line as said, for its accessible name: "КОРОНА, успех".
    const std::string spoken = SpokenText(line);
    PageListAppend(line.data(), Length(line), spoken.data(), Length(spoken));
}

void WebControls::ListClear()
{
    PageListClear();
}

void WebControls::SetTimerEnabled(bool on, int intervalMs)
{
    PageTimer(on ? intervalMs : 0);
}

void WebControls::SetNextEnabled(bool on)
{
    PageNext(on);
}

void WebControls::SetNonStopChecked(bool on)
{
    PageNonStop(on);
}

void WebControls::ShowFocusFrame(Cell cell, bool shown)
{
    PageFocusFrame(cell.column, cell.row, shown);
}

void WebControls::ShowOutline(const std::vector<Cell>& cells)
{
    std::vector<int> pairs;
    pairs.reserve(2 * cells.size());
    for (const Cell& cell : cells) {
        pairs.push_back(cell.column);
        pairs.push_back(cell.row);
    }
    PageOutline(pairs.data(), static_cast<int>(cells.size()));
}

void WebControls::MoveFocus(FocusTarget target)
{
    // The page gets the enum's number; page_forms.cpp writes the same numbers into the focus table
    // of tables.js, so both sides take them from one enum.
    PageMoveFocus(static_cast<int>(target));
}

void WebControls::ShowAbout()
{
    PageShowAbout();
}

void WebControls::ShowHelp()
{
    PageShowHelp();
}

void WebControls::OpenWebAddress(std::string_view address)
{
    PageOpen(address.data(), Length(address));
}

void WebControls::Exit()
{
    PageExit();
}

void WebControls::Announce(std::string_view text)
{
    PageAnnounce(text.data(), Length(text));
}

} // namespace tarlina
