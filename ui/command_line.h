// SPDX-License-Identifier: MIT
// The command line, read by the engine's rule before any window exists:
// --help and --version print and stop, a refused command line stops with
// the engine's sentence and status 2, and a machine without a graphical
// display gets a message instead of a crash.
#pragma once

#include <cstdint>
#include <optional>

namespace tarlina {

// The exit status when the program should stop here; nothing when the game
// should start. Qt's own options (-platform, -display, -style, -session, ...)
// are accepted and left for QApplication. --seed N puts N into `seed`, when
// given, for the game to deal from instead of the clock.
std::optional<int> HandleCommandLine(int argc, char** argv, std::optional<std::uint64_t>* seed = nullptr);

} // namespace tarlina
