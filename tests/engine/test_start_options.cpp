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

INSTANTIATE_TEST_SUITE_P(Words, CommandLine,
    testing::Values(LineCase{{}, Action::Play, std::nullopt, ""}, LineCase{{"--seed", "7"}, Action::Play, 7, ""},
        LineCase{{"--seed=7"}, Action::Play, 7, ""},
        LineCase{{"--seed", "18446744073709551615"}, Action::Play, 18446744073709551615u, ""},
        LineCase{{"--seed", "0"}, Action::Play, 0, ""},
        LineCase{{"--seed", "-1"}, Action::Refuse, std::nullopt, "Число раздачи «-1»" + kNotASeed},
        LineCase{{"--seed", "abc"}, Action::Refuse, std::nullopt, "Число раздачи «abc»" + kNotASeed},
        LineCase{{"--seed", "1e3"}, Action::Refuse, std::nullopt, "Число раздачи «1e3»" + kNotASeed},
        LineCase{{"--seed", ""}, Action::Refuse, std::nullopt, "Число раздачи «»" + kNotASeed},
        LineCase{{"--seed="}, Action::Refuse, std::nullopt, "Число раздачи «»" + kNotASeed},
        LineCase{{"--seed", "18446744073709551616"}, Action::Refuse, std::nullopt,
            "Число раздачи «18446744073709551616»" + kNotASeed},
        LineCase{{"--seed", "%37"}, Action::Refuse, std::nullopt, "Число раздачи «%37»" + kNotASeed},
        // A word is quoted safely: no control character reaches a terminal,
        // and a long one is cut.
        LineCase{{"--seed", "7\x1b[2J"}, Action::Refuse, std::nullopt, "Число раздачи «7?[2J»" + kNotASeed},
        LineCase{{"--seed", std::string(50, 'x')}, Action::Refuse, std::nullopt,
            "Число раздачи «" + std::string(40, 'x') + "…»" + kNotASeed},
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
        LineCase{{"--help", "--seed", "x"}, Action::Refuse, std::nullopt, "Число раздачи «x»" + kNotASeed},
        // The toolkit's options, with one dash or two, and their values.
        LineCase{{"-platform", "offscreen", "--seed", "5"}, Action::Play, 5, ""},
        LineCase{{"--platform", "offscreen", "-reverse"}, Action::Play, std::nullopt, ""},
        LineCase{{"-platform"}, Action::Refuse, std::nullopt, "После «-platform» нужно значение."},
        LineCase{{"-platform=offscreen"}, Action::Refuse, std::nullopt, "Неизвестный параметр «-platform»."}));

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

INSTANTIATE_TEST_SUITE_P(Queries, PageQuery,
    testing::Values(QueryCase{"", std::nullopt, ""}, QueryCase{"seed=7", 7, ""}, QueryCase{"other=1&seed=7&x", 7, ""},
        QueryCase{"&&seed=7&", 7, ""}, QueryCase{"seed=%37", 7, ""}, QueryCase{"s%65ed=%31%32", 12, ""},
        QueryCase{"seed=18446744073709551615", 18446744073709551615u, ""},
        // The whole address, however long, ahead of the seed.
        QueryCase{"x=" + std::string(497, 'a') + "&seed=575349028", 575349028, ""},
        QueryCase{"x=" + std::string(100000, 'a') + "&seed=9", 9, ""},
        QueryCase{"seed=-1", std::nullopt, "Число раздачи «-1»" + kNotASeed},
        QueryCase{"seed=abc", std::nullopt, "Число раздачи «abc»" + kNotASeed},
        QueryCase{"seed=1e3", std::nullopt, "Число раздачи «1e3»" + kNotASeed},
        QueryCase{"seed=", std::nullopt, "Число раздачи «»" + kNotASeed},
        QueryCase{"seed", std::nullopt, "Число раздачи «»" + kNotASeed},
        QueryCase{"seed=18446744073709551616", std::nullopt, "Число раздачи «18446744073709551616»" + kNotASeed},
        QueryCase{"seed=+7", std::nullopt, "Число раздачи « 7»" + kNotASeed},
        QueryCase{"seed=%2B7", std::nullopt, "Число раздачи «+7»" + kNotASeed},
        QueryCase{"seed=7%", std::nullopt, "Число раздачи «7%»" + kNotASeed},
        QueryCase{"seed=%zz", std::nullopt, "Число раздачи «%zz»" + kNotASeed},
        QueryCase{"seed=%D1%87", std::nullopt, "Число раздачи «ч»" + kNotASeed},
        QueryCase{"seed=%FF", std::nullopt, "Число раздачи «?»" + kNotASeed},
        QueryCase{"seed=%0A", std::nullopt, "Число раздачи «?»" + kNotASeed},
        QueryCase{"seed=7&seed=8", std::nullopt, "Число раздачи задано дважды: «7» и «8»."},
        QueryCase{"seed=7&seed=7", std::nullopt, "Число раздачи задано дважды: «7» и «7»."},
        // Names are the site's but "seed"; they may be anything.
        QueryCase{"Seed=7", std::nullopt, ""}, QueryCase{"seeds=7", std::nullopt, ""},
        QueryCase{"=7", std::nullopt, ""}));

TEST(StartTexts, HelpNamesEveryOptionAndVersionTheBuild)
{
    const std::string help = HelpText();
    for (const char* option : {"--seed N", "--seed=N", "--help", "--version", "-h", "-v"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_EQ(VersionText().rfind("tarlina ", 0), 0u);
    EXPECT_EQ(VersionText().back(), '\n');
}

} // namespace
