// SPDX-License-Identifier: MIT
// The windows' tables: every caption, letter, shortcut, size and position
// the editions build their windows from.
#include "forms.h"
#include "marks.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace tarlina;

// A row names a place, menu and index, and what has to stand there. The question is -1 except for
// the three Ask items. A separator row has an empty caption, letter and shortcut, with
// Command::None.
struct ItemCase {
    int menu;
    std::size_t index;
    const char* name;
    const char* caption;
    Command command;
    int question;
    const char* letter;
    const char* shortcut;
};

class MenuItems : public testing::TestWithParam<ItemCase> { };

TEST_P(MenuItems, AreInTheirPlaces)
{
    const ItemCase& t = GetParam();
    // The fatal ASSERT forms end the test before a wrong menu count or index could be used as a
    // subscript below.
    ASSERT_EQ(Menus().size(), 2u);
    const Menu& menu = Menus()[static_cast<std::size_t>(t.menu)];
    ASSERT_LT(t.index, menu.items.size());
    const MenuItem& item = menu.items[t.index];
    EXPECT_EQ(item.name, t.name);
    EXPECT_EQ(item.caption, t.caption);
    EXPECT_EQ(item.command, t.command);
    EXPECT_EQ(item.question, t.question);
    // Its id leads back to it, by number and by name.
    EXPECT_EQ(ItemById(IdOf(item)), &item);
    // Two items sharing a name could not both pass here, since one lookup gives one id. That is
    // why even the separators have names of their own, MenuSep and MenuSep2.
    EXPECT_EQ(ItemNamed(item.name), IdOf(item));
    EXPECT_EQ(item.letter, t.letter);
    EXPECT_EQ(ShortcutText(item.shortcut), t.shortcut);
    if (!item.separator()) {
        EXPECT_EQ(ItemForLetter(t.menu, item.letter), &item);
        // Three items carry Command::Ask and differ by their question, so a search by that command
        // can lead back to just one of them. The other commands here belong to one item each.
        if (item.command != Command::Ask) {
            EXPECT_EQ(ItemFor(item.command), &item);
        }
        // A negative offset means that the letter does not occur in the caption, which would leave
        // nothing to underline.
        EXPECT_GE(LetterOffset(item.caption, item.letter), 0);
    }
}

// The index counts separators too, so "Без остановки" is item 4 and not 3. Inserting an item
// shifts the rows after it.
INSTANTIATE_TEST_SUITE_P(Forms, MenuItems,
    testing::Values(ItemCase{0, 0, "MenuLevel0", "Что было?", Command::Ask, 0, "б", "Ctrl+1"},
        ItemCase{0, 1, "MenuLevel1", "Что есть?", Command::Ask, 1, "е", "Ctrl+2"},
        ItemCase{0, 2, "MenuLevel2", "Что будет?", Command::Ask, 2, "д", "Ctrl+3"},
        ItemCase{0, 3, "MenuSep", "", Command::None, -1, "", ""},
        ItemCase{0, 4, "MenuNonStop", "Без остановки", Command::NonStop, -1, "о", "Ctrl+T"},
        ItemCase{0, 5, "MenuSep2", "", Command::None, -1, "", ""},
        ItemCase{0, 6, "MenuExit", "Выход", Command::Exit, -1, "в", "Ctrl+Q"},
        ItemCase{1, 0, "HelpCalHelpl", "Вызов справки", Command::CallHelp, -1, "в", ""},
        ItemCase{1, 1, "HelpAbout", "О программе", Command::About, -1, "о", ""}));

TEST(Forms, TheMenuBar)
{
    EXPECT_EQ(Menus()[0].caption, "Меню");
    EXPECT_EQ(Menus()[1].caption, "Справка");
    EXPECT_EQ(Menus()[0].items.size(), 7u);
    EXPECT_EQ(Menus()[1].items.size(), 2u);
    EXPECT_TRUE(Menus()[0].items[4].checkable && Menus()[0].items[4].checkedAtStart);
    // The letter is matched without regard to case: a small "м" finds "Меню" and a capital "С"
    // finds "Справка". A letter of no menu gives -1.
    EXPECT_EQ(MenuForLetter("м"), 0);
    EXPECT_EQ(MenuForLetter("С"), 1);
    EXPECT_EQ(MenuForLetter("x"), -1);
    EXPECT_EQ(ItemForLetter(0, "Д"), &Menus()[0].items[2]);
    EXPECT_EQ(ItemForLetter(0, "ж"), nullptr);
    // Menu 2 is one past the last, and the answer is a null pointer, just as for an unused letter.
    EXPECT_EQ(ItemForLetter(2, "в"), nullptr);
    // The offset counts bytes of UTF-8, not characters: "Что бу" is six characters, but five
    // two-byte letters and a space make 11 bytes.
    EXPECT_EQ(LetterOffset("Что будет?", "д"), static_cast<int>(std::string_view("Что бу").size()));
    EXPECT_EQ(LetterOffset("О программе", "о"), 0);
    EXPECT_EQ(ItemById(kNoItem), nullptr);
    // The menus hold 7 + 2 = 9 items, so 9 must not be the id of any of them.
    EXPECT_EQ(ItemById(9), nullptr);
    EXPECT_EQ(ItemNamed("MenuNone"), kNoItem);
    for (const Menu& menu : Menus()) {
        // The set is made anew for each menu because letters need to differ only within one: "в"
        // serves both "Выход" and "Вызов справки".
        std::set<std::string_view> letters;
        for (const MenuItem& item : menu.items)
            if (!item.separator()) {
                EXPECT_TRUE(letters.insert(item.letter).second) << item.caption;
            }
    }
}

TEST(Forms, TheMainWindow)
{
    EXPECT_EQ(kMainWindow.title, "Пасьянс \"Тарлина\"");
    EXPECT_EQ(kMainWindow.clientWidth, 628);
    EXPECT_EQ(kMainWindow.clientHeight, 336);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ(kMainWindow.board, (Rect{4, 4, 403, 324}));
    EXPECT_EQ(kMainWindow.label, (Rect{412, 0, 193, 20}));
    EXPECT_EQ(kMainWindow.labelCaption, "Толкование символов:");
    EXPECT_EQ(kMainWindow.list, (Rect{412, 24, 213, 264}));
    EXPECT_EQ(kMainWindow.next, (Rect{416, 296, 89, 33}));
    EXPECT_EQ(kMainWindow.nextCaption, "Дальше");
    EXPECT_EQ(kMainWindow.dealIntervalMs, 500);
    EXPECT_EQ(kMainWindow.font.pixels, 16);
    EXPECT_TRUE(kMainWindow.font.bold);
    EXPECT_EQ(kMainWindow.listFont.pixels, 11);
}

TEST(Forms, TheAboutWindow)
{
    EXPECT_EQ(kAboutWindow.title, "О программе");
    EXPECT_EQ(kAboutWindow.clientWidth, 383);
    EXPECT_EQ(kAboutWindow.clientHeight, 208);
    EXPECT_EQ(kAboutWindow.background, (Colour{192, 192, 192}));
    EXPECT_EQ(kAboutWindow.textX, 112);
    const int rows[5] = {8, 32, 56, 88, 112};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(kAboutWindow.textRows[k], rows[k]);
    EXPECT_EQ(kAboutWindow.picture, (Rect{16, 8, 71, 126}));
    EXPECT_EQ(kAboutWindow.ok, (Rect{280, 160, 89, 33}));
    EXPECT_EQ(kAboutWindow.okCaption, "OK");
    EXPECT_EQ(kAboutWindow.link, (Rect{192, 112, 107, 20}));
    EXPECT_EQ(kAboutWindow.linkColour, (Colour{0, 0, 192}));
    EXPECT_EQ(kAboutWindow.separator[0].y1, 144);
    EXPECT_EQ(kAboutWindow.separator[1].colour, (Colour{255, 255, 255}));
    // The stripes follow one another without overlap: the first ends at 167 and the next begins at
    // 168, then 183 and 184.
    const int tops[3] = {152, 168, 184}, bottoms[3] = {167, 183, 198};
    const Colour colours[3] = {{255, 255, 255}, {0, 0, 255}, {255, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(kAboutWindow.flag[k].top, tops[k]);
        EXPECT_EQ(kAboutWindow.flag[k].bottom, bottoms[k]);
        EXPECT_EQ(kAboutWindow.flag[k].left, 16);
        EXPECT_EQ(kAboutWindow.flag[k].right, 96);
        EXPECT_EQ(kAboutWindow.flag[k].colour, colours[k]);
    }
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means "begins with". The text after the label is left unchecked.
    EXPECT_EQ(AboutLine(0).rfind("Автор  : ", 0), 0u);
    EXPECT_EQ(AboutLine(1), "Версия: 2.0");
    EXPECT_EQ(AboutLine(2), "Дата    : 8 июля 2008 год");
    EXPECT_EQ(AboutLine(3).rfind("E - mail :  ", 0), 0u);
    EXPECT_EQ(AboutLine(4), "Сайт    :");
    // The lines are numbered 0 to 4; a number on either side of that range gives an empty text.
    EXPECT_EQ(AboutLine(5), "");
    EXPECT_EQ(AboutLine(-1), "");
    EXPECT_EQ(SiteCaption().find("://"), std::string::npos);
}

TEST(Marks, SitInWholeDevicePixelsAtEveryScale)
{
    for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
        const std::vector<Ring> frame = FocusFrame({1, 2}, scale), outline = MatchOutline({1, 2}, scale);
        ASSERT_EQ(frame.size(), 3u);
        ASSERT_EQ(outline.size(), 3u);
        // Adding 0.5 before the cut rounds to the nearest whole pixel. At scale 1.5 the unit is
        // int(2.0) = 2, and column 1 starts at int(121.5 + 0.5) = 122.
        const int unit = static_cast<int>(scale + 0.5);
        EXPECT_EQ(frame[0].outer.x, static_cast<int>(81 * scale + 0.5));
        EXPECT_EQ(frame[0].width, unit);
        EXPECT_EQ(frame[1].colour, (Colour{255, 255, 255}));
        EXPECT_EQ(outline[1].colour, (Colour{255, 255, 0}));
        // The outline lies inside the frame's innermost band.
        EXPECT_GE(outline[0].outer.x, frame[2].outer.x + frame[2].width);
        // A ring is painted as four rectangles, and the second has to end exactly where the ring's
        // outer edge ends at the bottom.
        const std::vector<Rect> bands = RingBands(frame[0]);
        ASSERT_EQ(bands.size(), 4u);
        EXPECT_EQ(bands[1].y + bands[1].height, frame[0].outer.y + frame[0].outer.height);
    }
    // Columns run from 0 to 4, so column 5 has no cell to mark. A scale of 0 leaves nothing to
    // draw either, and both cases give an empty list.
    EXPECT_TRUE(FocusFrame({5, 0}, 1).empty());
    EXPECT_TRUE(MatchOutline({0, 0}, 0).empty());
}

} // namespace
