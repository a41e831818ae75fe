// Helpers the tests share: the card strip as the game embeds it, random
// sources that deal chosen cards, and an independent drawing of what a
// board should look like.
#pragma once

#include "board.h"
#include "memory_controls.h"
#include "random.h"

#include <QImage>

#include <deque>

namespace tarlina::test {

// The embedded card strip, 1600 x 80, in QImage::Format_RGB32.
QImage Strip();

// Fills the memory controls' strip from the embedded one.
void LoadStrip(MemoryControls& controls);

// The raw random bits that make the engine draw the given card.
std::uint64_t BitsForCard(int card);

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

// What the board surface must show for this layout and these angles,
// drawn with QImage's own rotation rather than the engine's pixel loop.
QImage ExpectedBoard(const Board& board, const QImage& strip, QRgb background);

// The memory board as an image.
QImage BoardImage(const MemoryControls& controls);

// Which side of the cell edge i of a card lies on when turned by angle.
inline int SideOf(int edge, int angle)
{
    return ((edge - angle / 90) % 4 + 4) % 4;
}

} // namespace tarlina::test
