// SPDX-License-Identifier: MIT
// Opens a web address in the user's default browser.
#pragma once

#include <windows.h>

#include <string_view>

namespace tarlina {

// Hands the address to the shell's "open" verb, owned by owner, with the
// program's own folder as the working folder. The game checks that it is
// a web address before it asks; the shell's answer is not examined.
void OpenURL(HWND owner, std::string_view address);

} // namespace tarlina
