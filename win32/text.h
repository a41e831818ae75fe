// SPDX-License-Identifier: MIT
// The engine speaks UTF-8; Windows' "W" calls speak UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace tarlina {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace tarlina
