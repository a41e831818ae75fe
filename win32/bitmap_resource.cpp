// SPDX-License-Identifier: MIT
#include "bitmap_resource.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tarlina {

// Finds a picture among the module's resources, checks that it is uncompressed with 4 or 32 bits a
// pixel and that all its rows are there, and hands back pointers into the resource itself. Nothing
// is copied or to be freed, so the result lasts as long as the module stays loaded. A StoredBitmap
// with a null info stands for every refusal; unpacking then gives black pixels and drawing does
// nothing.
StoredBitmap FindBitmap(HINSTANCE instance, int id)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2)); // RT_BITMAP
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(instance, found);
    const auto* info = static_cast<const BITMAPINFO*>(loaded ? LockResource(loaded) : nullptr);
    const DWORD size = SizeofResource(instance, found);
    if (!info || size < sizeof(BITMAPINFOHEADER) || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return {};
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int bits = h.biBitCount;
    if (h.biCompression != BI_RGB || (bits != 4 && bits != 32) || h.biWidth <= 0 || h.biHeight == 0)
        return {};
    // A count of zero in the header means the full table, 16 entries for 4 bits.
    const std::size_t colours = bits == 4 ? (h.biClrUsed ? h.biClrUsed : 16u) : 0u;
    if (colours > 16)
        return {};
    const std::size_t header = h.biSize + 4 * colours;
    const int height = std::abs(static_cast<int>(h.biHeight));
    // Rows are padded to whole 32-bit words: 9 pixels of 4 bits are 36 bits, which take 8 bytes.
    const std::size_t rowBytes = ((static_cast<std::size_t>(h.biWidth) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
    if (size < header + rowBytes * static_cast<std::size_t>(height))
        return {};
    return {info, reinterpret_cast<const std::uint8_t*>(info) + header, static_cast<int>(h.biWidth), height};
}

std::vector<Pixel> UnpackBitmap(const StoredBitmap& bitmap, int width, int height)
{
    std::vector<Pixel> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
    if (!bitmap.info)
        return out;
    const BITMAPINFOHEADER& h = bitmap.info->bmiHeader;
    const bool bottomUp = h.biHeight > 0;
    const std::size_t rowBytes
        = ((static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(h.biBitCount) + 31) / 32) * 4;
    const auto* rows = static_cast<const std::uint8_t*>(bitmap.bits);
    const auto* palette = reinterpret_cast<const std::uint32_t*>(bitmap.info->bmiColors);
    const std::size_t colours = h.biBitCount == 4 ? (h.biClrUsed ? h.biClrUsed : 16u) : 0u;
    for (int y = 0; y < height && y < bitmap.height; ++y) {
        // A positive height means the bottom row is stored first: in a picture 10 rows high, y = 0
        // reads stored row 9.
        const std::uint8_t* row = rows + rowBytes * static_cast<std::size_t>(bottomUp ? bitmap.height - 1 - y : y);
        Pixel* line = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width && x < bitmap.width; ++x) {
            if (h.biBitCount == 4) {
                // Two pixels share a byte, the left one in the high half: x = 0 takes the high
                // four bits of byte 0, x = 1 the low four.
                const unsigned index = x % 2 ? row[x / 2] & 0x0Fu : row[x / 2] >> 4;
                // An index past the colour table gives black instead of reading beyond it.
                line[x] = 0xFF000000u | (index < colours ? palette[index] & 0xFFFFFFu : 0u);
            } else {
                std::uint32_t v;
                // Copied bytewise, so the row needs no particular alignment or type.
                std::memcpy(&v, row + 4 * static_cast<std::size_t>(x), 4);
                line[x] = 0xFF000000u | (v & 0xFFFFFFu);
            }
        }
    }
    return out;
}

void DrawBitmap(HDC dc, const StoredBitmap& bitmap, int x, int y, int scale)
{
    if (!bitmap.info)
        return;
    // This mode repeats pixels without blending, which keeps the blocks sharp; the caller's mode
    // is put back afterwards.
    const int old = SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, x, y, bitmap.width * scale, bitmap.height * scale, 0, 0, bitmap.width, bitmap.height, bitmap.bits,
        bitmap.info, DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, old);
}

} // namespace tarlina
