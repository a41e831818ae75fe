// SPDX-License-Identifier: MIT
// The pictures: the committed files are exactly what the drawing tool
// makes, and the card strip follows the deck's rules.
#include "board.h"
#include "deck.h"
#include "hand_hotspot.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace tarlina;

namespace {

// Values are in QRgb order with alpha 0xFF, so a match also proves the pixel opaque: a
// half-transparent red, 0x80FF0000, is not in the set.
const QSet<QRgb> kPalette = {
    0xFF000000,
    0xFF800000,
    0xFF008000,
    0xFF808000,
    0xFF000080,
    0xFF800080,
    0xFF008080,
    0xFFC0C0C0,
    0xFF808080,
    0xFFFF0000,
    0xFF00FF00,
    0xFFFFFF00,
    0xFF0000FF,
    0xFFFF00FF,
    0xFF00FFFF,
    0xFFFFFFFF,
};
constexpr QRgb kBlue = 0xFF0000FF;

// A null image has no pixels to fail on and so passes. Callers that load a picture themselves
// compare its size first, which catches a file that did not load.
bool OnlyPalette(const QImage& img, bool allowClear = false)
{
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // The colour bits under a fully transparent pixel do not show, so they are not held
            // against the palette. Partial alpha still fails.
            if (allowClear && qAlpha(p) == 0)
                continue;
            if (!kPalette.contains(p))
                return false;
        }
    return true;
}

// Edge midpoints of a card in its own pixels, by edge index.
const QPointF kMidpoints[4] = {{0, 40}, {40, 0}, {80, 40}, {40, 80}};

} // namespace

// Qt Test runs the private slots in the order they are declared. Two sources are read: the
// pictures compiled in under ":/assets" and the files in TARLINA_ASSETS_DIR. The first slot ties
// the files on disk to the drawing tool, and the others check rules on the pictures' content. The
// slots share strip_, which none of them changes, so they can also be run singly.
class TestArt : public QObject {
    Q_OBJECT
private slots:
    void committedFilesAreWhatTheToolDraws();
    void stripSizeAndFormat();
    void stripUsesOnlyPaletteColours();
    void cardsAreBlueInTheirCentresAndCorners();
    void everyHalfSymbolReachesItsEdge();
    void nothingOutsideTheSymbolCircles();
    void coloursMeetTheBlueOnlyAcrossAnOutline();
    void iconsAtEverySize();
    void scalableIconIsTheIconPixelForPixel();
    void aboutPicture();
    void handPointer();
    void handPointerFile();

private:
    // RGB32 makes pixel() return alpha 0xFF, so pixels compare directly with kBlue. A strip that
    // failed to load stays null and is caught by the size check in stripSizeAndFormat.
    QImage strip_ = QImage(QStringLiteral(":/assets/cards.png")).convertToFormat(QImage::Format_RGB32);
};

// Runs the tool into a temporary folder, compares the two lists of file names, then the files one
// by one. The names come first because the loop opens each drawn name in both folders and relies
// on its being there.
void TestArt::committedFilesAreWhatTheToolDraws()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral(TARLINA_ART_TOOL), {out.path()});
    // This is also false when the tool could not be started, so a missing tool stops the test
    // here.
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);

    QStringList drawn, committed;
    // Other kinds of file may lie in the assets folder without upsetting the comparison of names.
    const QStringList pictures{
        QStringLiteral("*.png"), QStringLiteral("*.ico"), QStringLiteral("*.svg"), QStringLiteral("*.cur")};
    // Paths are kept relative to their root, subfolder included, so that "icons/tarlina-16.png"
    // reads the same in both lists.
    for (QDirIterator it(out.path(), pictures, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        drawn << QDir(out.path()).relativeFilePath(it.next());
    for (QDirIterator it(QStringLiteral(TARLINA_ASSETS_DIR), pictures, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        committed << QDir(QStringLiteral(TARLINA_ASSETS_DIR)).relativeFilePath(it.next());
    // QDirIterator promises no order, so the lists can be compared only once sorted.
    drawn.sort();
    committed.sort();
    QCOMPARE(committed, drawn);
    for (const QString& name : drawn) {
        // The scalable icon and the pointer file: byte for byte.
        if (name.endsWith(QLatin1String(".svg")) || name.endsWith(QLatin1String(".cur"))) {
            QFile a(QStringLiteral(TARLINA_ASSETS_DIR "/") + name), b(out.filePath(name));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(),
                qPrintable(name + QStringLiteral(" differs from what the tool draws; run make art")));
            continue;
        }
        // These are compared as decoded pixels, since the same picture can be compressed to
        // different bytes. Both sides need one format because QImage's comparison takes the format
        // into account.
        const QImage a = QImage(QStringLiteral(TARLINA_ASSETS_DIR "/") + name).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(out.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        // Two null images compare equal, so without the first test a pair of unreadable files
        // would pass.
        QVERIFY2(!a.isNull() && a == b,
            qPrintable(name + QStringLiteral(" differs from what the tool draws; run make art")));
    }
}

void TestArt::stripSizeAndFormat()
{
    QCOMPARE(strip_.size(), QSize(kStripWidth, kStripHeight));
    // 24-bit colour: an 8-bit truecolour PNG without alpha.
    QFile f(QStringLiteral(":/assets/cards.png"));
    // strip_ has already been converted to RGB32, so the format the PNG is stored in has to be
    // read from the file itself.
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A PNG begins with an 8-byte signature, the header chunk's length and type (8 bytes), and the
    // width and height (8 bytes). Bit depth and colour type follow at offsets 24 and 25, so 26
    // bytes are enough.
    const QByteArray header = f.read(26);
    QCOMPARE(int(header.at(24)), 8); // bit depth
    QCOMPARE(int(header.at(25)), 2); // colour type: RGB
}

void TestArt::stripUsesOnlyPaletteColours()
{
    QVERIFY(OnlyPalette(strip_));
}

void TestArt::cardsAreBlueInTheirCentresAndCorners()
{
    for (int card = 0; card < kCardCount; ++card) {
        const int x0 = kCardSize * card;
        // The middle of an 80-pixel card falls between pixels 39 and 40, so one from either side
        // is tried. The corners are 40 pixels from the nearest edge midpoint, well outside the
        // symbols' circles.
        for (QPoint p : {QPoint(40, 40), QPoint(39, 39), QPoint(0, 0), QPoint(79, 0), QPoint(0, 79), QPoint(79, 79)})
            QVERIFY2(strip_.pixel(x0 + p.x(), p.y()) == kBlue, qPrintable(QStringLiteral("card %1").arg(card)));
    }
}

// Walks the outermost row or column of pixels on each side and counts those that are not blue, so
// a symbol that stops one pixel short of the edge fails.
void TestArt::everyHalfSymbolReachesItsEdge()
{
    for (int card = 0; card < kCardCount; ++card)
        for (int edge = 0; edge < 4; ++edge) {
            int inked = 0;
            // The walk covers 54 pixels, 13 to 66, around the midpoint at 40. They all lie inside
            // the 28-pixel circle that nothingOutsideTheSymbolCircles allows.
            for (int t = 13; t < 67; ++t) {
                // On the left and right edges x is fixed and t runs down the card; on the top and
                // bottom y is fixed and t runs across.
                const int x = edge == kLeftEdge ? 0 : edge == kRightEdge ? 79 : t;
                const int y = edge == kTopEdge ? 0 : edge == kBottomEdge ? 79 : t;
                inked += strip_.pixel(kCardSize * card + x, y) != kBlue;
            }
            QVERIFY2(inked >= 3, qPrintable(QStringLiteral("card %1 edge %2").arg(card).arg(edge)));
        }
}

void TestArt::nothingOutsideTheSymbolCircles()
{
    for (int card = 0; card < kCardCount; ++card)
        for (int y = 0; y < kCardSize; ++y)
            for (int x = 0; x < kCardSize; ++x) {
                bool inCircle = false;
                // Distances are taken from the pixel's centre, hence the 0.5. On row 40, pixel 27
                // is about 27.5 from the left midpoint and inside; pixel 28 is about 28.5 away and
                // must be blue. Neighbouring midpoints are about 56.6 apart, so the circles do not
                // meet.
                for (const QPointF& m : kMidpoints)
                    inCircle |= std::hypot(x + 0.5 - m.x(), y + 0.5 - m.y()) <= 28.0;
                if (!inCircle)
                    QVERIFY2(strip_.pixel(kCardSize * card + x, y) == kBlue,
                        qPrintable(QStringLiteral("card %1 at %2,%3").arg(card).arg(x).arg(y)));
            }
}

// The one-pixel black outline closes every symbol, also where its circle
// or the card's edge cuts it: no coloured pixel touches the blue.
void TestArt::coloursMeetTheBlueOnlyAcrossAnOutline()
{
    constexpr QRgb kBlack = 0xFF000000;
    for (int card = 0; card < kCardCount; ++card)
        for (int y = 0; y < kCardSize; ++y)
            for (int x = 0; x < kCardSize; ++x) {
                const QRgb p = strip_.pixel(kCardSize * card + x, y);
                if (p == kBlue || p == kBlack)
                    continue;
                // Only the four side neighbours count; a coloured pixel may touch blue at a
                // corner.
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const int nx = x + d.x(), ny = y + d.y();
                    // Without this, x = 79 would look at column 0 of the next card in the strip,
                    // which is no neighbour on the table.
                    if (nx < 0 || ny < 0 || nx >= kCardSize || ny >= kCardSize)
                        continue;
                    QVERIFY2(strip_.pixel(kCardSize * card + nx, ny) != kBlue,
                        qPrintable(QStringLiteral("card %1 at %2,%3").arg(card).arg(x).arg(y)));
                }
            }
}

// Checks the two drawn sizes, 32 and 16 pixels, and then that the files in the list are
// whole-number enlargements of one of them.
void TestArt::iconsAtEverySize()
{
    const QImage icon(QStringLiteral(":/assets/icon.png"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(OnlyPalette(icon));
    QCOMPARE(icon.pixel(0, 0), kBlue);
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            red += icon.pixel(x, y) == 0xFFFF0000;
    QVERIFY(red > 100); // the heart
    const QImage small(QStringLiteral(TARLINA_ASSETS_DIR "/icons/tarlina-16.png"));
    QCOMPARE(small.size(), QSize(16, 16));
    QVERIFY(OnlyPalette(small));
    // 48 is not a multiple of 32, so it is built from the 16-pixel icon. The bases are references,
    // so both images must outlive this table.
    const struct {
        int size;
        const QImage& base;
    } sizes[] = {{32, icon}, {48, small}, {64, icon}, {128, icon}, {256, icon}};
    for (const auto& s : sizes) {
        const QImage big(QStringLiteral(TARLINA_ASSETS_DIR "/icons/tarlina-%1.png").arg(s.size));
        QCOMPARE(big.size(), QSize(s.size, s.size));
        // Each base pixel becomes an f by f block. For 48 from 16, f is 3, and x = 45 to 47 all
        // read base column 15.
        const int f = s.size / s.base.width();
        for (int y = 0; y < s.size; ++y)
            for (int x = 0; x < s.size; ++x)
                QCOMPARE(big.pixel(x, y), s.base.pixel(x / f, y / f));
    }
}

// The SVG icon is whole-pixel rectangles with crisp edges, painting exactly
// the 32-pixel icon, so it scales to sharp square blocks.
void TestArt::scalableIconIsTheIconPixelForPixel()
{
    QFile file(QStringLiteral(TARLINA_ASSETS_DIR "/icons/tarlina.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QImage painted(32, 32, QImage::Format_ARGB32);
    // Any pixel the rectangles leave uncovered stays transparent and fails the final comparison
    // with the opaque icon.
    painted.fill(Qt::transparent);
    bool sawSvg = false;
    int rects = 0;
    // Malformed XML also ends this loop, which is why hasError() is asked afterwards.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            sawSvg = true;
            QCOMPARE(a.value(QLatin1String("viewBox")).toString(), QStringLiteral("0 0 32 32"));
            QCOMPARE(a.value(QLatin1String("shape-rendering")).toString(), QStringLiteral("crispEdges"));
            continue;
        }
        // Any other element, such as a path or a group, would paint something this loop does not
        // reproduce, so it fails the test.
        QCOMPARE(xml.name().toString(), QStringLiteral("rect"));
        bool ok[4];
        // toInt() refuses a missing attribute as well as a fraction such as "1.5", so both end at
        // the check below.
        const int x = a.value(QLatin1String("x")).toInt(&ok[0]), y = a.value(QLatin1String("y")).toInt(&ok[1]);
        const int w = a.value(QLatin1String("width")).toInt(&ok[2]), h = a.value(QLatin1String("height")).toInt(&ok[3]);
        QVERIFY2(ok[0] && ok[1] && ok[2] && ok[3], "every rectangle lies on whole pixels");
        // Keeps the setPixel calls inside the 32 by 32 canvas.
        QVERIFY(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= 32 && y + h <= 32);
        const QColor fill(a.value(QLatin1String("fill")).toString());
        QVERIFY(fill.isValid());
        // Where rectangles overlap the later one wins, as in SVG's own painting order.
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                painted.setPixel(i, j, fill.rgba());
        ++rects;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(sawSvg);
    QVERIFY(rects > 1);
    QCOMPARE(painted, QImage(QStringLiteral(":/assets/icon.png")).convertToFormat(QImage::Format_ARGB32));
}

void TestArt::aboutPicture()
{
    const QImage about(QStringLiteral(":/assets/about.png"));
    QCOMPARE(about.size(), QSize(71, 126));
    QVERIFY(OnlyPalette(about));
}

void TestArt::handPointer()
{
    const QImage bits = QImage(QStringLiteral(":/assets/hand-bitmap.png")).convertToFormat(QImage::Format_RGB32);
    const QImage mask = QImage(QStringLiteral(":/assets/hand-mask.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bits.size(), QSize(32, 32));
    QCOMPARE(mask.size(), QSize(32, 32));
    int black = 0, white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Dark means ink in the bitmap and opaque in the mask. The pointer thus has three
            // kinds of pixel: black, white (opaque without ink) and transparent.
            const bool ink = qGray(bits.pixel(x, y)) < 128, opaque = qGray(mask.pixel(x, y)) < 128;
            QVERIFY(!ink || opaque); // black only where the pointer is opaque
            black += ink && opaque;
            white += !ink && opaque;
        }
    QVERIFY(black > 40 && white > 80);
    QVERIFY(qGray(mask.pixel(kHandHotSpotX, kHandHotSpotY)) < 128); // the fingertip is part of the hand
    // With the check above, this makes the hot spot the topmost opaque pixel of its column.
    for (int y = 0; y < kHandHotSpotY; ++y)
        QVERIFY(qGray(mask.pixel(kHandHotSpotX, y)) >= 128);
}

void TestArt::handPointerFile()
{
    // The Windows pointer file: one 32 x 32 two-colour image with the
    // fingertip as hot spot, showing the same hand as the bitmap and mask.
    QFile file(QStringLiteral(TARLINA_ASSETS_DIR "/hand.cur"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray cur = file.readAll();
    // The file is little-endian. The quint8 casts stop bytes of 0x80 and above from being
    // sign-extended and spoiling the upper bits.
    auto u16 = [&cur](int at) { return int(quint8(cur[at])) | int(quint8(cur[at + 1])) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    // File header, one directory entry, bitmap header, two 4-byte colours, then two one-bit planes
    // of 32 rows by 4 bytes: 326 in all. This must hold before the fixed offsets below are read.
    QCOMPARE(cur.size(), 6 + 16 + 40 + 8 + 2 * 128);
    QCOMPARE(u16(0), 0);
    QCOMPARE(u16(2), 2); // a pointer, not an icon
    QCOMPARE(u16(4), 1);
    QCOMPARE(int(quint8(cur[6])), 32);
    QCOMPARE(int(quint8(cur[7])), 32);
    // In a pointer's directory entry these two fields hold the hot spot.
    QCOMPARE(u16(10), kHandHotSpotX);
    QCOMPARE(u16(12), kHandHotSpotY);
    // The image data starts right after the 6 + 16 bytes of headers, so its length is 326 - 22 =
    // 304 and its offset 22.
    QCOMPARE(u32(14), cur.size() - 22);
    QCOMPARE(u32(18), 22);
    QCOMPARE(u32(22 + 8), 64); // colour rows and mask rows
    QCOMPARE(u16(22 + 14), 1); // one bit per pixel
    const QImage bits = QImage(QStringLiteral(":/assets/hand-bitmap.png")).convertToFormat(QImage::Format_RGB32);
    const QImage mask = QImage(QStringLiteral(":/assets/hand-mask.png")).convertToFormat(QImage::Format_RGB32);
    const int colourRows = 22 + 40 + 8, maskRows = colourRows + 128;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Eight pixels share a byte, leftmost in the highest bit. For x = 10, y = 0: row 31
            // starts at 124, plus 1 gives byte 125, and the bit is 0x20.
            const int at = (31 - y) * 4 + x / 8, bit = 0x80 >> (x % 8); // bottom row first
            const bool white = quint8(cur[colourRows + at]) & bit, clear = quint8(cur[maskRows + at]) & bit;
            const bool ink = qGray(bits.pixel(x, y)) < 128, opaque = qGray(mask.pixel(x, y)) < 128;
            QCOMPARE(clear, !opaque);
            // A transparent pixel must also have its colour bit at 0: Windows inverts the screen
            // where both bits are set.
            QCOMPARE(white, opaque && !ink);
        }
}

// QImage needs no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestArt)
#include "test_art.moc"
