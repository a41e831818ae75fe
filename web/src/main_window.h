// SPDX-License-Identifier: MIT
// The page's controls as the game sees them. The board and the strip are
// plain pixel memory inside the WebAssembly heap, stored as R, G, B, A bytes,
// the order canvas ImageData uses, so the page shows the board with one
// putImageData and the engine only ever copies pixels; the strip is part of
// the module's data (web_strip.cpp). Every other change
// is pushed into the page as it happens, each push into the one function
// of the page's modules that does its work (web/site/main_window.js).
#pragma once

#include "board.h"
#include "controls.h"

#include <array>

namespace tarlina {

// The control-face colour the board is cleared to: (240, 240, 240), opaque,
// as the R, G, B, A bytes of one pixel read as a little-endian word.
inline constexpr Pixel kBoardBackground = 0xFFF0F0F0u;

class WebControls final : public Controls {
public:
    // The board's pixels are not filled here: the one WebControls lives in
    // static storage, which starts zeroed, and the engine clears the board
    // before it draws, so start-up spends no time filling memory that is
    // overwritten anyway.
    WebControls();

    // The board's pixels the page reads: 403 x 324, four bytes each.
    Pixel* boardBits() { return board_.data(); }

    void ClearBoard() override;
    ConstPixelView StripPixels() const override;
    PixelView BoardPixels() override;
    void BoardPixelsChanged(int x, int y, int w, int h) override;
    void ListAppend(std::string_view line) override;
    void ListClear() override;
    void SetTimerEnabled(bool on, int intervalMs) override;
    void SetNextEnabled(bool on) override;
    void SetNonStopChecked(bool on) override;
    void ShowFocusFrame(Cell cell, bool shown) override;
    void ShowOutline(const std::vector<Cell>& cells) override;
    void MoveFocus(FocusTarget target) override;
    void ShowAbout() override;
    void ShowHelp() override;
    // Never called: the page tells the game no zoom, the browser zooms it.
    void SetZoom(int) override { }
    void OpenWebAddress(std::string_view address) override;
    void Exit() override;
    void Announce(std::string_view text) override;

private:
    std::array<Pixel, std::size_t(kBoardWidth) * kBoardHeight> board_;
};

} // namespace tarlina
