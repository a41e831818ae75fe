// SPDX-License-Identifier: MIT
// The accessible interfaces this program adds to Qt's own: the board as a
// table, the notifications of listed lines, the About window's painted
// texts and its link, and the help's boxes as dialogs.
#pragma once

namespace tarlina {

// Installs the accessible factory; safe to call more than once.
void InstallAccessibility();

} // namespace tarlina
