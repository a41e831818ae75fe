// SPDX-License-Identifier: MIT
#include "svg.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace art {

namespace {

// Writes a sprite as SVG text in two passes: the first counts colours to choose a background, the
// second emits one rectangle for each horizontal run that differs from it.
std::string Rect(int x, int y, int w, int h, int colour)
{
    char buf[96];
    // The mask strips the alpha byte from Rgb(), leaving the six digits of an SVG colour.
    std::snprintf(buf, sizeof buf, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%06X\"/>\n", x, y, w, h,
        static_cast<unsigned>(Rgb(colour) & 0xFFFFFFu));
    return buf;
}

} // namespace

std::string Svg(const Sprite& s)
{
    // Indexed by colour without a check, so pixels must hold kClear or 0 to 15.
    std::array<int, 16> count{};
    bool opaque = true;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const int c = s.at(x, y);
            if (c == kClear)
                opaque = false;
            else
                ++count[static_cast<std::size_t>(c)];
        }
    // One clear pixel rules out a background, which would fill it in. On a tie the lowest colour
    // index wins.
    const int background
        = opaque ? static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin()) : kClear;

    char head[200];
    std::snprintf(head, sizeof head,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
        "shape-rendering=\"crispEdges\">\n",
        s.width(), s.height(), s.width(), s.height());
    std::string out = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + head;
    if (background != kClear)
        out += Rect(0, 0, s.width(), s.height(), background);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width();) {
            const int c = s.at(x, y);
            // With background 12, a row of 9, 9, 12 gives one rectangle of width 2, and the last
            // pixel is skipped.
            int end = x + 1;
            while (end < s.width() && s.at(end, y) == c)
                ++end;
            if (c != kClear && c != background)
                out += Rect(x, y, end - x, 1, c);
            x = end;
        }
    return out + "</svg>\n";
}

} // namespace art
