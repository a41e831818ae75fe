// SPDX-License-Identifier: MIT
#include "menus.h"

#include "text.h"

namespace tarlina {

// Translates between the game's menu table and Windows menus in both directions. BuildMenuBar
// numbers each item with MenuCommandId, and this function subtracts the same base to find the item
// again, so the two must keep the same offset. A number with no table entry, or one that lands on
// a separator, gives kNoItem.
ItemId ItemForMenuId(int id)
{
    const MenuItem* item = ItemById(id - kMenuCommandBase);
    return item && !item->separator() ? IdOf(*item) : kNoItem;
}

std::wstring MenuCaption(std::string_view caption, std::string_view letter, Shortcut shortcut)
{
    const int at = LetterOffset(caption, letter);
    std::string marked;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        // The letter's mark goes in before the doubling test, so caption "A&B" with letter "B" at
        // offset 2 becomes "A&&&B": a literal ampersand, then an underlined B.
        if (static_cast<int>(k) == at)
            marked += '&';
        if (caption[k] == '&')
            marked += '&';
        marked += caption[k];
    }
    const std::string keys = ShortcutText(shortcut);
    if (!keys.empty())
        marked += "\t" + keys;
    return Widen(marked);
}

HMENU BuildMenuBar()
{
    HMENU bar = CreateMenu();
    for (const Menu& menu : Menus()) {
        HMENU popup = CreatePopupMenu();
        for (const MenuItem& item : menu.items) {
            if (item.separator()) {
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            const std::wstring text = MenuCaption(item.caption, item.letter, item.shortcut);
            const UINT flags = MF_STRING | (item.checkable && item.checkedAtStart ? MF_CHECKED : MF_UNCHECKED);
            AppendMenuW(popup, flags, static_cast<UINT_PTR>(MenuCommandId(IdOf(item))), text.c_str());
        }
        const std::wstring text = MenuCaption(menu.caption, menu.letter);
        // Once appended, the popup belongs to the bar and is destroyed along with it.
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text.c_str());
    }
    return bar;
}

} // namespace tarlina
