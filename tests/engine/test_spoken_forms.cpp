// SPDX-License-Identifier: MIT
// What a synthesizer is given for the texts the windows show: the same
// words, with nothing it would spell out.
#include "forms.h"
#include "speech.h"
#include "spoken_forms.h"

#include <gtest/gtest.h>

namespace {

using namespace tarlina;

// One row for both suites below: `shown` is the input and `said` the whole expected result, so a
// stray blank fails a case as surely as a wrong word.
struct SpokenCase {
    const char* shown;
    const char* said;
};

class ShownTexts : public testing::TestWithParam<SpokenCase> { };

TEST_P(ShownTexts, AreSaidWithoutPunctuationNames)
{
    EXPECT_EQ(SpokenText(GetParam().shown), GetParam().said);
}

// Marks are treated by context. A hyphen between blanks becomes a comma, but a full stop stays
// when it ends a sentence ("Конец. Начало") and turns into a blank inside "2.0", giving "2 0".
// Dropped quotes, colons and backslashes leave no double or trailing blanks: "Автор  : Команда"
// becomes "Автор Команда".
INSTANTIATE_TEST_SUITE_P(SpokenForms, ShownTexts,
    testing::Values(SpokenCase{"Пасьянс \"Тарлина\"", "Пасьянс Тарлина"},
        SpokenCase{"Толкование символов:", "Толкование символов"}, SpokenCase{"ДОРОГА - поездка", "ДОРОГА, поездка"},
        SpokenCase{"ПОДКОВА - счастье ", "ПОДКОВА, счастье"}, SpokenCase{"Что было?", "Что было?"},
        SpokenCase{"Автор  : Команда «Тарлины»", "Автор Команда Тарлины"}, SpokenCase{"Версия: 2.0", "Версия 2 0"},
        SpokenCase{"Дата    : 8 июля 2008 год", "Дата 8 июля 2008 год"}, SpokenCase{"Сайт    :", "Сайт"},
        SpokenCase{"Иван \"Ваня\" Петров \\ 1?", "Иван Ваня Петров 1?"}, SpokenCase{"Конец. Начало", "Конец. Начало"},
        SpokenCase{"", ""}));

class Addresses : public testing::TestWithParam<SpokenCase> { };

TEST_P(Addresses, AreSaidInWords)
{
    EXPECT_EQ(SpokenAddress(GetParam().shown), GetParam().said);
}

// The scheme and a closing slash vanish, "@" becomes "на", and dots, hyphens and underscores
// become blanks.
INSTANTIATE_TEST_SUITE_P(SpokenForms, Addresses,
    testing::Values(SpokenCase{"https://tarlina.example.org", "tarlina example org"},
        SpokenCase{"http://my-site.example.org/", "my site example org"},
        SpokenCase{"tarlina@example.org", "tarlina на example org"},
        SpokenCase{"mailto:first_last@mail.example.ru", "first last на mail example ru"}));

TEST(SpokenForms, TheWindowsTextsAsTheSynthesizerGetsThem)
{
    EXPECT_EQ(SpokenTitle(), "Пасьянс Тарлина");
    EXPECT_EQ(SpokenListName(), "Толкование символов");
    EXPECT_EQ(SpokenAboutLine(0), "Автор Команда Тарлины");
    EXPECT_EQ(SpokenAboutLine(1), "Версия 2 0");
    EXPECT_EQ(SpokenAboutLine(2), "Дата 8 июля 2008 год");
    // The expected text is built from AboutEmail(), so a changed address needs no edit here.
    EXPECT_EQ(SpokenAboutLine(3), "Электронная почта " + SpokenAddress(AboutEmail()));
    // Only the label: the address itself comes from SpokenSite().
    EXPECT_EQ(SpokenAboutLine(4), "Сайт");
    // An index past the last line yields an empty string.
    EXPECT_EQ(SpokenAboutLine(5), "");
    EXPECT_EQ(SpokenSite(), SpokenAddress(SiteAddress()));
    // Lines are joined by ". ", but the site's label and address by a blank, with no closing stop.
    EXPECT_EQ(SpokenAbout(),
        "Автор Команда Тарлины. Версия 2 0. Дата 8 июля 2008 год. " + SpokenAboutLine(3) + ". Сайт " + SpokenSite());
    // Nothing left a synthesizer would name.
    for (const std::string& said : {SpokenTitle(), SpokenListName(), SpokenAbout()})
        for (const char* mark : {":", "\"", "«", "»", " - ", "@", "/", "\\"})
            EXPECT_EQ(said.find(mark), std::string::npos) << said << " " << mark;
    // The list's lines are said as the game says them.
    EXPECT_EQ(SpokenLine("ДОРОГА - поездка"), "ДОРОГА, поездка");
}

} // namespace
