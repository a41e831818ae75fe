// The deck and symbol tables: the properties the matching relies on, and
// the texts the list shows.
#include "deck.h"

#include <QTest>

#include <map>
#include <set>

using namespace tarlina;

// Checks the deck table, read through CardEdges, and the symbol texts, read through SymbolText,
// against fixed rows and general rules. Two known rows anchor the table. The rest proves that the
// cards tile a 5 by 4 torus, with symbols matching across touching edges. The cases share no
// state, so they can run in any order.
class TestDeck : public QObject {
    Q_OBJECT
private slots:
    void knownRows();
    void everySymbolTwiceOnOppositeEdgesOfTwoCards();
    void noTwoCardsShareMoreThanOneSymbol();
    void cardOrderIsSeamlessOnTheTorus();
    void sharedSymbols_data();
    void sharedSymbols();
    void symbolTexts();
    void outOfRangeNumbers();
};

void TestDeck::knownRows()
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The order is left, top, right, bottom.
    QCOMPARE(CardEdges(0), (CardSymbols{20, 2, 12, 39}));
    QCOMPARE(CardEdges(19), (CardSymbols{29, 10, 26, 11}));
}

void TestDeck::everySymbolTwiceOnOppositeEdgesOfTwoCards()
{
    std::map<int, std::vector<std::pair<int, int>>> where; // symbol -> (card, edge)
    for (int card = 0; card < kCardCount; ++card)
        for (int edge = 0; edge < 4; ++edge)
            where[CardEdges(card)[edge]].push_back({card, edge});
    QCOMPARE(int(where.size()), kSymbolCount);
    for (const auto& [symbol, places] : where) {
        QVERIFY2(symbol >= 1 && symbol <= kSymbolCount, qPrintable(QString::number(symbol)));
        // Must come before the next two checks: a failure returns here, before places[1] is read.
        QCOMPARE(int(places.size()), 2);
        QVERIFY(places[0].first != places[1].first);
        // Opposite edges are two apart. Symbol 12 is on card 0's edge 2 and card 1's edge 0: (2 +
        // 2) % 4 = 0.
        QCOMPARE((places[0].second + 2) % 4, places[1].second);
    }
}

void TestDeck::noTwoCardsShareMoreThanOneSymbol()
{
    for (int a = 0; a < kCardCount; ++a)
        for (int b = a + 1; b < kCardCount; ++b) {
            const CardSymbols ea = CardEdges(a), eb = CardEdges(b);
            const std::set<int> sa(ea.begin(), ea.end());
            int shared = 0;
            for (int s : eb)
                shared += int(sa.count(s));
            QVERIFY2(shared <= 1, qPrintable(QStringLiteral("cards %1 and %2").arg(a).arg(b)));
        }
}

void TestDeck::cardOrderIsSeamlessOnTheTorus()
{
    // Card k at column k mod 5, row k div 5; wrap-around pairs included.
    for (int k = 0; k < kCardCount; ++k) {
        const int c = k % 5, r = k / 5;
        // The column wraps within its row and the row within its column: card 19 (c = 4, r = 3)
        // has card 15 to its right and card 4 below.
        const int right = r * 5 + (c + 1) % 5, below = ((r + 1) % 4) * 5 + c;
        QCOMPARE(CardEdges(k)[kRightEdge], CardEdges(right)[kLeftEdge]);
        QCOMPARE(CardEdges(k)[kBottomEdge], CardEdges(below)[kTopEdge]);
    }
}

void TestDeck::sharedSymbols_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("shared"); // 0 for none
    QTest::newRow("0 and 1: crown") << 0 << 1 << 12;
    QTest::newRow("0 and 2: none") << 0 << 2 << 0;
    QTest::newRow("4 wraps to 0: windmill") << 4 << 0 << 20;
    QTest::newRow("15 wraps to 0: wreath") << 15 << 0 << 2;
}

void TestDeck::sharedSymbols()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, shared);
    // Zero can mean no match because symbols start at 1. One variable is enough, as two cards
    // share at most one symbol.
    int found = 0;
    for (int s : CardEdges(a))
        for (int t : CardEdges(b))
            if (s == t)
                found = s;
    QCOMPARE(found, shared);
}

void TestDeck::symbolTexts()
{
    // The size counts UTF-8 bytes, not letters.
    QCOMPARE(QString::fromUtf8(SymbolText(12).data(), SymbolText(12).size()), QStringLiteral("КОРОНА - успех"));
    QCOMPARE(QString::fromUtf8(SymbolText(27).data(), SymbolText(27).size()), QStringLiteral("ПОДКОВА - счастье "));
    QVERIFY(QString::fromUtf8(SymbolText(13).data(), SymbolText(13).size()).contains(QStringLiteral("Ё")));
    QVERIFY(QString::fromUtf8(SymbolText(8).data(), SymbolText(8).size()).contains(QStringLiteral("ё")));
    std::set<std::string_view> distinct;
    for (int s = 1; s <= kSymbolCount; ++s) {
        const QString text = QString::fromUtf8(SymbolText(s).data(), SymbolText(s).size());
        // An upper-case name, " - ", a meaning.
        const qsizetype dash = text.indexOf(QStringLiteral(" - "));
        // Rejects both a missing separator (-1) and an empty name (0).
        QVERIFY2(dash > 0, qPrintable(text));
        QCOMPARE(text.left(dash), text.left(dash).toUpper());
        // Views compare by content, so equal texts stored at different addresses still count as
        // duplicates.
        distinct.insert(SymbolText(s));
    }
    QCOMPARE(int(distinct.size()), kSymbolCount);
}

void TestDeck::outOfRangeNumbers()
{
    // The numbers just outside 0 to 19 give four zeros, which match no real symbol.
    QCOMPARE(CardEdges(-1), (CardSymbols{0, 0, 0, 0}));
    QCOMPARE(CardEdges(20), (CardSymbols{0, 0, 0, 0}));
    QVERIFY(SymbolText(0).empty());
    QVERIFY(SymbolText(41).empty());
}

QTEST_APPLESS_MAIN(TestDeck)
#include "test_deck.moc"
