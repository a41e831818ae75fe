// SPDX-License-Identifier: MIT
#include "random.h"

#include <chrono>
#include <random>

namespace tarlina {

ClockRandom::ClockRandom()
{
    std::uint64_t e = 0;
    try {
        std::random_device device;
        e = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // No system entropy: the clock alone still differs from deal to deal.
    }
    entropy_ = e;
    Reseed();
}

void ClockRandom::Reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // The counter keeps two reseeds within one clock tick apart.
    SplitMix64 mix(ns ^ entropy_ ^ (++reseeds_ * 0xd1b54a32d192ed03ULL));
    generator_.seed(mix());
}

std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace tarlina
