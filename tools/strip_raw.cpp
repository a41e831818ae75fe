// SPDX-License-Identifier: MIT
// Turns the card strip into raw 32-bit pixels (QImage::Format_RGB32 rows,
// as this machine lays them out), which the game embeds uncompressed so
// that start-up copies the strip instead of decoding a PNG.
//   tarlina-strip-raw CARDS_PNG OUT_RAW
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarlina-strip-raw CARDS_PNG OUT_RAW\n");
        return 2;
    }
    const QImage strip = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (strip.isNull() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "tarlina-strip-raw: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    const qsizetype row = qsizetype(strip.width()) * 4;
    for (int y = 0; y < strip.height(); ++y)
        if (out.write(reinterpret_cast<const char*>(strip.constScanLine(y)), row) != row)
            return 1;
    return out.flush() ? 0 : 1;
}
