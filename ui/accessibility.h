// SPDX-License-Identifier: MIT
// The accessible interfaces this program adds to Qt's own: the board as a
// table, the notifications of listed lines, and the About window's painted
// texts and its link.
#pragma once

namespace tarlina {

// Installs the accessible factory; safe to call more than once.
void InstallAccessibility();

} // namespace tarlina
