// SPDX-License-Identifier: MIT
// The window's zoom: which whole scales fit a screen, the keys that step
// it and what the game pushes to the window.
#include "game_fixture.h"
#include "key_table.h"
#include "zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarlina::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct StepsCase {
    Extent box, room;
    double step;
    int steps;
};

TEST(ZoomRule, TheLargestWholeScaleThatFitsBothWays)
{
    const StepsCase cases[] = {
        {{628, 356}, {1024, 768}, 1, 1}, // the desktop's window on a small screen
        {{628, 356}, {1256, 712}, 1, 2}, // exactly twice, both ways
        {{628, 356}, {1255, 712}, 1, 1}, // one pixel short across
        {{628, 356}, {1920, 712}, 1, 2}, // the height decides
        {{628, 356}, {3840, 2100}, 1, 5},
        {{628, 356}, {600, 300}, 1, 0}, // not even once
        // The web's: steps of one device pixel per pixel, 1 / ratio CSS pixels.
        {{628, 356}, {1024, 700}, 1 / 1.5, 2}, // 1.63 × 1.5 = 2.44
        {{628, 356}, {1280, 720}, 1 / 2.0, 4},
        {{628, 356}, {942, 534}, 1 / 1.5, 2}, // exactly 1.5 CSS pixels per pixel
        {{628, 356}, {360, 740}, 1 / 2.625, 1},
        // Sizes that are no sizes fit nothing.
        {{0, 356}, {1024, 768}, 1, 0},
        {{628, -1}, {1024, 768}, 1, 0},
        {{628, 356}, {kNaN, 768}, 1, 0},
        {{628, 356}, {kInfinity, 768}, 1, 0},
        {{628, 356}, {1024, 768}, 0, 0},
        {{628, 356}, {1024, 768}, kNaN, 0},
    };
    for (const StepsCase& c : cases)
        EXPECT_EQ(WholeSteps(c.box, c.room, c.step), c.steps)
            << c.box.width << "x" << c.box.height << " in " << c.room.width << "x" << c.room.height << " by " << c.step;
}

TEST(ZoomRule, AWindowTakesItsFrameFromTheRoomAndAlwaysShowsAtLeastOnce)
{
    const Extent client{628, 356}, frame{2, 24};
    EXPECT_EQ(LargestZoom(client, frame, {1920, 1056}), 2); // 1918 × 1032: twice 712 fits
    EXPECT_EQ(LargestZoom(client, frame, {1920, 736}), 2); // 712 rows under the frame: just
    EXPECT_EQ(LargestZoom(client, frame, {1920, 735}), 1);
    EXPECT_EQ(LargestZoom(client, frame, {800, 600}), 1);
    EXPECT_EQ(LargestZoom(client, frame, {320, 200}), 1);
    EXPECT_EQ(LargestZoom(client, frame, {kNaN, kNaN}), 1);
    EXPECT_EQ(LargestZoom(client, {kNaN, -5}, {1920, 1080}), 3);
    EXPECT_EQ(LargestZoom({1, 1}, frame, {1e9, 1e9}), kMaxZoom);
}

TEST(ZoomKeys, EveryWayOfTypingTheKeysIsARowOfTheKeyTable)
{
    struct KeyCase {
        Shortcut shortcut;
        Command command;
    };
    const KeyCase cases[] = {
        {{Key::Equal, kCtrl}, Command::ZoomIn},
        {{Key::Equal, kCtrl | kShift}, Command::ZoomIn},
        {{Key::Plus, kCtrl}, Command::ZoomIn},
        {{Key::Plus, kCtrl | kShift}, Command::ZoomIn},
        {{Key::Minus, kCtrl}, Command::ZoomOut},
        {{Key::Digit0, kCtrl}, Command::ZoomReset},
        {{Key::Equal, kNoModifier}, Command::None},
        {{Key::Minus, kCtrl | kShift}, Command::None},
        {{Key::Minus, kCtrl | kAlt}, Command::None},
        {{Key::Digit0, kNoModifier}, Command::None},
    };
    for (const FocusTarget focus : {FocusTarget::Board, FocusTarget::List, FocusTarget::Next, FocusTarget::Other})
        for (const KeyCase& c : cases) {
            const std::optional<KeyRule> rule = RuleFor(c.shortcut, focus);
            EXPECT_EQ(rule ? rule->command : Command::None, c.command)
                << static_cast<int>(c.shortcut.key) << "+" << c.shortcut.modifiers;
            if (rule) {
                EXPECT_EQ(rule->item, kNoItem); // no menu item carries them
            }
        }
}

TEST(GameZoom, TheKeysStepWithinWhatFitsAndAreUsedAnywhere)
{
    GameFixture f;
    f.game.ZoomFits(3);
    EXPECT_TRUE(f.controls.zooms.empty()); // 1 × already
    for (const FocusTarget focus : {FocusTarget::Board, FocusTarget::List, FocusTarget::Next, FocusTarget::Other}) {
        f.game.FocusChanged(focus, false);
        EXPECT_TRUE(f.game.KeyPress(Key::Equal, kCtrl));
        EXPECT_EQ(f.game.zoom(), 2);
        EXPECT_TRUE(f.game.KeyPress(Key::Minus, kCtrl));
        EXPECT_EQ(f.game.zoom(), 1);
    }
    f.controls.zooms.clear();
    EXPECT_TRUE(f.game.KeyPress(Key::Minus, kCtrl)); // at 1 ×: the key is still the zoom's
    EXPECT_TRUE(f.game.KeyPress(Key::Plus, kCtrl | kShift));
    EXPECT_TRUE(f.game.KeyPress(Key::Plus, kCtrl));
    EXPECT_TRUE(f.game.KeyPress(Key::Equal, kCtrl)); // 3 × is the largest
    EXPECT_EQ(f.controls.zooms, (std::vector<int>{2, 3}));
    EXPECT_TRUE(f.game.KeyPress(Key::Digit0, kCtrl));
    EXPECT_TRUE(f.game.KeyPress(Key::Digit0, kCtrl));
    EXPECT_EQ(f.controls.zooms, (std::vector<int>{2, 3, 1}));
    // The board's keys and the menus' shortcuts are as they were.
    EXPECT_EQ(f.board().PlacedCount, 0); // nothing laid by a zoom key
    EXPECT_TRUE(f.controls.list.empty());
}

TEST(GameZoom, AWindowThatDoesNotZoomLeavesTheKeysToTheBrowser)
{
    GameFixture f;
    for (const KeyRule& rule : KeyRules())
        if (rule.command == Command::ZoomIn || rule.command == Command::ZoomOut || rule.command == Command::ZoomReset) {
            EXPECT_FALSE(f.game.KeyPress(rule.shortcut.key, rule.shortcut.modifiers));
        }
    f.game.ZoomFits(0);
    f.game.ZoomRestored(2);
    EXPECT_FALSE(f.game.KeyPress(Key::Equal, kCtrl));
    EXPECT_TRUE(f.controls.zooms.empty());
    EXPECT_EQ(f.game.zoom(), 1);
}

TEST(GameZoom, TheChoiceComesBackWithinWhatTheScreenNowHolds)
{
    struct RestoreCase {
        int largest, stored;
        std::vector<int> pushed;
    };
    const RestoreCase cases[] = {
        {3, 2, {2}},
        {3, 1, {}},
        {2, 5, {2}}, // a smaller screen than last time
        {3, 0, {}}, // no zoom at all: left as it is
        {3, -4, {}},
        {3, kMaxZoom + 1, {}},
    };
    for (const RestoreCase& c : cases) {
        GameFixture f;
        f.game.ZoomFits(c.largest);
        f.game.ZoomRestored(c.stored);
        EXPECT_EQ(f.controls.zooms, c.pushed) << c.largest << " " << c.stored;
    }
    // The window goes to a smaller screen: the zoom steps down with it.
    GameFixture f;
    f.game.ZoomFits(4);
    f.game.ZoomRestored(4);
    f.game.ZoomFits(2);
    f.game.ZoomFits(4);
    EXPECT_EQ(f.controls.zooms, (std::vector<int>{4, 2}));
    EXPECT_EQ(f.game.largestZoom(), 4);
}

TEST(GameZoom, TheNativeHelpNamesTheKeysInItsLastPart)
{
    for (const Edition edition : {Edition::Desktop, Edition::Windows})
        EXPECT_TRUE(HelpPart(edition, HelpPartCount(edition) - 1).ends_with(kHelp.zoom)) << int(edition);
    for (const std::string_view mark : {":", "\"", "«", "»", " - ", "—", "–"})
        EXPECT_EQ(kHelp.zoom.find(mark), std::string_view::npos) << mark;
    // Larger and smaller; Ctrl+0 and Ctrl+= are in the documents' key list.
    for (const std::string_view key : {"Ctrl+плюс", "минус"})
        EXPECT_NE(kHelp.zoom.find(key), std::string_view::npos) << key;
    EXPECT_EQ(WebHelpText().find(kHelp.zoom), std::string::npos);
}

} // namespace
} // namespace tarlina::test
