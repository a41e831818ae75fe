// SPDX-License-Identifier: MIT
// What the game asks of a window. The game owns every piece of state and
// pushes each change out through this interface; it never reads anything
// back. An edition implements it with its own widgets, the tests with
// plain memory.
#pragma once

#include "board.h"
#include "pixels.h"

#include <string_view>
#include <vector>

namespace tarlina {

// Where the keyboard focus is in the main window, as far as the game cares.
enum class FocusTarget { Other, Board, List, Next };

class Controls {
public:
    virtual ~Controls() = default;

    // The board surface pPole and the hidden card strip pRisunok. The game
    // draws into BoardPixels() itself (a card copied from the strip, or
    // turned pixel by pixel) and then says which rectangle changed.
    virtual void ClearBoard() = 0;
    virtual ConstPixelView StripPixels() const = 0;
    virtual PixelView BoardPixels() = 0;
    virtual void BoardPixelsChanged(int x, int y, int w, int h) = 0;

    // The interpretation list List1: a line added at the end, or all gone
    // (with any selection in it).
    virtual void ListAppend(std::string_view line) = 0;
    virtual void ListClear() = 0;

    // The deal timer Timer1 (started, it ticks every intervalMs, the first
    // tick a full interval from now; stopped, intervalMs is 0), the Next
    // button Command1 and the check mark of MenuNonStop. Each is called
    // only when the state changes.
    virtual void SetTimerEnabled(bool on, int intervalMs) = 0;
    virtual void SetNextEnabled(bool on) = 0;
    virtual void SetNonStopChecked(bool on) = 0;

    // The marks over the board (see marks.h): the focus frame on `cell`,
    // shown or not, and the outlined cards (none clears the outline).
    virtual void ShowFocusFrame(Cell cell, bool shown) = 0;
    virtual void ShowOutline(const std::vector<Cell>& cells) = 0;

    // Moves the keyboard focus; the window reports the move back through
    // Game::FocusChanged as it does for any other.
    virtual void MoveFocus(FocusTarget target) = 0;

    // The About window, modal; the system's browser on an address the game
    // has checked; the end of the program.
    virtual void ShowAbout() = 0;
    virtual void OpenWebAddress(std::string_view address) = 0;
    virtual void Exit() = 0;

    // The short help (kHelp), modal like the About window.
    virtual void ShowHelp() = 0;

    // The window at `zoom` times the system's scale (zoom.h): its lengths,
    // its fonts and the board's pixels, each time the zoom changes. Only a
    // window that has told the game what fits (Game::ZoomFits) is told.
    virtual void SetZoom(int zoom) = 0;

    // Words a screen reader should say now, wherever the focus is.
    virtual void Announce(std::string_view text) = 0;
};

} // namespace tarlina
