// SPDX-License-Identifier: MIT
// Draws every picture the game uses and writes it as PNG:
//   tarlina-art ASSETS_DIR [--sheet SYMBOLS_PNG]
// The card strip is drawn as the deck really is, one seamless picture on a
// torus: the twenty cards in card order on a 5 x 4 grid, every symbol drawn
// whole on the edge where its two halves meet, and the torus then cut into
// the cards.
#include "cursor_file.h"
#include "deck.h"
#include "pictures.h"
#include "svg.h"
#include "symbols.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

constexpr int kTorusWidth = 400, kTorusHeight = 320, kCard = 80;

QImage ToImage(const art::Sprite& s, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(s.width(), s.height(), QImage::Format_ARGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const int c = s.at(x, y);
            img.setPixel(x, y, c == art::kClear ? 0u : art::Rgb(c));
        }
    return img.convertToFormat(format);
}

// Puts a symbol's sprite on the torus, centred on the edge midpoint (bx, by),
// wrapping around its borders and keeping inside the symbol's circle.
void Stamp(art::Sprite& torus, const art::Sprite& sym, int bx, int by)
{
    const int half = art::kSymbolSize / 2;
    for (int j = 0; j < sym.height(); ++j)
        for (int i = 0; i < sym.width(); ++i) {
            const double dx = i + 0.5 - half, dy = j + 0.5 - half;
            if (sym.at(i, j) == art::kClear || dx * dx + dy * dy > art::kSymbolRadius * art::kSymbolRadius)
                continue;
            const int x = ((bx - half + i) % kTorusWidth + kTorusWidth) % kTorusWidth;
            const int y = ((by - half + j) % kTorusHeight + kTorusHeight) % kTorusHeight;
            torus.dot(x, y, sym.at(i, j));
        }
}

art::Sprite DrawStrip()
{
    art::Sprite torus(kTorusWidth, kTorusHeight, art::kBlue);
    for (int card = 0; card < tarlina::kCardCount; ++card) {
        const int c = card % 5, r = card / 5;
        const tarlina::CardSymbols edges = tarlina::CardEdges(card);
        // Each symbol is on exactly one right or bottom edge, so this draws
        // each once.
        Stamp(torus, art::DrawSymbol(edges[tarlina::kRightEdge]), kCard * (c + 1), kCard * r + kCard / 2);
        Stamp(torus, art::DrawSymbol(edges[tarlina::kBottomEdge]), kCard * c + kCard / 2, kCard * (r + 1));
    }
    art::Sprite strip(kCard * tarlina::kCardCount, kCard, art::kBlue);
    for (int card = 0; card < tarlina::kCardCount; ++card)
        for (int y = 0; y < kCard; ++y)
            for (int x = 0; x < kCard; ++x)
                strip.dot(kCard * card + x, y, torus.at(kCard * (card % 5) + x, kCard * (card / 5) + y));
    return strip;
}

QImage Enlarged(const QImage& img, int factor)
{
    return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A 1-bit picture of the pixels for which pick is true, black where set,
// which is how QBitmap reads a set bit.
QImage Bits(const art::Sprite& s, bool (*pick)(int))
{
    QImage img(s.width(), s.height(), QImage::Format_Mono);
    img.setColor(0, 0xFFFFFFFFu);
    img.setColor(1, 0xFF000000u);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            img.setPixel(x, y, pick(s.at(x, y)) ? 1 : 0);
    return img;
}

// Every symbol enlarged three times, with the same symbol at the size it is
// played right under it, and its name.
QImage ContactSheet()
{
    const int cols = 8, scale = 3, tile = art::kSymbolSize * scale, gap = 6;
    const int cellW = tile + 2 * gap, cellH = tile + gap + art::kSymbolSize + 28;
    QImage sheet(cols * cellW, 5 * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(0x20, 0x20, 0x20));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    for (int s = 1; s <= tarlina::kSymbolCount; ++s) {
        const int x = ((s - 1) % cols) * cellW + gap, y = ((s - 1) / cols) * cellH + gap;
        art::Sprite bg(art::kSymbolSize, art::kSymbolSize, art::kBlue);
        art::DrawSymbol(s).drawOnto(bg, 0, 0);
        const QImage actual = ToImage(bg);
        p.drawImage(x, y, Enlarged(actual, scale));
        const int actualY = y + tile + gap;
        p.drawImage(x + (tile - art::kSymbolSize) / 2, actualY, actual);
        const QString text
            = QString::fromUtf8(tarlina::SymbolText(s).data(), static_cast<qsizetype>(tarlina::SymbolText(s).size()));
        p.setPen(Qt::white);
        p.drawText(QRect(x, actualY + art::kSymbolSize + 2, tile, 22), Qt::AlignCenter,
            QStringLiteral("%1 %2").arg(s).arg(text.section(QStringLiteral(" - "), 0, 0)));
    }
    return sheet;
}

bool Save(const QImage& img, const QString& path, const char* format = "PNG")
{
    if (img.save(path, format))
        return true;
    std::fprintf(stderr, "tarlina-art: cannot write %s\n", qPrintable(path));
    return false;
}

// Writes the bytes as they are: the scalable icon and the pointer file.
bool SaveBytes(const char* data, std::size_t count, const QString& path)
{
    QFile file(path);
    const auto size = static_cast<qint64>(count);
    if (file.open(QIODevice::WriteOnly) && file.write(data, size) == size && file.flush())
        return true;
    std::fprintf(stderr, "tarlina-art: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // A drawing tool needs no display; the application object is only there
    // for the contact sheet's fonts.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tarlina-art ASSETS_DIR [--sheet SYMBOLS_PNG]\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path()) || !QDir().mkpath(out.filePath(QStringLiteral("icons")))) {
        std::fprintf(stderr, "tarlina-art: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    bool ok
        = Save(ToImage(DrawStrip()).convertToFormat(QImage::Format_RGB888), out.filePath(QStringLiteral("cards.png")));
    const QImage icon32 = ToImage(art::DrawIcon(32)), icon16 = ToImage(art::DrawIcon(16));
    ok &= Save(icon32, out.filePath(QStringLiteral("icon.png")));
    ok &= Save(icon16, out.filePath(QStringLiteral("icons/tarlina-16.png")));
    ok &= Save(icon32, out.filePath(QStringLiteral("icon.ico")), "ICO"); // for Windows builds
    ok &= Save(icon32, out.filePath(QStringLiteral("icons/tarlina-32.png")));
    ok &= Save(Enlarged(icon16, 3), out.filePath(QStringLiteral("icons/tarlina-48.png")));
    const std::string svg = art::Svg(art::DrawIcon(32)); // scalable
    ok &= SaveBytes(svg.data(), svg.size(), out.filePath(QStringLiteral("icons/tarlina.svg")));
    for (int factor : {2, 4, 8})
        ok &= Save(Enlarged(icon32, factor), out.filePath(QStringLiteral("icons/tarlina-%1.png").arg(32 * factor)));
    ok &= Save(ToImage(art::DrawAboutPicture()), out.filePath(QStringLiteral("about.png")));
    const art::Sprite hand = art::DrawHand();
    ok &= Save(Bits(hand, [](int c) { return c == art::kBlack; }), out.filePath(QStringLiteral("hand-bitmap.png")));
    ok &= Save(Bits(hand, [](int c) { return c != art::kClear; }), out.filePath(QStringLiteral("hand-mask.png")));
    // The same hand as a Windows pointer file, for the Windows edition.
    const std::vector<unsigned char> cursor = art::CursorFile(hand, kHandHotSpotX, kHandHotSpotY);
    ok &= SaveBytes(
        reinterpret_cast<const char*>(cursor.data()), cursor.size(), out.filePath(QStringLiteral("hand.cur")));

    const int sheetAt = static_cast<int>(args.indexOf(QStringLiteral("--sheet")));
    if (sheetAt > 0 && sheetAt + 1 < args.size())
        ok &= Save(ContactSheet(), args[sheetAt + 1]);
    return ok ? 0 : 1;
}
