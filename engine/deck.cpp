// SPDX-License-Identifier: MIT
#include "deck.h"

namespace tarlina {
namespace {

// Each symbol appears twice: once on a right edge and once on the left edge of
// another card, or once on a bottom edge and once on another card's top edge.
// Laid out in card order on a 5 x 4 torus every touching pair of edges joins.
constexpr std::array<CardSymbols, kCardCount> kDeck = {{
    {20, 2, 12, 39},
    {12, 25, 37, 31},
    {37, 28, 33, 19},
    {33, 16, 18, 21},
    {18, 11, 20, 23},
    {32, 39, 27, 4},
    {27, 31, 13, 35},
    {13, 19, 24, 5},
    {24, 21, 8, 6},
    {8, 23, 32, 36},
    {14, 4, 17, 7},
    {17, 35, 22, 15},
    {22, 5, 40, 34},
    {40, 6, 9, 30},
    {9, 36, 14, 10},
    {26, 7, 38, 2},
    {38, 15, 1, 25},
    {1, 34, 3, 28},
    {3, 30, 29, 16},
    {29, 10, 26, 11},
}};

// Indexed by symbol number; entry 0 is unused.
constexpr std::array<std::string_view, kSymbolCount + 1> kSymbolTexts = {
    "",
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

} // namespace

CardSymbols CardEdges(int card)
{
    if (card < 0 || card >= kCardCount)
        return {0, 0, 0, 0};
    return kDeck[static_cast<std::size_t>(card)];
}

std::string_view SymbolText(int symbol)
{
    if (symbol < 1 || symbol > kSymbolCount)
        return {};
    return kSymbolTexts[static_cast<std::size_t>(symbol)];
}

} // namespace tarlina
