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
    if (intervalMs % 1000 != 0) // a fraction takes the genitive singular: "0,4 секунды"
        return each + Seconds(intervalMs, ',') + " секунды";
    const int whole = intervalMs / 1000;
    // The last two digits matter because 11 to 14 take "секунд" whatever their last digit: 21
    // gives "21 секунду" and 22 "22 секунды", but 11 and 12 give "11 секунд" and "12 секунд".
    const int lastTwo = whole % 100, last = whole % 10;
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    const bool one = last == 1 && lastTwo != 11;
    return each + std::to_string(whole) + (one ? " секунду" : few ? " секунды" : " секунд");
}

std::string Seconds(int ms, char point)
{
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 == 0)
        return text;
    // Adding 1000 keeps the fraction's leading zeros: 50 ms makes "1050", cut to "050" and trimmed
    // to "05".
    std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
    while (fraction.back() == '0')
        fraction.pop_back();
    return text + point + fraction;
}

} // namespace tarlina
