// SPDX-License-Identifier: MIT
// A letter's case, Latin and Russian, as the menus match their letters.
#include "letters.h"

#include <gtest/gtest.h>

namespace {

using namespace tarlina;

TEST(Letters, ChangeCaseLatinAndRussianAndLeaveTheRest)
{
    struct Case {
        const char* upper;
        const char* lower;
    };
    // In UTF-8 the lower case of П keeps the lead byte D0, while Р, С, Я and Ё change to D1, so
    // both ways of stepping are tried.
    const Case pairs[]
        = {{"A", "a"}, {"Z", "z"}, {"А", "а"}, {"П", "п"}, {"Р", "р"}, {"Я", "я"}, {"Ё", "ё"}, {"М", "м"}, {"С", "с"}};
    for (const Case& c : pairs) {
        EXPECT_EQ(LowerLetter(c.upper), c.lower) << c.upper;
        EXPECT_EQ(UpperLetter(c.lower), c.upper) << c.lower;
        EXPECT_EQ(LowerLetter(c.lower), c.lower) << c.lower;
        EXPECT_EQ(UpperLetter(c.upper), c.upper) << c.upper;
    }
    // Anything but one whole letter comes back unchanged: empty text, several letters, or "\xD0",
    // a lead byte with nothing after it.
    for (const char* other : {"", "1", "?", "ab", "Что", "\xD0", "€"}) {
        EXPECT_EQ(LowerLetter(other), other);
        EXPECT_EQ(UpperLetter(other), other);
    }
}

} // namespace
