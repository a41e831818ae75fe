// SPDX-License-Identifier: MIT
// The program's command line, read by the engine's rule (start_options.h).
// Windows gives a GUI program no console, so what the command line
// answers (a refusal, --help, --version) shows in a message box.
#pragma once

#include "start_options.h"

namespace tarlina {

// Reads the process's own command line.
StartOptions ReadCommandLine();

// Shows what a refused command line, --help or --version answers, in a
// message box, and returns the program's exit status: 2 for a refusal, 0
// for the others.
int ShowAnswer(const StartOptions& options);

} // namespace tarlina
