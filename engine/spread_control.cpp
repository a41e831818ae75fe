// SPDX-License-Identifier: MIT
#include "spread_control.h"

namespace tarlina {

void SpreadControl::MenuLevelClick(int index)
{
    if (index < 0 || index > 2)
        return;
    // Both go off first, so a spread still running is halted before the list and board are
    // emptied; the branch below then enables exactly one of them.
    ui_.SetTimerEnabled(false);
    ui_.SetNextEnabled(false);
    ui_.ListClear();
    ui_.ListAppend(ui_.LevelCaption(index));
    engine_.ResetBoard();
    if (ui_.NonStopChecked()) {
        ui_.SetTimerEnabled(true); // the first card falls at the first tick
    } else {
        ui_.SetNextEnabled(true);
        engine_.DealNextCard();
        engine_.DealNextCard();
    }
}

void SpreadControl::MenuNonStopClick()
{
    ui_.SetNonStopChecked(!ui_.NonStopChecked());
    // A running spread swaps its timer for the button, or back. With neither enabled only the mark
    // changes, and the next MenuLevelClick reads it.
    if (ui_.TimerEnabled()) {
        ui_.SetTimerEnabled(false);
        ui_.SetNextEnabled(true);
    } else if (ui_.NextEnabled()) {
        ui_.SetTimerEnabled(true);
        ui_.SetNextEnabled(false);
    }
}

void SpreadControl::Timer1Tick()
{
    engine_.DealNextCard();
}

void SpreadControl::Command1Click()
{
    engine_.DealNextCard();
}

} // namespace tarlina
