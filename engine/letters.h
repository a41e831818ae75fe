// SPDX-License-Identifier: MIT
// One letter's case, Latin or Russian, in UTF-8: how a menu letter is
// matched whatever case it is typed in, and how a key's cap shows it.
#pragma once

#include <string>
#include <string_view>

namespace tarlina {

// The letter in lower or upper case; any other text as it is.
std::string LowerLetter(std::string_view letter);
std::string UpperLetter(std::string_view letter);

} // namespace tarlina
