// SPDX-License-Identifier: MIT
// Random numbers for the deal. The source is injected so that tests can
// drive exact deal orders; the mapping to [0, 1) is ours, so a given source
// deals the same cards with every compiler and standard library.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarlina {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    virtual std::uint64_t Next() = 0; // 64 uniformly random bits
};

// The top 53 bits as a double in [0, 1).
inline double UnitInterval(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// SplitMix64: small, fast, and the same sequence everywhere.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed = 0)
        : state_(seed)
    {
    }
    void seed(std::uint64_t s) { state_ = s; }
    std::uint64_t operator()()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// The game's source: reseeded before every deal from the clock in
// nanoseconds mixed with entropy drawn once from the system, so that two
// deals in the same second, or two spreads begun at the same time of day,
// do not repeat each other.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void Reseed() override;
    std::uint64_t Next() override { return generator_(); }

private:
    std::uint64_t entropy_;
    std::uint64_t reseeds_ = 0;
    SplitMix64 generator_;
};

// A source that starts from a given number instead of the clock and is
// never reseeded: the same number deals the same spreads in every edition.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed)
        : generator_(seed)
    {
    }
    void Reseed() override { }
    std::uint64_t Next() override { return generator_(); }

private:
    SplitMix64 generator_;
};

// A seed as the command line (--seed N) or the page's address (?seed=N)
// gives it: decimal digits only, 0 to 2^64 - 1; nothing for anything else.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

} // namespace tarlina
