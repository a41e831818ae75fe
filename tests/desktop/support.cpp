// SPDX-License-Identifier: MIT
#include "support.h"

#include <QPainter>
#include <QTransform>

#include <cstring>

namespace tarlina::test {

QImage Strip()
{
    // The conversion gives 32 bits a pixel, the size of Pixel, which LoadStrip relies on when it
    // copies raw rows.
    return QImage(QStringLiteral(":/assets/cards.png")).convertToFormat(QImage::Format_RGB32);
}

void LoadStrip(MemoryControls& controls)
{
    const QImage strip = Strip();
    // Copied row by row, since each picture has its own row length. The smaller height and width
    // set the limits, so an image that failed to load copies nothing.
    for (int y = 0; y < kStripHeight && y < strip.height(); ++y)
        std::memcpy(controls.strip.data() + y * kStripWidth, strip.constScanLine(y),
            sizeof(Pixel) * static_cast<std::size_t>(std::min(kStripWidth, strip.width())));
}

QImage ExpectedBoard(const Board& board, const QImage& strip, QRgb background)
{
    QImage out(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels; the fill is what shows in the gaps and empty
    // cells.
    out.fill(background);
    QPainter p(&out);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            // Layout holds the card number plus one, so an empty cell's 0 becomes -1 and is
            // skipped.
            const int card = board.Layout[c][r] - 1;
            if (card < 0)
                continue;
            const QImage face = strip.copy(kCardSize * card, 0, kCardSize, kCardSize);
            // Angles turn counter-clockwise on the screen; QTransform turns
            // clockwise for positive angles with y pointing down.
            const QImage turned = face.transformed(QTransform().rotate(-board.Angles[c][r]));
            // A quarter turn keeps a square face's size, so the cell's top left corner fits every
            // angle.
            p.drawImage(kCellPitch * c, kCellPitch * r, turned);
        }
    return out;
}

QImage BoardImage(const MemoryControls& controls)
{
    QImage img(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    for (int y = 0; y < kBoardHeight; ++y)
        std::memcpy(img.scanLine(y), controls.board.data() + y * kBoardWidth, sizeof(Pixel) * kBoardWidth);
    return img;
}

} // namespace tarlina::test
