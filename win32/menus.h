// SPDX-License-Identifier: MIT
// The menu bar built from the game's menu table: each caption with '&'
// before its letter, so Windows underlines it and picks the item by it,
// and the shortcut after a tab, as Windows shows it beside the item. The
// shortcuts themselves reach the game as keys, not as accelerators.
#pragma once

#include "forms.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace tarlina {

// The command number of a menu item, from its id in the table; none is
// IDOK or IDCANCEL.
inline constexpr int kMenuCommandBase = 100;
inline int MenuCommandId(ItemId item)
{
    return kMenuCommandBase + item;
}
// The menu item a WM_COMMAND number stands for, or kNoItem.
ItemId ItemForMenuId(int id);

// A caption with '&' before its letter (a '&' of its own doubled), and
// the shortcut's text after a tab when it has one.
std::wstring MenuCaption(std::string_view caption, std::string_view letter, Shortcut shortcut = {});

HMENU BuildMenuBar();

} // namespace tarlina
