// SPDX-License-Identifier: MIT
// The start-up benchmark's probe, built only into the benchmark's copies
// of the program (tarlina_probed.exe and the benchmark's reference
// windows): the program prints a line on its standard output at each step
// of its start-up, "step NAME MS" with the milliseconds since its process
// was created, "mapped" once its main window is shown, and "first-frame"
// once its finished first frame is painted, and then quits.
#pragma once

namespace tarlina {

// Reports a step of start-up.
void ReportStep(const char* name);

// Reports that the main window has been shown (once).
void ReportMapped();

// Reports the frame (once) and ends the message loop.
void ReportFirstFrame();

} // namespace tarlina
