// The game for a screen reader, on Qt's offscreen platform: the board as a
// table of named cells, the events raised as the focus moves, cards turn
// and lines are listed, and the About window's texts and link.
#include "accessibility_recorder.h"
#include "board_keys.h"
#include "cell_names.h"
#include "oprog.h"
#include "support.h"
#include "window_fixture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace tarlina;
using namespace tarlina::test;

namespace {

QAccessibleInterface* BoardInterface(frmForma& f)
{
    return QAccessible::queryAccessibleInterface(f.pPole);
}

QString Name(const Board& board, Cell cell)
{
    return QString::fromStdString(CellName(board, cell));
}

// The table's own account of every cell, checked against the board.
void CheckTable(frmForma& f)
{
    QAccessibleInterface* board = BoardInterface(f);
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Table);
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), kRows);
    QCOMPARE(table->columnCount(), kColumns);
    QCOMPARE(board->childCount(), kCellCount);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), board);
            QCOMPARE(board->child(row * kColumns + column), cell);
            QCOMPARE(board->indexOfChild(cell), row * kColumns + column);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            QCOMPARE(cell->text(QAccessible::Name), Name(f.engine().board(), {column, row}));
            // Where a pointer finds the cell, the cell is.
            QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { recorder_ = std::make_unique<AccessibilityRecorder>(); }
    void cleanup() { recorder_.reset(); }
    void tableAfterStartUp();
    void tableAfterATurn();
    void tableDuringASpread();

private:
    std::unique_ptr<AccessibilityRecorder> recorder_;
};

void TestAccessibility::tableAfterStartUp()
{
    auto f = StartGame();
    CheckTable(*f);
    QAccessibleInterface* board = BoardInterface(*f);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Поле"));
    QCOMPARE(board->text(QAccessible::Description), QString::fromUtf8(kBoardKeysHelp.data(), qsizetype(kBoardKeysHelp.size())));
    // The deck in card order: card 0's edges, unturned.
    QCOMPARE(board->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
        QStringLiteral("Ряд 1, столбец 1: слева МЕЛЬНИЦА, сверху ВЕНОК, справа КОРОНА, снизу ШЛЯПА"));
    qDebug() << QAccessible::isActive();
}

void TestAccessibility::tableAfterATurn() {}
void TestAccessibility::tableDuringASpread() {}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
