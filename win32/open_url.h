// SPDX-License-Identifier: MIT
// Opens a web address in the user's default browser.
#pragma once

#include <windows.h>

#include <string_view>

namespace tarlina {

// Hands an http or https address to the shell's "open" verb, owned by
// owner, with the program's own folder as the working folder; anything
// else is not handed over. The shell's answer is not examined. Returns
// whether the address was handed over.
bool OpenURL(HWND owner, std::string_view address);

} // namespace tarlina
