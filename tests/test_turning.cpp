// Turning cards: the angle arithmetic, the turned pictures, and the mouse.
#include "deck.h"
#include "engine_fixture.h"

#include <QTest>
#include <QTransform>

#include <limits>

#ifdef __linux__
#include <sys/mman.h>

#include <QFile>
#endif

using namespace tarlina;
using namespace tarlina::test;

namespace {

// The start-up layout: every cell holds its card, all unturned.
void LayOutInOrder(EngineFixture& f)
{
    f.engine.ResetBoard();
    for (int card = 0; card < kCardCount; ++card)
        f.engine.PlaceCard(card);
}

QImage CellImage(const MemoryControls& m, int c, int r)
{
    return BoardImage(m).copy(kCellPitch * c, kCellPitch * r, kCardSize, kCardSize);
}

} // namespace

class TestTurning : public QObject {
    Q_OBJECT
private slots:
    void releases_data();
    void releases();
    void backToZeroIsABlockCopy();
    void fourTurnsRestoreThePicture();
    void turnedPicturesMatchAnIndependentRotation_data();
    void turnedPicturesMatchAnIndependentRotation();
    void halfSymbolsMoveToTheirSides();
    void releasesThatTurnNothing_data();
    void releasesThatTurnNothing();
    void emptyCellTurnsNothing();
    void gapsRoundingAndTheCutCorner();
    void turnedWalkStopsAtItsLastPixel();
};

void TestTurning::releases_data()
{
    QTest::addColumn<int>("startAngle");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("angle");
    QTest::newRow("two right releases") << 0 << int(kRightButton) << 2 << 180;
    QTest::newRow("left release at 0") << 0 << int(kLeftButton) << 1 << 270;
    QTest::newRow("left release at 90") << 90 << int(kLeftButton) << 1 << 0;
    QTest::newRow("right release at 270") << 270 << int(kRightButton) << 1 << 0;
    QTest::newRow("three left releases") << 0 << int(kLeftButton) << 3 << 90;
}

void TestTurning::releases()
{
    QFETCH(int, startAngle);
    QFETCH(int, button);
    QFETCH(int, times);
    QFETCH(int, angle);
    EngineFixture f;
    LayOutInOrder(f);
    if (startAngle)
        f.engine.RotateCard(2, 1, 7, startAngle);
    for (int k = 0; k < times; ++k)
        f.engine.TurnCardByMouse(button, 2 * 81 + 40, 81 + 40);
    QCOMPARE(f.board().Angles[2][1], angle);
    QVERIFY(f.boardMatches());
}

void TestTurning::backToZeroIsABlockCopy()
{
    EngineFixture f;
    LayOutInOrder(f);
    f.engine.RotateCard(1, 0, 1, 90);
    const int copies = f.controls.blockCopies, runs = f.controls.pixelRuns;
    f.engine.TurnCardByMouse(kLeftButton, 100, 10);
    QCOMPARE(f.board().Angles[1][0], 0);
    QCOMPARE(f.controls.blockCopies, copies + 1);
    QCOMPARE(f.controls.pixelRuns, runs);
}

void TestTurning::fourTurnsRestoreThePicture()
{
    for (int button : {int(kLeftButton), int(kRightButton)}) {
        EngineFixture f;
        LayOutInOrder(f);
        const QImage before = BoardImage(f.controls);
        for (int k = 0; k < 4; ++k)
            f.engine.TurnCardByMouse(button, 200, 200);
        QCOMPARE(f.board().Angles[2][2], 0);
        QCOMPARE(BoardImage(f.controls), before);
    }
}

void TestTurning::turnedPicturesMatchAnIndependentRotation_data()
{
    QTest::addColumn<int>("angle");
    QTest::newRow("90") << 90;
    QTest::newRow("180") << 180;
    QTest::newRow("270") << 270;
}

void TestTurning::turnedPicturesMatchAnIndependentRotation()
{
    QFETCH(int, angle);
    for (int card : {0, 6, 13, 19}) {
        EngineFixture f;
        f.engine.ResetBoard();
        f.engine.PlaceCard(card);
        f.engine.RotateCard(0, 0, card, angle);
        const QImage face = f.strip.copy(kCardSize * card, 0, kCardSize, kCardSize);
        // Counter-clockwise on the screen is a negative angle for QTransform.
        QCOMPARE(CellImage(f.controls, 0, 0), face.transformed(QTransform().rotate(-angle)));
        QCOMPARE(f.controls.pixelRuns, 1);
    }
}

void TestTurning::halfSymbolsMoveToTheirSides()
{
    // At angle a, the half-symbol of edge i lies on side (i - a/90) mod 4:
    // the side's pixels equal the strip's pixels along edge i.
    auto edgeLine = [](const QImage& img, int side) {
        QList<QRgb> line;
        for (int t = 0; t < kCardSize; ++t) {
            switch (side) {
            case kLeftEdge: line << img.pixel(0, t); break;
            case kTopEdge: line << img.pixel(79 - t, 0); break;
            case kRightEdge: line << img.pixel(79, 79 - t); break;
            default: line << img.pixel(t, 79); break;
            }
        }
        return line; // read counter-clockwise around the card
    };
    for (int angle : {0, 90, 180, 270}) {
        EngineFixture f;
        f.engine.ResetBoard();
        f.engine.PlaceCard(5);
        f.engine.RotateCard(0, 0, 5, angle);
        const QImage face = f.strip.copy(kCardSize * 5, 0, kCardSize, kCardSize);
        const QImage turned = CellImage(f.controls, 0, 0);
        for (int edge = 0; edge < 4; ++edge)
            QCOMPARE(edgeLine(turned, SideOf(edge, angle)), edgeLine(face, edge));
    }
}

void TestTurning::releasesThatTurnNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    QTest::newRow("middle button") << int(kMiddleButton) << 40.0 << 40.0;
    QTest::newRow("no button") << int(kNoButton) << 40.0 << 40.0;
    QTest::newRow("unknown button") << 8 << 40.0 << 40.0;
    QTest::newRow("left of the board") << int(kLeftButton) << -30.0 << 40.0;
    QTest::newRow("just left, rounds to -1") << int(kLeftButton) << -0.6 << 40.0;
    QTest::newRow("above the board") << int(kRightButton) << 40.0 << -1.0;
    QTest::newRow("right of the cells") << int(kLeftButton) << 405.0 << 40.0;
    QTest::newRow("below the cells") << int(kLeftButton) << 40.0 << 324.0;
    QTest::newRow("far away") << int(kLeftButton) << 1e12 << -1e12;
    QTest::newRow("not a number") << int(kLeftButton) << nan << 40.0;
    QTest::newRow("infinite") << int(kRightButton) << 40.0 << inf;
}

void TestTurning::releasesThatTurnNothing()
{
    QFETCH(int, button);
    QFETCH(double, x);
    QFETCH(double, y);
    EngineFixture f;
    LayOutInOrder(f);
    const std::vector<Pixel> before = f.controls.board;
    f.engine.TurnCardByMouse(button, x, y);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            QCOMPARE(f.board().Angles[c][r], 0);
    QVERIFY(f.controls.board == before);
}

void TestTurning::emptyCellTurnsNothing()
{
    EngineFixture f;
    f.startSpread();
    f.deal({4});
    const std::vector<Pixel> before = f.controls.board;
    f.engine.TurnCardByMouse(kLeftButton, 100, 100);
    QCOMPARE(f.board().Angles[1][1], 0);
    QVERIFY(f.controls.board == before);
}

void TestTurning::gapsRoundingAndTheCutCorner()
{
    // Releases on the one-pixel gaps belong to the card left of or above
    // them, and fractional positions round to the nearest pixel.
    EngineFixture f;
    LayOutInOrder(f);
    f.engine.TurnCardByMouse(kRightButton, 80.0, 10.0); // gap right of (0, 0)
    f.engine.TurnCardByMouse(kRightButton, 10.0, 80.4); // gap below (0, 0), rounds to 80
    f.engine.TurnCardByMouse(kRightButton, 80.6, 10.0); // rounds to 81: cell (1, 0)
    f.engine.TurnCardByMouse(kRightButton, 404.4, 323.4); // the far corner: cell (4, 3)
    QCOMPARE(f.board().Angles[0][0], 180);
    QCOMPARE(f.board().Angles[1][0], 90);
    QCOMPARE(f.board().Angles[4][3], 90);
    // The turned card at (4, 3) is cut by the surface like the unturned one.
    QVERIFY(f.boardMatches());
}

#ifdef __linux__
namespace {

// Memory controls whose board lies at the lowest address the system maps,
// with scan lines longer than that address: a pointer one line before the
// board's first line wraps round the address space.
class LowBoardControls : public MemoryControls {
public:
    LowBoardControls()
    {
        QFile limit(QStringLiteral("/proc/sys/vm/mmap_min_addr"));
        const std::uintptr_t lowest
            = limit.open(QIODevice::ReadOnly) ? std::max(limit.readAll().trimmed().toULongLong(), 4096ULL) : 65536;
        stride_ = std::ptrdiff_t(lowest / sizeof(Pixel)) + kBoardWidth;
        bytes_ = std::size_t(stride_) * kBoardHeight * sizeof(Pixel);
        void* at = mmap(reinterpret_cast<void*>(lowest), bytes_, PROT_READ | PROT_WRITE,
            MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (at != MAP_FAILED)
            bits_ = static_cast<Pixel*>(at);
    }
    ~LowBoardControls() override
    {
        if (bits_)
            munmap(bits_, bytes_);
    }
    LowBoardControls(const LowBoardControls&) = delete;
    LowBoardControls& operator=(const LowBoardControls&) = delete;

    bool mapped() const { return bits_ != nullptr; }
    PixelView BoardPixels() override { return {bits_, kBoardWidth, kBoardHeight, stride_}; }
    QImage cell00() const
    {
        QImage img(kCardSize, kCardSize, QImage::Format_RGB32);
        for (int y = 0; y < kCardSize; ++y)
            for (int x = 0; x < kCardSize; ++x)
                img.setPixel(x, y, bits_[y * stride_ + x]);
        return img;
    }

private:
    Pixel* bits_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace
#endif

void TestTurning::turnedWalkStopsAtItsLastPixel()
{
    // A quarter turn at cell (0, 0) walks up the board from its bottom row
    // to its top row. One step more would point before the board: with the
    // board placed as here, the sanitizer build reports that step as a
    // pointer overflow.
#ifdef __linux__
    LowBoardControls controls;
    if (!controls.mapped())
        QSKIP("the lowest addresses are taken; nothing to place the board at");
    LoadStrip(controls);
    ScriptedRandom random;
    SpreadEngine engine(controls, random);
    const QImage strip = Strip();
    for (int card : {0, 7}) {
        engine.ResetBoard();
        engine.PlaceCard(card);
        for (int angle : {90, 180, 270}) {
            engine.RotateCard(0, 0, card, 90);
            const QImage face = strip.copy(kCardSize * card, 0, kCardSize, kCardSize);
            QCOMPARE(controls.cell00(), face.transformed(QTransform().rotate(-angle)));
        }
    }
#else
    QSKIP("needs Linux's mmap to place the board");
#endif
}

QTEST_GUILESS_MAIN(TestTurning)
#include "test_turning.moc"
