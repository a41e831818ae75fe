// SPDX-License-Identifier: MIT
// For the start-up benchmark: when TARLINA_FIRST_FRAME holds the time the
// program was started (steady clock, nanoseconds), the program prints how
// long it took until the watched widget painted its first finished frame,
// and quits. Without the variable nothing is installed.
#pragma once

#include <functional>

class QWidget;

namespace tarlina {

// ready tells whether a paint of the widget shows the finished picture;
// the first such paint is the one reported.
void InstallFirstFrameProbe(QWidget* widget, std::function<bool()> ready = {});

} // namespace tarlina
