// SPDX-License-Identifier: MIT
// Engine benchmarks, each beside its floor measured in the same run:
//  - one card drawn turned through the engine's pixel views, against the
//    same quarter turn written as a plain loop over the two pictures;
//  - one whole spread with matching and drawing, against the same spread
//    with drawing switched off.
#include "board.h"
#include "spread_engine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace tarlina;

namespace {

// Pictures in memory; with draw off the engine gets no pixels to write.
class BenchControls final : public Controls {
public:
    explicit BenchControls(bool draw)
        : draw_(draw)
        , board_(kBoardWidth * kBoardHeight)
        , strip_(kStripWidth * kStripHeight)
    {
        for (std::size_t k = 0; k < strip_.size(); ++k)
            strip_[k] = 0xFF000000u | static_cast<Pixel>(k * 2654435761u);
    }
    void ClearBoard() override
    {
        if (draw_)
            FillPixels(BoardPixels(), 0xFFF0F0F0u);
    }
    ConstPixelView StripPixels() const override { return {strip_.data(), kStripWidth, kStripHeight, kStripWidth}; }
    PixelView BoardPixels() override
    {
        if (!draw_)
            return {};
        return {board_.data(), kBoardWidth, kBoardHeight, kBoardWidth};
    }
    void BoardPixelsChanged(int, int, int, int) override { }
    void ListAppend(std::string_view) override { ++lines_; }
    void ListClear() override { lines_ = 0; }
    void SetTimerEnabled(bool, int) override { }
    void SetNextEnabled(bool) override { }
    void SetNonStopChecked(bool) override { }
    void ShowFocusFrame(Cell, bool) override { }
    void ShowOutline(const std::vector<Cell>&) override { }
    void MoveFocus(FocusTarget) override { }
    void ShowAbout() override { }
    void OpenWebAddress(std::string_view) override { }
    void Exit() override { }
    void ShowHelp() override { }
    void SetZoom(int) override { }
    void Announce(std::string_view) override { }

    std::vector<Pixel>& board() { return board_; }
    const std::vector<Pixel>& strip() const { return strip_; }

private:
    bool draw_;
    int lines_ = 0;
    std::vector<Pixel> board_, strip_;
};

class FixedRandom final : public RandomSource {
public:
    void Reseed() override { }
    std::uint64_t Next() override { return mix_(); }

private:
    SplitMix64 mix_{42};
};

void TurnedCardThroughEngine(benchmark::State& state)
{
    BenchControls controls(true);
    FixedRandom random;
    SpreadEngine engine(controls, random);
    engine.ResetBoard();
    engine.PlaceCard(7);
    engine.RotateCard(0, 0, 7, 90);
    for (auto _ : state) {
        // A whole turn more leaves the angle at 90 and redraws the card.
        engine.RotateCard(0, 0, 7, 360);
        benchmark::DoNotOptimize(controls.board().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TurnedCardThroughEngine);

void TurnedCardPlainLoop(benchmark::State& state)
{
    BenchControls controls(true);
    const Pixel* src = controls.strip().data();
    Pixel* dst = controls.board().data();
    const int S = 7 * kCardSize;
    for (auto _ : state) {
        // The quarter turn by destination scan lines: board row 79 - x
        // takes the strip's column x.
        for (int ty = 0; ty < kCardSize; ++ty) {
            Pixel* row = dst + ty * kBoardWidth;
            const Pixel* column = src + S + (kCardSize - 1 - ty);
            for (int tx = 0; tx < kCardSize; ++tx)
                row[tx] = column[tx * kStripWidth];
        }
        benchmark::DoNotOptimize(dst);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TurnedCardPlainLoop);

void Spread(benchmark::State& state, bool draw)
{
    BenchControls controls(draw);
    FixedRandom random;
    SpreadEngine engine(controls, random);
    for (auto _ : state) {
        controls.ListClear();
        controls.ListAppend("Что будет?");
        engine.ResetBoard();
        for (int k = 0; k < kCellCount; ++k)
            engine.DealNextCard();
        benchmark::DoNotOptimize(engine.board().PlacedCount);
    }
}
void SpreadWithDrawing(benchmark::State& state)
{
    Spread(state, true);
}
void SpreadWithoutDrawing(benchmark::State& state)
{
    Spread(state, false);
}
BENCHMARK(SpreadWithDrawing);
BENCHMARK(SpreadWithoutDrawing);

// Prints the usual table, then each measurement against its floor.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                ns_[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        Ratio("TurnedCardThroughEngine", "TurnedCardPlainLoop", 2.0);
        Ratio("SpreadWithDrawing", "SpreadWithoutDrawing", 0);
    }

private:
    void Ratio(const std::string& a, const std::string& floor, double target)
    {
        if (!ns_.count(a) || !ns_.count(floor) || ns_[floor] <= 0)
            return;
        const double r = ns_[a] / ns_[floor];
        std::printf("%-24s %10.0f ns  vs %-21s %10.0f ns  ratio %.2f", a.c_str(), ns_[a], floor.c_str(), ns_[floor], r);
        if (target > 0)
            std::printf("  (target %.1f: %s)", target, r <= target ? "met" : "missed");
        std::printf("\n");
    }
    std::map<std::string, double> ns_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
