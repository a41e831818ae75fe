// SPDX-License-Identifier: MIT
// Turns a PNG into a Windows bitmap file for the Windows edition's
// resources: 4 bits per pixel with the picture's own palette when it has
// at most 16 colours (all the game's pictures do), 32 bits otherwise.
//   tarlina-png-bmp IN_PNG OUT_BMP
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The low byte goes first, as the bitmap format wants, whatever this machine's own byte order:
// 0x1234 goes out as 34 12.
void Put16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        out.append(char((v >> (8 * k)) & 0xFF));
}

// Works in two passes. The first gathers the palette and settles the depth, on which the row
// length, offset and sizes in the headers depend; the second writes the rows.
QByteArray BitmapFile(const QImage& img)
{
    std::vector<QRgb> palette;
    bool indexed = true;
    for (int y = 0; y < img.height() && indexed; ++y)
        for (int x = 0; x < img.width() && indexed; ++x) {
            // Without the top byte, colours compare by red, green and blue alone, and the fourth
            // byte of a palette entry comes out as 0.
            const QRgb c = img.pixel(x, y) & 0xFFFFFFu;
            if (std::find(palette.begin(), palette.end(), c) == palette.end()) {
                palette.push_back(c);
                // A seventeenth colour ends both loops and leaves the palette incomplete; the
                // 32-bit output does not read it.
                indexed = palette.size() <= 16;
            }
        }
    const int bits = indexed ? 4 : 32;
    const int colours = indexed ? 16 : 0;
    // Rows are padded to whole groups of 32 bits. Ten pixels at 4 bits are 40 bits; (40 + 31) / 32
    // = 2 groups, so 8 bytes.
    const int rowBytes = ((img.width() * bits + 31) / 32) * 4;
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    const std::uint32_t size = offset + std::uint32_t(rowBytes) * std::uint32_t(img.height());

    QByteArray out;
    out.append("BM");
    Put32(out, size);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40); // BITMAPINFOHEADER
    Put32(out, std::uint32_t(img.width()));
    Put32(out, std::uint32_t(img.height())); // bottom-up rows
    Put16(out, 1);
    Put16(out, std::uint16_t(bits));
    Put32(out, 0); // BI_RGB
    Put32(out, std::uint32_t(rowBytes) * std::uint32_t(img.height()));
    Put32(out, 3780); // 96 dots per inch
    Put32(out, 3780);
    Put32(out, std::uint32_t(colours));
    Put32(out, 0);
    // Writes 16 entries even for fewer colours, the rest black, because the offset has counted
    // them.
    for (int k = 0; k < colours; ++k)
        Put32(out, k < int(palette.size()) ? palette[std::size_t(k)] : 0); // blue, green, red, 0
    for (int y = img.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFFu;
            if (indexed) {
                const auto index = std::find(palette.begin(), palette.end(), c) - palette.begin();
                // Two pixels share a byte, the left one in the high half: indexes 3 and 10 give
                // 0x3A.
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
            } else {
                for (int k = 0; k < 4; ++k)
                    row[4 * x + k] = char(((c | 0xFF000000u) >> (8 * k)) & 0xFF);
            }
        }
        out.append(row);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarlina-png-bmp IN_PNG OUT_BMP\n");
        return 2;
    }
    const QImage img = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    // A picture that failed to load is caught before the output is opened, so an existing file is
    // not emptied for it.
    if (img.isNull() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "tarlina-png-bmp: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    const QByteArray bytes = BitmapFile(img);
    return out.write(bytes) == bytes.size() && out.flush() ? 0 : 1;
}
