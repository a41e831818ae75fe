// SPDX-License-Identifier: MIT
#include "letters.h"

namespace tarlina {
namespace {

// А..П (D0 90..9F) and а..п (D0 B0..BF) differ by 0x20 in the second byte;
// Р..Я (D0 A0..AF) and р..я (D1 80..8F) also in the first; Ё is D0 81, ё D1 91.
struct Pair {
    unsigned char upperLead, upperFrom, lowerLead, lowerFrom, count;
};
constexpr Pair kRussian[] = {{0xD0, 0x90, 0xD0, 0xB0, 16}, {0xD0, 0xA0, 0xD1, 0x80, 16}, {0xD0, 0x81, 0xD1, 0x91, 1}};

std::string Cased(std::string_view letter, bool lower)
{
    std::string out(letter);
    if (out.size() == 1) {
        const char from = lower ? 'A' : 'a', to = lower ? 'a' : 'A';
        if (out[0] >= from && out[0] <= from + 25)
            out[0] = static_cast<char>(out[0] - from + to);
    } else if (out.size() == 2) {
        const auto lead = static_cast<unsigned char>(out[0]), second = static_cast<unsigned char>(out[1]);
        for (const Pair& p : kRussian) {
            const unsigned char fromLead = lower ? p.upperLead : p.lowerLead, from = lower ? p.upperFrom : p.lowerFrom;
            if (lead == fromLead && second >= from && second < from + p.count) {
                out[0] = static_cast<char>(lower ? p.lowerLead : p.upperLead);
                out[1] = static_cast<char>((lower ? p.lowerFrom : p.upperFrom) + (second - from));
                break;
            }
        }
    }
    return out;
}

} // namespace

std::string LowerLetter(std::string_view letter)
{
    return Cased(letter, true);
}

std::string UpperLetter(std::string_view letter)
{
    return Cased(letter, false);
}

} // namespace tarlina
