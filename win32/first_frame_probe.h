// SPDX-License-Identifier: MIT
// The start-up benchmark's probe, built only into the benchmark's copies
// of the program (tarlina_probed.exe, the bare window): the program prints
// "first-frame" on its standard output once its finished first frame is
// painted, and quits.
#pragma once

namespace tarlina {

// Reports the frame (once) and ends the message loop.
void ReportFirstFrame();

} // namespace tarlina
