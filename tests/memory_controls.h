// SPDX-License-Identifier: MIT
// The engine's controls in plain memory: a board picture and a strip
// picture as pixel buffers, the list as strings, and the flags. Lets the
// engine run, and be checked, without any window.
#pragma once

#include "board.h"
#include "controls.h"

#include <string>
#include <vector>

namespace tarlina::test {

// Stands in for the window: the engine's calls arrive as overrides that either write plain public
// fields or append to logs, and tests then read those fields directly. Drawing goes through pixel
// views onto the two buffers, so the engine reads the strip and writes the board in place. The
// strip is all zeros until it is filled, which the engine fixture does before anything is dealt.
inline constexpr Pixel kBoardBackground = 0xFFF0F0F0u;

class MemoryControls : public Controls {
public:
    MemoryControls()
        : board(kBoardWidth * kBoardHeight, kBoardBackground)
        , strip(kStripWidth * kStripHeight, 0)
    {
    }

    std::vector<Pixel> board;
    std::vector<Pixel> strip;
    std::vector<std::string> list;
    // Plain flags with no clock behind them: a test deals each card itself, and may set timer
    // directly without raising timerSets.
    bool timer = false, next = false, nonStop = true;
    int pixelRuns = 0, listClears = 0, timerSets = 0, timerIntervalMs = 0;
    Cell frameCell{0, 0};
    bool frameShown = false;
    std::vector<Cell> outlined;
    std::vector<FocusTarget> focusMoves;
    int aboutShown = 0, exits = 0, helpShown = 0;
    std::vector<std::string> opened, spoken;
    struct Changed {
        int x, y, w, h;
        bool operator==(const Changed&) const = default;
    };
    std::vector<Changed> changed; // every rectangle reported, in order
    std::vector<int> zooms; // every zoom pushed, in order

    // Leaves pixelRuns and changed alone, so those record only reported rectangles.
    void ClearBoard() override { std::fill(board.begin(), board.end(), kBoardBackground); }
    // The last value is the row stride in pixels; it equals the width because rows are packed
    // without padding.
    ConstPixelView StripPixels() const override { return {strip.data(), kStripWidth, kStripHeight, kStripWidth}; }
    PixelView BoardPixels() override { return {board.data(), kBoardWidth, kBoardHeight, kBoardWidth}; }
    void BoardPixelsChanged(int x, int y, int w, int h) override
    {
        ++pixelRuns;
        changed.push_back({x, y, w, h});
    }
    // Copies the text, since a string_view need not outlive the call.
    void ListAppend(std::string_view line) override { list.emplace_back(line); }
    void ListClear() override
    {
        list.clear();
        ++listClears;
    }
    void SetTimerEnabled(bool on, int intervalMs) override
    {
        // The interval is stored even when the timer is switched off, and timerSets counts
        // repeated calls that change nothing.
        timer = on;
        timerIntervalMs = intervalMs;
        ++timerSets;
    }
    void SetNextEnabled(bool on) override { next = on; }
    void SetNonStopChecked(bool on) override { nonStop = on; }
    void ShowFocusFrame(Cell cell, bool shown) override
    {
        // The cell is recorded even when the frame is being hidden.
        frameCell = cell;
        frameShown = shown;
    }
    void ShowOutline(const std::vector<Cell>& cells) override { outlined = cells; }
    void MoveFocus(FocusTarget target) override { focusMoves.push_back(target); }
    void ShowAbout() override { ++aboutShown; }
    void OpenWebAddress(std::string_view address) override { opened.emplace_back(address); }
    void Exit() override { ++exits; }
    void ShowHelp() override { ++helpShown; }
    void Announce(std::string_view text) override { spoken.emplace_back(text); }
    void SetZoom(int zoom) override { zooms.push_back(zoom); }

    // Row-major lookup: (3, 2) reads index 2 * kBoardWidth + 3. There is no range check, so x and
    // y must lie on the board.
    Pixel boardAt(int x, int y) const { return board[static_cast<std::size_t>(y * kBoardWidth + x)]; }
};

} // namespace tarlina::test
