// SPDX-License-Identifier: MIT
// The program's options: `--seed N` deals from N instead of the clock.
#pragma once

#include <cstdint>
#include <optional>

namespace tarlina {

struct Options {
    bool valid = true; // false: an unknown option, or a seed that is no number
    std::optional<std::uint64_t> seed;
};

// Reads the process's own command line.
Options ReadCommandLine();

} // namespace tarlina
