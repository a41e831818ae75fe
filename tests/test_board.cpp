// Placing cards into the board and the end-of-spread test.
#include "engine_fixture.h"

#include <QTest>

using namespace tarlina;
using namespace tarlina::test;

// Checks placing cards, resetting the board, ending a spread and the clipping in CopyPixels. Apart
// from blockCopyClips, each test builds a fresh EngineFixture, resets the board directly or
// through startSpread, drives the engine, then reads the Board and the memory controls. PlaceCard
// only lays a card down, so the tests of the spread's end call EndSpreadIfFull themselves. The
// methods ending in _data supply the rows that their namesakes fetch.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void resetEmptiesEverything();
    void placementFillsRowByRow();
    void twentiethCardIsCutByTheSurface();
    void placementPastTwentyPlacesNothing();
    void endTest_data();
    void endTest();
    void endTestBelowTwentyChangesNothing();
    void blockCopyClips_data();
    void blockCopyClips();
};

void TestBoard::resetEmptiesEverything()
{
    EngineFixture f;
    f.startSpread();
    f.deal({3, 8});
    // Leaves an angle for the reset to clear; without it the angles might all be 0 already.
    f.engine.RotateCard(0, 0, 3, 90);
    f.engine.ResetBoard();
    QCOMPARE(f.board().PlacedCount, 0);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            // Layout stores the card number plus one, so 0 can mean an empty cell. Both grids are
            // indexed by column first, then row.
            QCOMPARE(f.board().Layout[c][r], 0);
            QCOMPARE(f.board().Angles[c][r], 0);
        }
    for (bool d : f.board().Dealt)
        QVERIFY(!d);
    QVERIFY(f.boardMatches()); // cleared to the background
}

void TestBoard::placementFillsRowByRow()
{
    EngineFixture f;
    f.engine.ResetBoard();
    QCOMPARE(f.engine.PlaceCard(7), (Cell{0, 0}));
    QCOMPARE(f.board().Layout[0][0], 8);
    QVERIFY(!f.board().Dealt[7]); // placing is not dealing
    for (int card : {1, 2, 3, 4})
        f.engine.PlaceCard(card);
    // Five cards lie on the board, so this one goes to column 5 % 5 = 0, row 5 / 5 = 1.
    QCOMPARE(f.engine.PlaceCard(9), (Cell{0, 1})); // the sixth placement
    QCOMPARE(f.board().Layout[0][1], 10);
    QCOMPARE(f.board().PlacedCount, 6);
    QVERIFY(f.boardMatches());
    // Each card went down as one block copy from the strip.
    QCOMPARE(f.controls.blockCopies, 6);
    QCOMPARE(f.controls.pixelRuns, 0);
}

// Card 19 lands at column 19 % 5 = 4, row 19 / 5 = 3. Board column 402 is 324 + 78, so it must
// show strip column 80 * 19 + 78 = 1598.
void TestBoard::twentiethCardIsCutByTheSurface()
{
    EngineFixture f;
    f.engine.ResetBoard();
    Cell last;
    for (int card = 0; card < kCardCount; ++card)
        last = f.engine.PlaceCard(card);
    QCOMPARE(last, (Cell{4, 3}));
    QCOMPARE(f.board().PlacedCount, 20);
    // The card at (4, 3) starts at x = 324 and would reach x = 403; the
    // surface ends at 402, so its last pixel column is not there.
    for (int y = 0; y < kCardSize; ++y)
        QCOMPARE(f.controls.boardAt(402, 243 + y), f.strip.pixel(kCardSize * 19 + 78, y));
    QVERIFY(f.boardMatches());
}

void TestBoard::placementPastTwentyPlacesNothing()
{
    EngineFixture f;
    f.engine.ResetBoard();
    for (int card = 0; card < kCardCount; ++card)
        f.engine.PlaceCard(card);
    // Comparing all the pixels catches a stray drawing that PlacedCount alone would not reveal.
    const std::vector<Pixel> before = f.controls.board;
    QCOMPARE(f.engine.PlaceCard(0), Cell{});
    // The board is already full here, so this says nothing about how -1 is handled while there is
    // room.
    QCOMPARE(f.engine.PlaceCard(-1), Cell{});
    QCOMPARE(f.board().PlacedCount, 20);
    QVERIFY(f.controls.board == before);
}

// The rows fix when the closing "Ничего!!!" is added: with exactly one line listed, the question.
// An empty list stays empty, and a second line means a meaning was found.
void TestBoard::endTest_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("start-up layout: empty list") << QStringList{} << QStringList{};
    QTest::newRow("question alone") << QStringList{"Что было?"} << QStringList{"Что было?", "Ничего!!!"};
    QTest::newRow("a meaning listed") << QStringList{"Что есть?", "КОРОНА - успех"}
                                      << QStringList{"Что есть?", "КОРОНА - успех"};
}

void TestBoard::endTest()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    EngineFixture f;
    f.engine.ResetBoard();
    for (const QString& line : before)
        f.controls.list.push_back(line.toStdString());
    // Both flags start false in MemoryControls, so they are raised first; otherwise the checks
    // that they end up off would pass without the engine doing anything.
    f.controls.timer = true;
    f.controls.next = true;
    // Placing instead of dealing skips the neighbour matching, so no meanings join the lines from
    // the row.
    for (int card = 0; card < kCardCount; ++card)
        f.engine.PlaceCard(card);
    f.engine.EndSpreadIfFull();
    QVERIFY(!f.controls.timer);
    QVERIFY(!f.controls.next);
    QStringList got;
    for (const std::string& line : f.controls.list)
        got << QString::fromStdString(line);
    QCOMPARE(got, after);
}

void TestBoard::endTestBelowTwentyChangesNothing()
{
    EngineFixture f;
    f.startSpread();
    f.controls.timer = true;
    for (int card = 0; card < 19; ++card) {
        f.engine.PlaceCard(card);
        f.engine.EndSpreadIfFull();
        QVERIFY(f.controls.timer);
    }
    // The flags are swapped for one more call at 19 cards: the loop showed that the timer is left
    // on, and this shows that Next is left enabled.
    f.controls.timer = false;
    f.controls.next = true;
    f.engine.EndSpreadIfFull();
    QVERIFY(f.controls.next);
    // Still just the question from startSpread, with no closing line added.
    QCOMPARE(f.controls.list.size(), std::size_t(1));
}

void TestBoard::blockCopyClips_data()
{
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("inside") << 1 << 1 << 2 << 0;
    // Only source column 0, rows 0 and 1, lies inside the picture; those two pixels land at (3, 2)
    // and (3, 3).
    QTest::newRow("source left and above") << -2 << -1 << 1 << 1;
    // Three columns starting at -3 end at -1, so nothing lands in the target.
    QTest::newRow("target left and above") << 0 << 0 << -3 << -2;
    // The target has room for columns 4 and 5 and rows 3 and 4, so a 2 x 2 piece from source (3,
    // 2) arrives.
    QTest::newRow("past the right and bottom") << 3 << 2 << 4 << 3;
    QTest::newRow("wholly outside") << 0 << 0 << 9 << 0;
}

void TestBoard::blockCopyClips()
{
    // A 3 x 3 copy between two 6 x 5 pictures, checked pixel by pixel
    // against where each pixel must land, if anywhere.
    QFETCH(int, sx);
    QFETCH(int, sy);
    QFETCH(int, dx);
    QFETCH(int, dy);
    constexpr int W = 6, H = 5;
    // Source pixels are numbered from 1, so a 0 in the target can only mean that nothing was
    // copied there.
    std::vector<Pixel> src(W * H), dst(W * H, 0);
    for (int k = 0; k < W * H; ++k)
        src[std::size_t(k)] = Pixel(k + 1);
    CopyPixels({dst.data(), W, H, W}, dx, dy, {src.data(), W, H, W}, sx, sy, 3, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Runs the copy backwards, from a target pixel to the source pixel it should have come
            // from.
            const int fx = x - dx + sx, fy = y - dy + sy;
            // The source bounds are part of this test because src is indexed below only when it
            // holds.
            const bool copied = x >= dx && x < dx + 3 && y >= dy && y < dy + 3 && fx >= 0 && fy >= 0 && fx < W && fy < H;
            QCOMPARE(dst[std::size_t(y * W + x)], copied ? src[std::size_t(fy * W + fx)] : Pixel(0));
        }
}

QTEST_GUILESS_MAIN(TestBoard)
#include "test_board.moc"
