// SPDX-License-Identifier: MIT
// The page's controls as the engine sees them. The board and the strip are
// plain pixel memory inside the WebAssembly heap, stored as R, G, B, A bytes,
// the order canvas ImageData uses, so the page shows the board with one
// putImageData and the engine only ever copies pixels. Everything else
// (list, timer, button, mode mark) is state the page script reads after
// each call and mirrors into the document.
#pragma once

#include "board.h"
#include "controls.h"

#include <array>
#include <string>
#include <vector>

namespace tarlina {

// The control-face colour the board is cleared to: (240, 240, 240), opaque,
// as the R, G, B, A bytes of one pixel read as a little-endian word.
inline constexpr Pixel kBoardBackground = 0xFFF0F0F0u;

class WebControls final : public Controls {
public:
    // The pixel memory is not filled here: the one WebControls lives in
    // static storage, which starts zeroed, the page writes the whole strip
    // and the engine clears the board before it draws, so start-up spends
    // no time filling a megabyte that is overwritten anyway.
    WebControls();

    // Pixel memory the page reads and writes: 403 x 324 and 1600 x 80
    // pixels, four bytes each.
    Pixel* boardBits() { return board_.data(); }
    Pixel* stripBits() { return strip_.data(); }
    // Turns the strip as a browser's image decoder may hand it over (B, G,
    // R or R, G, B, with the fourth byte left unspecified) into opaque
    // R, G, B, A: swaps the first and third byte of every pixel when
    // `fromBgr`, and sets every alpha byte, as the strip has no transparency.
    void MakeStripRgba(bool fromBgr);

    // Bumped on every change the page has to mirror.
    unsigned boardVersion() const { return boardVersion_; }
    unsigned listClears() const { return listClears_; }
    unsigned timerStarts() const { return timerStarts_; }
    const std::string& listLine(int index) const;

    void ClearBoard() override;
    void BlockCopy(int sx, int sy, int w, int h, int dx, int dy) override;
    ConstPixelView StripPixels() const override;
    PixelView BoardPixels() override;
    void BoardPixelsChanged(int x, int y, int w, int h) override;
    void ListAppend(std::string_view line) override;
    void ListClear() override;
    int ListCount() const override;
    bool TimerEnabled() const override { return timer_; }
    void SetTimerEnabled(bool on) override;
    bool NextEnabled() const override { return next_; }
    void SetNextEnabled(bool on) override { next_ = on; }
    bool NonStopChecked() const override { return nonStop_; }
    void SetNonStopChecked(bool on) override { nonStop_ = on; }
    std::string LevelCaption(int index) const override;

private:
    std::array<Pixel, std::size_t(kBoardWidth) * kBoardHeight> board_;
    std::array<Pixel, std::size_t(kStripWidth) * kStripHeight> strip_;
    std::vector<std::string> list_;
    bool timer_ = false;
    bool next_ = false; // "Дальше" is disabled at start
    bool nonStop_ = true; // "Без остановки" carries its mark at start
    unsigned boardVersion_ = 0;
    unsigned listClears_ = 0;
    unsigned timerStarts_ = 0;
};

} // namespace tarlina
