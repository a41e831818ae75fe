// SPDX-License-Identifier: MIT
// The start-up benchmark's probe: with TARLINA_FIRST_FRAME set in the
// environment, the program prints "first-frame" on its standard output
// once its finished first frame is painted, and quits.
#pragma once

namespace tarlina {

bool FirstFrameWanted();
// Reports the frame (once) and ends the message loop.
void ReportFirstFrame();

} // namespace tarlina
