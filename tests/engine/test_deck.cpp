// SPDX-License-Identifier: MIT
// The deck and symbol tables: the properties the matching relies on, and
// the texts the list shows.
#include "deck.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tarlina;

namespace {

// The code points of a UTF-8 text.
std::u32string CodePoints(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence: below 0x80 it stands alone, below 0xE0
        // one byte follows, below 0xF0 two, otherwise three. Malformed text is not rejected, so
        // this suits only the valid UTF-8 of the tables.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes. "К" is D0 9A, so 0xD0 gives 0x10, and shifting in 0x1A makes 0x41A.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        // The size check keeps a text cut off in the middle of a letter from being read past its
        // end.
        for (int k = 1; k <= extra && i + std::size_t(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// True when no letter is a lower-case Latin or Cyrillic one.
bool UpperCase(std::u32string_view text)
{
    // Code points are compared because a Cyrillic letter takes two bytes in UTF-8. "ё" lies
    // outside the range from "а" to "я" and needs its own test. Spaces pass, as "ПОДЗОРНАЯ ТРУБА"
    // requires.
    for (char32_t c : text)
        if ((c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я') || c == U'ё')
            return false;
    return true;
}

} // namespace

TEST(Deck, KnownRows)
{
    // The order is left, top, right, bottom.
    EXPECT_EQ(CardEdges(0), (CardSymbols{20, 2, 12, 39}));
    EXPECT_EQ(CardEdges(19), (CardSymbols{29, 10, 26, 11}));
}

TEST(Deck, EverySymbolTwiceOnOppositeEdgesOfTwoCards)
{
    // Twenty cards of four edges make 80 places, which is exactly two for each of the 40 symbols.
    std::map<int, std::vector<std::pair<int, int>>> where; // symbol -> (card, edge)
    for (int card = 0; card < kCardCount; ++card)
        for (int edge = 0; edge < 4; ++edge)
            where[CardEdges(card)[edge]].push_back({card, edge});
    ASSERT_EQ(int(where.size()), kSymbolCount);
    for (const auto& [symbol, places] : where) {
        EXPECT_TRUE(symbol >= 1 && symbol <= kSymbolCount) << symbol;
        ASSERT_EQ(int(places.size()), 2) << "symbol " << symbol;
        EXPECT_NE(places[0].first, places[1].first) << "symbol " << symbol;
        // Opposite edges are two apart modulo 4, so a symbol at the bottom (3) of one card must be
        // at the top, (3 + 2) % 4 = 1, of the other.
        EXPECT_EQ((places[0].second + 2) % 4, places[1].second) << "symbol " << symbol;
    }
}

TEST(Deck, NoTwoCardsShareMoreThanOneSymbol)
{
    for (int a = 0; a < kCardCount; ++a)
        for (int b = a + 1; b < kCardCount; ++b) {
            const CardSymbols ea = CardEdges(a), eb = CardEdges(b);
            const std::set<int> sa(ea.begin(), ea.end());
            int shared = 0;
            for (int s : eb)
                shared += int(sa.count(s));
            // With at most one common symbol, a search for it may stop at any hit and still have
            // the right answer.
            EXPECT_LE(shared, 1) << "cards " << a << " and " << b;
        }
}

TEST(Deck, CardOrderIsSeamlessOnTheTorus)
{
    // Card k at column k mod 5, row k div 5; wrap-around pairs included.
    for (int k = 0; k < kCardCount; ++k) {
        const int c = k % 5, r = k / 5;
        // Card 19 is at column 4, row 3: its right neighbour wraps to 15 and the one below to 4.
        const int right = r * 5 + (c + 1) % 5, below = ((r + 1) % 4) * 5 + c;
        EXPECT_EQ(CardEdges(k)[kRightEdge], CardEdges(right)[kLeftEdge]) << "card " << k;
        EXPECT_EQ(CardEdges(k)[kBottomEdge], CardEdges(below)[kTopEdge]) << "card " << k;
    }
}

struct SharedCase {
    const char* name;
    int a, b;
    int shared; // 0 for none
};

class SharedSymbols : public testing::TestWithParam<SharedCase> { };

TEST_P(SharedSymbols, AreFound)
{
    const SharedCase& t = GetParam();
    // Zero can stand for "none" because symbols are numbered from 1.
    int found = 0;
    for (int s : CardEdges(t.a))
        for (int u : CardEdges(t.b))
            if (s == u)
                found = s;
    EXPECT_EQ(found, t.shared) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Deck, SharedSymbols,
    testing::Values(SharedCase{"0 and 1: crown", 0, 1, 12}, SharedCase{"0 and 2: none", 0, 2, 0},
        SharedCase{"4 wraps to 0: windmill", 4, 0, 20}, SharedCase{"15 wraps to 0: wreath", 15, 0, 2}));

TEST(Deck, SymbolTexts)
{
    EXPECT_EQ(SymbolText(12), "КОРОНА - успех");
    // The trailing space belongs to the text, and the comparison is exact.
    EXPECT_EQ(SymbolText(27), "ПОДКОВА - счастье ");
    // These two texts must keep "Ё" and "ё"; spelling them with a plain "Е" fails here.
    EXPECT_NE(SymbolText(13).find("Ё"), std::string_view::npos);
    EXPECT_NE(SymbolText(8).find("ё"), std::string_view::npos);
    std::set<std::string_view> distinct;
    for (int s = 1; s <= kSymbolCount; ++s) {
        const std::string_view text = SymbolText(s);
        // An upper-case name, " - ", a meaning.
        const std::size_t dash = text.find(" - ");
        // A dash at position 0 would mean an empty name.
        ASSERT_TRUE(dash != std::string_view::npos && dash > 0) << text;
        EXPECT_TRUE(UpperCase(CodePoints(text.substr(0, dash)))) << text;
        distinct.insert(text);
    }
    EXPECT_EQ(int(distinct.size()), kSymbolCount);
}

TEST(Deck, EverySymbolTextAsListed)
{
    // Written out once more here, so a slip in any one of them shows.
    static const char* const kTexts[kSymbolCount] = {
        "ВЕСЫ - колебание",
        "ВЕНОК - подарок",
        "ДОРОГА - поездка",
        "ДЕРЕВО - одиночество",
        "ЗАМОК - путь закрыт",
        "ЗМЕЯ - неприятности",
        "КЛЮЧ - путь открыт",
        "КНИГА - казённый дом",
        "КОЛОКОЛ - удар",
        "КОЛЬЦО - объяснение",
        "КОРАБЛЬ - безбрежное счастье",
        "КОРОНА - успех",
        "КОСТЁР - семейный очаг",
        "КОТ - флирт",
        "КУБОК - застолье",
        "КРЕСТ - судьба",
        "ЛЕБЕДЬ - доброе известие",
        "ЛИЦО - знакомство",
        "ЛЮТНЯ - увлечение",
        "МЕЛЬНИЦА - сплетня",
        "МОНЕТЫ - деньги",
        "МЕСЯЦ - известие в пути",
        "МЕЧ - ссора",
        "МОЛНИЯ - молниеносное решение",
        "ПАУК - тревога",
        "ПИСЬМО - известие",
        "ПОДКОВА - счастье ",
        "ПОДЗОРНАЯ ТРУБА - задумчивость",
        "СВЕЧА - покой",
        "СЕРДЦЕ - разбитое сердце",
        "СОЛНЦЕ - удача",
        "СТЕРВЯТНИК - предательство",
        "СТРЕЛА - достижение цели",
        "ФЛАГ - новая деятельность",
        "ЦЕПЬ - препятствие",
        "ЦВЕТОК - любовь",
        "ЧАСЫ - перемена в жизни",
        "ЧЕРЕП - болезнь",
        "ШЛЯПА - мечта",
        "ЯКОРЬ - устойчивость",
    };
    // Symbols count from 1 and the array from 0.
    for (int s = 1; s <= kSymbolCount; ++s)
        EXPECT_EQ(SymbolText(s), kTexts[s - 1]) << "symbol " << s;
}

TEST(Deck, OutOfRangeNumbers)
{
    // Cards run from 0 to 19. Outside that range the edges are zeros, which match no symbol.
    EXPECT_EQ(CardEdges(-1), (CardSymbols{0, 0, 0, 0}));
    EXPECT_EQ(CardEdges(20), (CardSymbols{0, 0, 0, 0}));
    EXPECT_TRUE(SymbolText(0).empty());
    EXPECT_TRUE(SymbolText(41).empty());
}
