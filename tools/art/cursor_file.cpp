// SPDX-License-Identifier: MIT
#include "cursor_file.h"

#include <cstdint>

namespace art {
namespace {

void Put16(std::vector<unsigned char>& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

// The file holds one image: a directory entry with the hot spot, then a
// device-independent bitmap of twice the height, the colour rows (one bit
// each: 0 black, 1 white) followed by the mask rows (1 where clear), both
// from the bottom row up.
std::vector<unsigned char> CursorFile(const Sprite& picture, int hotSpotX, int hotSpotY)
{
    const int w = picture.width(), h = picture.height();
    const int rowBytes = ((w + 31) / 32) * 4;
    const std::uint32_t imageBytes = 40 + 2 * 4 + 2 * static_cast<std::uint32_t>(rowBytes * h);
    std::vector<unsigned char> out;
    Put16(out, 0); // reserved
    Put16(out, 2); // a pointer file
    Put16(out, 1); // one image
    out.push_back(static_cast<unsigned char>(w < 256 ? w : 0));
    out.push_back(static_cast<unsigned char>(h < 256 ? h : 0));
    out.push_back(2); // colours
    out.push_back(0);
    Put16(out, static_cast<unsigned>(hotSpotX));
    Put16(out, static_cast<unsigned>(hotSpotY));
    Put32(out, imageBytes);
    Put32(out, 6 + 16); // the image follows the one entry

    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(w));
    Put32(out, static_cast<std::uint32_t>(2 * h));
    Put16(out, 1); // planes
    Put16(out, 1); // bits per pixel
    for (int k = 0; k < 6; ++k)
        Put32(out, 0); // no compression, sizes and colour counts implied
    Put32(out, 0x00000000); // colour 0: black
    Put32(out, 0x00FFFFFF); // colour 1: white
    auto rows = [&](auto bitOf) {
        for (int y = h - 1; y >= 0; --y) {
            std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes), 0);
            for (int x = 0; x < w; ++x)
                if (bitOf(picture.at(x, y)))
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
            out.insert(out.end(), row.begin(), row.end());
        }
    };
    rows([](int c) { return c != kClear && c != kBlack; });
    rows([](int c) { return c == kClear; });
    return out;
}

} // namespace art
