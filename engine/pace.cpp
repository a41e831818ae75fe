// SPDX-License-Identifier: MIT
#include "pace.h"

namespace tarlina {

std::string DealPace(int intervalMs)
{
    if (intervalMs <= 0)
        return {};
    const std::string each = "по одной в ";
    if (intervalMs == 500)
        return each + "полсекунды";
    if (intervalMs == 1000)
        return each + "секунду";
    const int whole = intervalMs / 1000;
    std::string seconds = std::to_string(whole);
    if (intervalMs % 1000 != 0) {
        std::string fraction = std::to_string(1000 + intervalMs % 1000).substr(1);
        while (fraction.back() == '0')
            fraction.pop_back();
        // A fraction takes the genitive singular: "0,4 секунды".
        return each + seconds + "," + fraction + " секунды";
    }
    const int lastTwo = whole % 100, last = whole % 10;
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    const bool one = last == 1 && lastTwo != 11;
    return each + seconds + (one ? " секунду" : few ? " секунды" : " секунд");
}

} // namespace tarlina
