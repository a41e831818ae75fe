// SPDX-License-Identifier: MIT
// The help's words against the tables: every key it names is a key the
// game knows, every menu shortcut is named with its item, the captions it
// names are the windows', and the pace is the deal interval's. A key, a
// caption or the interval changed in the tables fails here until the help
// says it too.
#include "forms.h"
#include "key_table.h"
#include "letters.h"
#include "pace.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tarlina;

struct HelpText {
    const char* where;
    std::string text;
};

// Every text that names keys: each edition's help and the board's
// descriptions.
std::vector<HelpText> HelpTexts()
{
    return {{"the desktop's and Windows' help", NativeHelpText()}, {"the page's help", WebHelpText()},
        {"the board's description", std::string(kHelp.boardDescription)},
        {"the page's board description", std::string(kHelp.webBoardDescription)},
        {"the cell's hint", std::string(kHelp.hint)}, {"the page's cell hint", std::string(kHelp.webHint)}};
}

// The keys a text may name: the key table's, the menu bar's, and the
// window system's own (Tab between the controls, Enter on the button).
std::set<std::string> KnownKeys()
{
    std::set<std::string> known{"Tab", "Enter", ShortcutText(kMenuBarKey)};
    for (const KeyRule& rule : KeyRules()) {
        known.insert(ShortcutText(rule.shortcut));
        known.insert(ShortcutText({rule.shortcut.key})); // said as "Shift и …"
    }
    for (const char* modifier : {"Ctrl", "Alt", "Shift", "Meta"})
        known.insert(modifier);
    return known;
}

// A key as the help may spell it for a reader: Ctrl+плюс is Ctrl++.
std::string Written(std::string key)
{
    static const std::pair<const char*, const char*> kSpoken[]
        = {{"плюс", "+"}, {"равно", "="}, {"минус", "-"}, {"пробел", "Space"}};
    for (const auto& [spoken, name] : kSpoken)
        if (const std::size_t at = key.find(spoken); at != std::string::npos)
            key.replace(at, std::string(spoken).size(), name);
    return key;
}

// A caption as running text names it: without its closing "?" or ":",
// and with a small first letter where the sentence goes on ("выход").
std::vector<std::string> Spellings(std::string_view caption)
{
    std::string plain(caption);
    if (!plain.empty() && (plain.back() == '?' || plain.back() == ':'))
        plain.pop_back();
    // A Russian letter is two bytes in UTF-8.
    const std::string small = plain.size() < 2 ? plain : LowerLetter(plain.substr(0, 2)) + plain.substr(2);
    return {plain, small};
}

bool Names(const std::string& text, std::string_view caption)
{
    for (const std::string& spelling : Spellings(caption))
        if (text.find(spelling) != std::string::npos)
            return true;
    return false;
}

TEST(Help, HasEveryNameFilledInFromTheTables)
{
    for (const HelpText& help : HelpTexts()) {
        SCOPED_TRACE(help.where);
        EXPECT_EQ(help.text.find('{'), std::string::npos) << help.text;
        EXPECT_EQ(help.text.find('}'), std::string::npos) << help.text;
    }
}

TEST(Help, NamesOnlyKeysTheGameKnows)
{
    const std::set<std::string> known = KnownKeys();
    // A key is a Latin word, with the key after a "+" in any letters.
    const std::regex key(R"([A-Za-z][A-Za-z0-9]*(\+[^\s,.]+)?)");
    for (const HelpText& help : HelpTexts()) {
        SCOPED_TRACE(help.where);
        for (std::sregex_iterator m(help.text.begin(), help.text.end(), key), end; m != end; ++m)
            EXPECT_TRUE(known.contains(Written(m->str()))) << m->str() << " is no key of the tables";
    }
}

TEST(Help, NamesEveryMenuShortcutWithItsItem)
{
    const std::string help = NativeHelpText(), web = WebHelpText();
    for (const KeyRule& rule : KeyRules()) {
        if (rule.item == kNoItem)
            continue;
        const MenuItem& item = *ItemById(rule.item);
        SCOPED_TRACE(std::string(item.name));
        EXPECT_NE(help.find(ShortcutText(rule.shortcut)), std::string::npos);
        EXPECT_TRUE(Names(help, item.caption)) << "the help does not name «" << item.caption << "»";
        // A browser keeps some shortcuts (Ctrl+T): the page names another
        // key of the table's for the same command.
        bool named = false;
        for (const KeyRule& other : KeyRules())
            named = named
                || (other.command == rule.command && web.find(ShortcutText(other.shortcut)) != std::string::npos);
        EXPECT_TRUE(named) << ShortcutText(rule.shortcut);
        EXPECT_TRUE(Names(web, item.caption)) << "the page's help does not name «" << item.caption << "»";
    }
}

TEST(Help, NamesTheHelpKeyAndTheMenuBarKey)
{
    const std::regex f1(R"(\bF1\b)");
    for (const std::string& text : {NativeHelpText(), WebHelpText()}) {
        EXPECT_TRUE(std::regex_search(text, f1)) << text;
        EXPECT_NE(text.find(ShortcutText(kMenuBarKey)), std::string::npos);
    }
}

TEST(Help, NamesTheWindowsCaptionsAndThePace)
{
    const std::string pace = DealPace(kMainWindow.dealIntervalMs);
    ASSERT_FALSE(pace.empty());
    for (const std::string& text : {NativeHelpText(), WebHelpText()}) {
        EXPECT_TRUE(Names(text, kMainWindow.nextCaption))
            << "the help does not name «" << kMainWindow.nextCaption << "»";
        EXPECT_TRUE(Names(text, kMainWindow.labelCaption))
            << "the help does not name «" << kMainWindow.labelCaption << "»";
        EXPECT_NE(text.find(pace), std::string::npos) << "the help does not say «" << pace << "»";
    }
}

TEST(DealPace, SaysTheIntervalInWords)
{
    const std::pair<int, const char*> cases[] = {
        {500, "по одной в полсекунды"},
        {1000, "по одной в секунду"},
        {400, "по одной в 0,4 секунды"},
        {1250, "по одной в 1,25 секунды"},
        {2000, "по одной в 2 секунды"},
        {5000, "по одной в 5 секунд"},
        {21000, "по одной в 21 секунду"},
        {12000, "по одной в 12 секунд"},
        {0, ""},
        {-500, ""},
    };
    for (const auto& [ms, words] : cases)
        EXPECT_EQ(DealPace(ms), words) << ms;
}

} // namespace
