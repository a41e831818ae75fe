// SPDX-License-Identifier: MIT
// The window's controls as the engine sees them. The engine reaches the
// screen through this interface only: the main window implements it with its
// widgets, the engine tests with plain memory.
#pragma once

#include "pixels.h"

#include <string>
#include <string_view>

namespace tarlina {

class Controls {
public:
    virtual ~Controls() = default;

    // The board surface pPole and the hidden card strip pRisunok.
    virtual void ClearBoard() = 0;
    virtual void BlockCopy(int sx, int sy, int w, int h, int dx, int dy) = 0;
    virtual ConstPixelView StripPixels() const = 0;
    virtual PixelView BoardPixels() = 0;
    // Called once after a run of single-pixel writes into BoardPixels().
    virtual void BoardPixelsChanged(int x, int y, int w, int h) = 0;

    // The interpretation list List1.
    virtual void ListAppend(std::string_view line) = 0;
    virtual void ListClear() = 0;
    virtual int ListCount() const = 0;

    // The deal timer Timer1 and the Next button Command1.
    virtual bool TimerEnabled() const = 0;
    virtual void SetTimerEnabled(bool on) = 0;
    virtual bool NextEnabled() const = 0;
    virtual void SetNextEnabled(bool on) = 0;

    // The mode item MenuNonStop and the question items MenuLevel(0..2).
    virtual bool NonStopChecked() const = 0;
    virtual void SetNonStopChecked(bool on) = 0;
    virtual std::string LevelCaption(int index) const = 0;
};

} // namespace tarlina
