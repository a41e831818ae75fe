// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "spoken_forms.h"

#include <emscripten.h>

namespace tarlina {
namespace {

// The page's side of each push (page.js, window.tarlinaPage). Texts go over
// as UTF-8 with their length, as a string_view has no terminator.
// clang-format off
EM_JS(void, PageBoardChanged, (), { tarlinaPage.boardChanged(); });
EM_JS(void, PageListAppend, (const char* text, int length, const char* spoken, int spokenLength), {
    tarlinaPage.listAppend(UTF8ToString(text, length), UTF8ToString(spoken, spokenLength));
});
EM_JS(void, PageListClear, (), { tarlinaPage.listClear(); });
EM_JS(void, PageTimer, (int intervalMs), { tarlinaPage.timer(intervalMs); });
EM_JS(void, PageNext, (int on), { tarlinaPage.next(on !== 0); });
EM_JS(void, PageNonStop, (int on), { tarlinaPage.nonStop(on !== 0); });
EM_JS(void, PageFocusFrame, (int column, int row, int shown), { tarlinaPage.focusFrame(column, row, shown !== 0); });
EM_JS(void, PageOutlineStart, (), { tarlinaPage.outlineStart(); });
EM_JS(void, PageOutlineCell, (int column, int row), { tarlinaPage.outlineCell(column, row); });
EM_JS(void, PageOutlineEnd, (), { tarlinaPage.outlineEnd(); });
EM_JS(void, PageMoveFocus, (int target), { tarlinaPage.moveFocus(target); });
EM_JS(void, PageShowAbout, (), { tarlinaPage.showAbout(); });
EM_JS(void, PageShowHelp, (), { tarlinaPage.showHelp(); });
EM_JS(void, PageOpen, (const char* text, int length), { tarlinaPage.open(UTF8ToString(text, length)); });
EM_JS(void, PageExit, (), { tarlinaPage.exit(); });
EM_JS(void, PageAnnounce, (const char* text, int length), { tarlinaPage.announce(UTF8ToString(text, length)); });
// clang-format on

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

WebControls::WebControls() = default;

void WebControls::ClearBoard()
{
    FillPixels(BoardPixels(), kBoardBackground);
    PageBoardChanged();
}

PixelView WebControls::BoardPixels()
{
    return {board_.data(), kBoardWidth, kBoardHeight, kBoardWidth};
}

void WebControls::BoardPixelsChanged(int, int, int, int)
{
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
    PageOutlineStart();
    for (const Cell& cell : cells)
        PageOutlineCell(cell.column, cell.row);
    PageOutlineEnd();
}

void WebControls::MoveFocus(FocusTarget target)
{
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
