// SPDX-License-Identifier: MIT
// The deck: twenty square cards, each carrying half a symbol on every edge,
// and the forty symbols with the text the interpretation list shows for them.
#pragma once

#include <array>
#include <string_view>

namespace tarlina {

inline constexpr int kCardCount = 20;
inline constexpr int kSymbolCount = 40;

// Edge indices always name the edges of a card as it lies unturned in the strip.
enum Edge : int { kLeftEdge = 0, kTopEdge = 1, kRightEdge = 2, kBottomEdge = 3 };

// Symbol numbers 1..40 on the left, top, right and bottom edge of a card.
using CardSymbols = std::array<int, 4>;

// The four edge symbols of card 0..19; all zero for any other number.
CardSymbols CardEdges(int card);

// The interpretation-list text of symbol 1..40; empty for any other number.
std::string_view SymbolText(int symbol);

} // namespace tarlina
