// An engine on memory controls with the real card strip and a scripted
// random source.
#pragma once

#include "spread_engine.h"
#include "support.h"

namespace tarlina::test {

struct EngineFixture {
    EngineFixture() { LoadStrip(controls); }
    MemoryControls controls;
    ScriptedRandom random;
    SpreadEngine engine{controls, random};
    QImage strip = Strip();

    const Board& board() const { return engine.board(); }
    // The board surface equals what Layout and Angles say.
    bool boardMatches() const { return BoardImage(controls) == ExpectedBoard(board(), strip, kBoardBackground); }
    // Starts a spread the way a question does, with the question listed.
    void startSpread()
    {
        controls.list = {"Что будет?"};
        engine.ResetBoard();
    }
    void deal(std::initializer_list<int> cards)
    {
        random.queueCards(cards);
        for (std::size_t k = 0; k < cards.size(); ++k)
            engine.DealNextCard();
    }
};

} // namespace tarlina::test
