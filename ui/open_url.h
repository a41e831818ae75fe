// SPDX-License-Identifier: MIT
// Opens a web address in the user's default browser.
#pragma once

#include <QString>

namespace tarlina {

// Hands an http or https address to the desktop's browser; anything else,
// and any failure to open, is silently ignored. Returns whether the
// address was handed over.
bool OpenURL(const QString& address);

} // namespace tarlina
