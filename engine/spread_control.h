// SPDX-License-Identifier: MIT
// Spread control: the handlers of the question items, the mode item, the
// deal timer and the Next button. A spread's whole state is the board plus
// which of the timer and the button is enabled: one of them while a spread
// runs, neither once it is over.
#pragma once

#include "controls.h"
#include "spread_engine.h"

namespace tarlina {

class SpreadControl {
public:
    SpreadControl(SpreadEngine& engine, Controls& controls)
        : engine_(engine)
        , ui_(controls)
    {
    }

    void MenuLevelClick(int index); // a question: starts a new spread
    void MenuNonStopClick(); // toggles the mode, also mid-spread
    void Timer1Tick();
    void Command1Click();

private:
    SpreadEngine& engine_;
    Controls& ui_;
};

} // namespace tarlina
