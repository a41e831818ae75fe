// SPDX-License-Identifier: MIT
// The help's words against the tables: every key it names is a key the
// game knows, the questions' keys are the menus', and the button it names
// is the window's. A key or a caption changed in the tables fails here
// until the help says it too.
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

// "Ctrl+1, 2 или 3": the first question's shortcut whole, the others' keys
// alone after it, which is right only while they share its modifiers.
TEST(Help, NamesTheQuestionsKeysAfterTheFirstShortcut)
{
    std::vector<Shortcut> questions;
    for (const KeyRule& rule : KeyRules())
        if (rule.command == Command::Ask)
            questions.push_back(rule.shortcut);
    ASSERT_FALSE(questions.empty());
    for (const std::string& text : {NativeHelpText(), WebHelpText()}) {
        std::size_t at = text.find(ShortcutText(questions.front()));
        ASSERT_NE(at, std::string::npos) << text;
        for (std::size_t k = 1; k < questions.size(); ++k) {
            EXPECT_EQ(questions[k].modifiers, questions.front().modifiers) << k;
            at = text.find(ShortcutText({questions[k].key}), at + 1);
            EXPECT_NE(at, std::string::npos) << k << " " << text;
        }
    }
}

TEST(Help, NamesTheMenuBarKeyAndTheButtonThatLaysACard)
{
    for (const std::string& text : {NativeHelpText(), WebHelpText()}) {
        EXPECT_NE(text.find(ShortcutText(kMenuBarKey)), std::string::npos) << text;
        EXPECT_TRUE(Names(text, kMainWindow.nextCaption))
            << "the help does not name «" << kMainWindow.nextCaption << "»";
    }
}

// A browser keeps F1 for its own help: the page names it only with Shift.
TEST(Help, ThePageNamesTheHelpKeyOnlyWithShift)
{
    const std::string web = std::regex_replace(WebHelpText(), std::regex(R"(Shift(\+| и )F1)"), "");
    EXPECT_FALSE(std::regex_search(web, std::regex(R"(\bF1\b)"))) << WebHelpText();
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
