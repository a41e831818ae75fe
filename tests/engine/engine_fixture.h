// SPDX-License-Identifier: MIT
// An engine on memory controls with the real card strip and a scripted
// random source.
#pragma once

#include "embedded_strip.h"
#include "memory_controls.h"
#include "reference_board.h"
#include "scripted_random.h"
#include "spread_engine.h"

#include <initializer_list>

namespace tarlina::test {

struct EngineFixture {
    EngineFixture() { LoadStrip(controls); }
    MemoryControls controls;
    ScriptedRandom random;
    SpreadEngine engine{controls, random};
    ConstPixelView strip = EmbeddedStrip();

    const Board& board() const { return engine.board(); }
    // The board surface equals what Layout and Angles say.
    bool boardMatches() const { return controls.board == ExpectedBoard(board(), strip, kBoardBackground); }
    // Starts a spread the way a question does, with the question listed.
    void startSpread()
    {
        engine.ListClear();
        engine.ListAppend("Что будет?");
        engine.ResetBoard();
    }
    // The start-up layout: every cell holds its card, all unturned.
    void layOutInOrder()
    {
        engine.ResetBoard();
        for (int card = 0; card < kCardCount; ++card)
            engine.PlaceCard(card);
    }
    void deal(std::initializer_list<int> cards)
    {
        random.queueCards(cards);
        for (std::size_t k = 0; k < cards.size(); ++k)
            engine.DealNextCard();
    }
};

} // namespace tarlina::test
