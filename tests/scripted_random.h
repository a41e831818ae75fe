// SPDX-License-Identifier: MIT
// A random source that deals chosen cards, for driving exact deal orders
// through the engine. Plain C++, so every edition's engine tests share it.
#pragma once

#include "deck.h"
#include "random.h"

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace tarlina::test {

// The raw random bits that make the engine draw the given card: the middle
// of the card's twentieth of [0, 1), as the top 53 bits.
inline std::uint64_t BitsForCard(int card)
{
    const double unit = (card + 0.5) / kCardCount;
    return static_cast<std::uint64_t>(unit * 0x1.0p53) << 11;
}

// Hands out queued values; once they run out, a fixed SplitMix64 sequence.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1)
        : fallback_(seed)
    {
    }
    void queueCards(std::initializer_list<int> cards)
    {
        for (int c : cards)
            queue_.push_back(BitsForCard(c));
    }
    void Reseed() override { ++reseeds; }
    std::uint64_t Next() override
    {
        ++draws;
        if (queue_.empty())
            return fallback_();
        const std::uint64_t v = queue_.front();
        queue_.pop_front();
        return v;
    }
    int reseeds = 0, draws = 0;

private:
    std::deque<std::uint64_t> queue_;
    SplitMix64 fallback_;
};

} // namespace tarlina::test
