// Dealing and neighbour matching: the cases that pin the rules down, and
// whole spreads from many seeds checked against an independent account.
#include "deck.h"
#include "engine_fixture.h"

#include <QTest>

#include <algorithm>
#include <optional>
#include <set>

using namespace tarlina;
using namespace tarlina::test;

namespace {

struct Shared {
    int symbol, mine, theirs; // the symbol and its edge on each card
};

std::optional<Shared> SharedSymbol(int card, int other)
{
    const CardSymbols a = CardEdges(card), b = CardEdges(other);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (a[i] == b[j])
                return Shared{a[i], i, j};
    return std::nullopt;
}

QStringList Lines(const MemoryControls& m)
{
    QStringList out;
    for (const std::string& s : m.list)
        out << QString::fromStdString(s);
    return out;
}

QString Text(int symbol)
{
    return QString::fromUtf8(SymbolText(symbol).data(), SymbolText(symbol).size());
}

// A deal order in which no two touching cells share a symbol.
bool FindOrderWithoutMatches(std::vector<int>& order, std::array<bool, kCardCount>& used)
{
    const int n = static_cast<int>(order.size());
    if (n == kCardCount)
        return true;
    for (int card = 0; card < kCardCount; ++card) {
        if (used[card])
            continue;
        if (n % kColumns > 0 && SharedSymbol(card, order[n - 1]))
            continue;
        if (n >= kColumns && SharedSymbol(card, order[n - kColumns]))
            continue;
        used[card] = true;
        order.push_back(card);
        if (FindOrderWithoutMatches(order, used))
            return true;
        order.pop_back();
        used[card] = false;
    }
    return false;
}

} // namespace

class TestDealing : public QObject {
    Q_OBJECT
private slots:
    void pairs_data();
    void pairs();
    void firstCardsAndColumnZeroCompareOnlyWhereTheyCan();
    void drawRepeatsUntilAnUndealtCard();
    void dealOnAFullBoardDoesNothing();
    void matchingTurnsAreAbsolute();
    void untouchedNeighbourKeepsItsAngle();
    void spreadWithoutAMatchEndsWithNothing();
    void wholeSpreadsFromManySeeds();
    void matchOnTheTwentiethCardIsSeenByTheEndTest();
};

void TestDealing::pairs_data()
{
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("angles"); // of the cells dealt, in order
    QTest::newRow("0 then 1: crown, no turns") << QList<int>{0, 1} << QStringList{"КОРОНА - успех"} << QList<int>{0, 0};
    QTest::newRow("1 then 0: crown, both at 180")
        << QList<int>{1, 0} << QStringList{"КОРОНА - успех"} << QList<int>{180, 180};
    QTest::newRow("0 then 2: nothing shared") << QList<int>{0, 2} << QStringList{} << QList<int>{0, 0};
    QTest::newRow("0 above 5: hat, no turns")
        << QList<int>{0, 2, 4, 1, 3, 5} << QStringList{"ШЛЯПА - мечта"} << QList<int>{0, 0, 0, 0, 0, 0};
    // The tree lies on card 5's bottom edge and card 10's top edge.
    QTest::newRow("5 above 10: tree") << QList<int>{5, 1, 3, 6, 2, 10} << QStringList{"ДЕРЕВО - одиночество"}
                                      << QList<int>{0, 0, 0, 0, 0, 0};
    // 10 at (0, 0) and 5 at (0, 1): the tree lies on the new card's bottom
    // and the upper card's top, so both turn half round.
    QTest::newRow("10 above 5: both at 180")
        << QList<int>{10, 1, 3, 6, 2, 5} << QStringList{"ДЕРЕВО - одиночество"} << QList<int>{180, 0, 0, 0, 0, 180};
}

void TestDealing::pairs()
{
    QFETCH(QList<int>, cards);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, angles);
    EngineFixture f;
    f.startSpread();
    for (int card : cards) {
        f.random.queueCards({card});
        f.engine.DealNextCard();
    }
    QCOMPARE(Lines(f.controls), QStringList{"Что будет?"} + lines);
    for (int k = 0; k < int(cards.size()); ++k) {
        QCOMPARE(f.board().Layout[k % 5][k / 5], cards[k] + 1);
        QCOMPARE(f.board().Angles[k % 5][k / 5], angles[k]);
    }
    QVERIFY(f.boardMatches());
}

void TestDealing::firstCardsAndColumnZeroCompareOnlyWhereTheyCan()
{
    // Card 4's right edge and card 0's left edge carry the windmill, but
    // (4, 0) and (0, 1) do not touch: no wrap-around comparison.
    EngineFixture f;
    f.startSpread();
    f.deal({2, 17, 13, 8, 4, 0});
    QCOMPARE(f.board().Layout[0][1], 1);
    for (const std::string& line : f.controls.list)
        QVERIFY(line != SymbolText(20));
}

void TestDealing::drawRepeatsUntilAnUndealtCard()
{
    EngineFixture f;
    f.startSpread();
    f.deal({3});
    const int draws = f.random.draws, reseeds = f.random.reseeds;
    f.random.queueCards({3, 3, 3, 8});
    f.engine.DealNextCard();
    QCOMPARE(f.board().Layout[1][0], 9);
    QCOMPARE(f.random.draws - draws, 4);
    QCOMPARE(f.random.reseeds - reseeds, 1); // once per deal, not per draw
    QVERIFY(f.board().Dealt[3] && f.board().Dealt[8]);
}

void TestDealing::dealOnAFullBoardDoesNothing()
{
    EngineFixture f;
    f.engine.ResetBoard();
    for (int card = 0; card < kCardCount; ++card)
        f.engine.PlaceCard(card);
    const std::vector<Pixel> before = f.controls.board;
    f.engine.DealNextCard(); // the start-up layout: full, and nothing dealt
    QCOMPARE(f.board().PlacedCount, 20);
    QCOMPARE(f.random.draws, 0);
    QVERIFY(f.controls.board == before);
}

void TestDealing::matchingTurnsAreAbsolute()
{
    // The user turns card 1 a quarter; when card 0 then matches it, the
    // table angle replaces that turn rather than adding to it.
    EngineFixture f;
    f.startSpread();
    f.deal({1});
    f.engine.TurnCardByMouse(kRightButton, 40, 40);
    QCOMPARE(f.board().Angles[0][0], 90);
    f.deal({0});
    QCOMPARE(f.board().Angles[0][0], 180);
    QCOMPARE(f.board().Angles[1][0], 180);
    QVERIFY(f.boardMatches());
}

void TestDealing::untouchedNeighbourKeepsItsAngle()
{
    // Card 0 then card 1 needs no turn: a quarter turn the user gave card 0
    // stays.
    EngineFixture f;
    f.startSpread();
    f.deal({0});
    f.engine.TurnCardByMouse(kLeftButton, 40, 40);
    f.deal({1});
    QCOMPARE(Lines(f.controls), (QStringList{"Что будет?", "КОРОНА - успех"}));
    QCOMPARE(f.board().Angles[0][0], 270);
    QCOMPARE(f.board().Angles[1][0], 0);
}

void TestDealing::spreadWithoutAMatchEndsWithNothing()
{
    std::vector<int> order;
    std::array<bool, kCardCount> used{};
    QVERIFY(FindOrderWithoutMatches(order, used));
    EngineFixture f;
    f.startSpread();
    f.controls.timer = true;
    for (int card : order) {
        f.random.queueCards({card});
        f.engine.DealNextCard();
    }
    QCOMPARE(Lines(f.controls), (QStringList{"Что будет?", "Ничего!!!"}));
    QVERIFY(!f.controls.timer && !f.controls.next);
}

void TestDealing::wholeSpreadsFromManySeeds()
{
    int doubleMatches = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        EngineFixture f;
        f.random = ScriptedRandom(seed);
        f.startSpread();
        f.controls.timer = true;
        QStringList expected{"Что будет?"};
        for (int step = 0; step < kCardCount; ++step) {
            const Grid<int> before = f.board().Angles;
            f.engine.DealNextCard();
            const Board& b = f.board();
            QCOMPARE(b.PlacedCount, step + 1);
            const int c = step % 5, r = step / 5, card = b.Layout[c][r] - 1;
            QVERIFY(card >= 0 && b.Dealt[card]);

            std::optional<Shared> left, up;
            if (c > 0 && (left = SharedSymbol(card, b.Layout[c - 1][r] - 1)))
                expected << Text(left->symbol);
            if (r > 0 && (up = SharedSymbol(card, b.Layout[c][r - 1] - 1)))
                expected << Text(up->symbol);
            doubleMatches += left && up;
            // A card the tables turn ends with the matched edge facing the
            // other card; one they leave alone keeps the angle it had.
            const bool upTurnedNewCard = up && up->mine != kTopEdge;
            if (left) {
                if (left->theirs != kRightEdge)
                    QCOMPARE(SideOf(left->theirs, b.Angles[c - 1][r]), int(kRightEdge));
                else
                    QCOMPARE(b.Angles[c - 1][r], before[c - 1][r]);
                if (!upTurnedNewCard)
                    QCOMPARE(SideOf(left->mine, b.Angles[c][r]), int(kLeftEdge));
            }
            if (up) {
                if (up->mine != kTopEdge)
                    QCOMPARE(SideOf(up->mine, b.Angles[c][r]), int(kTopEdge));
                if (up->theirs != kBottomEdge)
                    QCOMPARE(SideOf(up->theirs, b.Angles[c][r - 1]), int(kBottomEdge));
                else
                    QCOMPARE(b.Angles[c][r - 1], before[c][r - 1]);
            }
            if (!left && !up)
                QCOMPARE(b.Angles[c][r], 0);
            for (int cc = 0; cc < kColumns; ++cc)
                for (int rr = 0; rr < kRows; ++rr)
                    if (!(cc == c && rr == r) && !(left && cc == c - 1 && rr == r) && !(up && cc == c && rr == r - 1))
                        QCOMPARE(b.Angles[cc][rr], before[cc][rr]);
            if (step == kCardCount - 1 && expected.size() == 1)
                expected << QStringLiteral("Ничего!!!");
            QCOMPARE(Lines(f.controls), expected);
            for (const auto& column : b.Angles)
                for (int a : column)
                    QVERIFY(a == 0 || a == 90 || a == 180 || a == 270);
        }
        // Every card once, and Dealt says the same as Layout.
        std::set<int> seen;
        for (const auto& column : f.board().Layout)
            for (int v : column)
                seen.insert(v - 1);
        QCOMPARE(int(seen.size()), kCardCount);
        QVERIFY(std::all_of(f.board().Dealt.begin(), f.board().Dealt.end(), [](bool d) { return d; }));
        QVERIFY(f.boardMatches());
        QVERIFY(!f.controls.timer);
        const QStringList lines = Lines(f.controls);
        QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size()); // no symbol twice
    }
    QVERIFY(doubleMatches > 0); // the seeds reach the left-and-above case
}

// The end test runs after the neighbour check: in this order the only
// match comes with the twentieth card, so the spread does not end with
// "Ничего!!!".
void TestDealing::matchOnTheTwentiethCardIsSeenByTheEndTest()
{
    EngineFixture f;
    f.startSpread();
    f.deal({0, 2, 4, 1, 3, 6, 8, 5, 7, 9, 10, 12, 14, 11, 13, 16, 19, 17, 15, 18});
    QCOMPARE(f.board().PlacedCount, kCellCount);
    QCOMPARE(Lines(f.controls), (QStringList{"Что будет?", "СЕРДЦЕ - разбитое сердце"}));
}

QTEST_GUILESS_MAIN(TestDealing)
#include "test_dealing.moc"
