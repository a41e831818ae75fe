// SPDX-License-Identifier: MIT
// How often the cards fall in a spread without a stop, in words, from the
// deal interval (kMainWindow.dealIntervalMs): what the help says, so the
// number is written only in the window's table.
#pragma once

#include <string>

namespace tarlina {

// "по одной в полсекунды" for 500 ms, "по одной в секунду" for 1000,
// "по одной в 2 секунды", "по одной в 0,4 секунды"; empty for none.
std::string DealPace(int intervalMs);

// A length of time in seconds, with as many decimals as it needs and the
// given decimal point: 400 ms is "0,4" in Russian, "0.4" in English.
std::string Seconds(int ms, char point);

} // namespace tarlina
