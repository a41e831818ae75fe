// SPDX-License-Identifier: MIT
// A build whose author details hold quotes, a backslash and a site that is
// no web address: the About lines show them as written, and the link
// opens nothing.
#include "game.h"
#include "memory_controls.h"
#include "scripted_random.h"
#include "spoken_forms.h"

#include <gtest/gtest.h>

namespace {

using namespace tarlina;

TEST(AboutSettings, ShowAsWrittenAndAnAddressThatIsNoWebAddressOpensNothing)
{
    EXPECT_EQ(AboutLine(0), "Автор  : Иван \"Ваня\" Петров \\ 1?");
    EXPECT_EQ(SiteAddress(), "javascript:alert(\"1\")");
    // Said without the quotes and the backslash.
    EXPECT_EQ(SpokenAboutLine(0), "Автор Иван Ваня Петров 1?");
    test::MemoryControls controls;
    test::ScriptedRandom random;
    Game game(controls, random);
    game.OpenSite();
    EXPECT_TRUE(controls.opened.empty());
}

} // namespace
