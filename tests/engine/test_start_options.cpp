// SPDX-License-Identifier: MIT
// The one rule for what the program is asked at start: the command line's
// words and the page's address, each spelling accepted or refused with
// the sentence the player is shown.
#include "start_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarlina;

namespace {

using Action = StartOptions::Action;

struct LineCase {
    std::vector<std::string> words;
    Action action;
    std::optional<std::uint64_t> seed;
    std::string refusal; // the whole sentence, for a refusal
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    for (const std::string& w : c.words)
        *out << '[' << w << ']';
}

const ToolkitOption kToolkit[] = {{"platform", true}, {"reverse", false}};

class CommandLine : public testing::TestWithParam<LineCase> { };

TEST_P(CommandLine, AcceptsTheGamesSpellingsAndRefusesTheRest)
{
    const LineCase& c = GetParam();
    const StartOptions got = ReadCommandLine(c.words, kToolkit);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.seed, c.seed);
    EXPECT_EQ(got.refusal, c.refusal);
}

const std::string kNotASeed = " не подходит: нужно целое число от 0 до 18446744073709551615.";

std::string NotASeed(const std::string& quoted)
{
    return "Число раздачи «" + quoted + "»" + kNotASeed;
}

// A spelling that is no seed, and how the refusal quotes it back.
struct BadSeed {
    std::string spelled;
    std::string quoted;
};

// Refused alike on the command line, as its own word or after "=", and
// in the address.
const std::vector<BadSeed> kBadSeeds
    = {{"-1", "-1"}, {"abc", "abc"}, {"1e3", "1e3"}, {"", ""}, {"18446744073709551616", "18446744073709551616"}};

std::vector<LineCase> LineCases()
{
    std::vector<LineCase> cases{LineCase{{}, Action::Play, std::nullopt, ""},
        LineCase{{"--seed", "7"}, Action::Play, 7, ""}, LineCase{{"--seed=7"}, Action::Play, 7, ""},
        LineCase{{"--seed", "18446744073709551615"}, Action::Play, 18446744073709551615u, ""},
        LineCase{{"--seed", "0"}, Action::Play, 0, ""},
        // The command line decodes nothing.
        LineCase{{"--seed", "%37"}, Action::Refuse, std::nullopt, NotASeed("%37")},
        // A word is quoted safely: no control character reaches a terminal,
        // and a long one is cut.
        LineCase{{"--seed", "7\x1b[2J"}, Action::Refuse, std::nullopt, NotASeed("7?[2J")},
        LineCase{{"--seed", std::string(50, 'x')}, Action::Refuse, std::nullopt, NotASeed(std::string(40, 'x') + "…")},
        LineCase{
            {"--seed", "7", "--seed", "8"}, Action::Refuse, std::nullopt, "Число раздачи задано дважды: «7» и «8»."},
        LineCase{{"--seed=7", "--seed", "7"}, Action::Refuse, std::nullopt, "Число раздачи задано дважды: «7» и «7»."},
        LineCase{
            {"--seed"}, Action::Refuse, std::nullopt, "После --seed нужно число раздачи от 0 до 18446744073709551615."},
        LineCase{{"-seed", "7"}, Action::Refuse, std::nullopt, "Неизвестный параметр «-seed»."},
        LineCase{{"--bogus=1"}, Action::Refuse, std::nullopt, "Неизвестный параметр «--bogus»."},
        LineCase{{"--"}, Action::Refuse, std::nullopt, "Неизвестный параметр «--»."},
        LineCase{{"spread.txt"}, Action::Refuse, std::nullopt, "Лишнее слово в командной строке: «spread.txt»."},
        LineCase{{"-"}, Action::Refuse, std::nullopt, "Лишнее слово в командной строке: «-»."},
        LineCase{{"--help"}, Action::Help, std::nullopt, ""}, LineCase{{"-h"}, Action::Help, std::nullopt, ""},
        LineCase{{"--version"}, Action::Version, std::nullopt, ""}, LineCase{{"-v"}, Action::Version, std::nullopt, ""},
        LineCase{{"--version", "--help"}, Action::Help, std::nullopt, ""},
        LineCase{{"--seed", "7", "--version"}, Action::Version, std::nullopt, ""},
        LineCase{{"--help=1"}, Action::Refuse, std::nullopt, "Параметр «--help» пишется без значения."},
        // A refusal wins over help, wherever it stands.
        LineCase{{"--help", "--seed", "x"}, Action::Refuse, std::nullopt, NotASeed("x")},
        // The toolkit's options, with one dash or two, and their values.
        LineCase{{"-platform", "offscreen", "--seed", "5"}, Action::Play, 5, ""},
        LineCase{{"--platform", "offscreen", "-reverse"}, Action::Play, std::nullopt, ""},
        LineCase{{"-platform"}, Action::Refuse, std::nullopt, "После «-platform» нужно значение."},
        LineCase{{"-platform=offscreen"}, Action::Refuse, std::nullopt, "Неизвестный параметр «-platform»."}};
    for (const BadSeed& bad : kBadSeeds)
        for (const std::vector<std::string>& words :
            {std::vector<std::string>{"--seed", bad.spelled}, std::vector<std::string>{"--seed=" + bad.spelled}})
            cases.push_back(LineCase{words, Action::Refuse, std::nullopt, NotASeed(bad.quoted)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Words, CommandLine, testing::ValuesIn(LineCases()));

TEST(CommandLine, KnowsNoToolkitOptionsUnlessTold)
{
    const std::vector<std::string> words{"-platform", "offscreen"};
    EXPECT_EQ(ReadCommandLine(words).refusal, "Неизвестный параметр «-platform».");
}

struct QueryCase {
    std::string query;
    std::optional<std::uint64_t> seed;
    std::string refusal;
};

void PrintTo(const QueryCase& c, std::ostream* out)
{
    *out << '?' << c.query.substr(0, 60);
}

class PageQuery : public testing::TestWithParam<QueryCase> { };

TEST_P(PageQuery, ReadsTheAddressAsABrowserDoes)
{
    const QueryCase& c = GetParam();
    const StartOptions got = ReadPageQuery(c.query);
    EXPECT_EQ(got.action, c.refusal.empty() ? Action::Play : Action::Refuse);
    EXPECT_EQ(got.seed, c.seed);
    EXPECT_EQ(got.refusal, c.refusal);
}

std::vector<QueryCase> QueryCases()
{
    std::vector<QueryCase> cases{QueryCase{"", std::nullopt, ""}, QueryCase{"seed=7", 7, ""},
        QueryCase{"other=1&seed=7&x", 7, ""}, QueryCase{"&&seed=7&", 7, ""}, QueryCase{"seed=%37", 7, ""},
        QueryCase{"s%65ed=%31%32", 12, ""}, QueryCase{"seed=18446744073709551615", 18446744073709551615u, ""},
        // The whole address, however long, ahead of the seed.
        QueryCase{"x=" + std::string(497, 'a') + "&seed=575349028", 575349028, ""},
        QueryCase{"x=" + std::string(100000, 'a') + "&seed=9", 9, ""}, QueryCase{"seed", std::nullopt, NotASeed("")},
        QueryCase{"seed=7&seed=8", std::nullopt, "Число раздачи задано дважды: «7» и «8»."},
        QueryCase{"seed=7&seed=7", std::nullopt, "Число раздачи задано дважды: «7» и «7»."},
        // Names are the site's but "seed"; they may be anything.
        QueryCase{"Seed=7", std::nullopt, ""}, QueryCase{"seeds=7", std::nullopt, ""},
        QueryCase{"=7", std::nullopt, ""}};
    // Decoded as a browser decodes a form: "+" a blank, percent-encoded
    // bytes as UTF-8, what is no character as "?".
    const std::vector<BadSeed> decoded
        = {{"+7", " 7"}, {"%2B7", "+7"}, {"7%", "7%"}, {"%zz", "%zz"}, {"%D1%87", "ч"}, {"%FF", "?"}, {"%0A", "?"}};
    for (const std::vector<BadSeed>* table : {&kBadSeeds, &decoded})
        for (const BadSeed& bad : *table)
            cases.push_back(QueryCase{"seed=" + bad.spelled, std::nullopt, NotASeed(bad.quoted)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Queries, PageQuery, testing::ValuesIn(QueryCases()));

TEST(StartTexts, HelpNamesEveryOptionAndVersionTheBuild)
{
    const std::string help = HelpText();
    for (const char* option : {"--seed N", "--seed=N", "--help", "--version", "-h", "-v"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_EQ(VersionText().rfind("tarlina ", 0), 0u);
    EXPECT_EQ(VersionText().back(), '\n');
}

} // namespace
