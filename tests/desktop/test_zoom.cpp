// SPDX-License-Identifier: MIT
// The window's zoom on a 1920 x 1080 screen: the keys step the whole window
// through whole multiples of the system's scale as far as the screen has
// room, the window keeps its fixed size at each step, the board shows each
// pixel as a block with the marks and the gap pixels where they belong, a
// screen reader's cells lie on the cards, and the choice comes back in the
// next run. The sizes come from the engine's tables.
#include "window_fixture.h"

#include "board_accessible.h"
#include "forms.h"
#include "marks.h"
#include "zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace tarlina;
using namespace tarlina::test;

namespace {

// The client area below the menu bar, as the window shows it.
QSize ClientSize(const frmForma& f)
{
    return f.centralWidget()->size();
}

// Every screen pixel of the board shows its board pixel as a zoom x zoom
// block, except those the rings cover, which show the ring's colour.
void CheckBoard(BoardView& view, int zoom, const std::vector<Ring>& rings)
{
    QImage shown(kBoardWidth * zoom, kBoardHeight * zoom, QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    view.render(&shown);
    std::map<std::pair<int, int>, QRgb> marks;
    for (const Ring& ring : rings)
        for (const Rect& band : RingBands(ring))
            for (int y = band.y; y < band.y + band.height; ++y)
                for (int x = band.x; x < band.x + band.width; ++x)
                    marks[{x, y}] = qRgb(ring.colour.red, ring.colour.green, ring.colour.blue);
    const QImage& picture = view.image();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const auto mark = marks.find({x, y});
            const QRgb want = mark != marks.end() ? mark->second : picture.pixel(x / zoom, y / zoom);
            if (shown.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 at zoom %3").arg(x).arg(y).arg(zoom)));
        }
}

void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QTest::sendKeyEvent(QTest::Press, w, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, w, key, text, modifiers);
}

// The window as shown and settled.
std::unique_ptr<frmForma> Shown()
{
    auto f = StartGame();
    if (!QTest::qWaitForWindowExposed(f.get()))
        return nullptr;
    return f;
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void keysStepTheWholeWindow_data();
    void keysStepTheWholeWindow();
    void asFarAsTheScreenHasRoom();
    void theBoardAndItsMarksAtEachZoom();
    void theGapPixelBelongsToTheCardBeforeIt();
    void aReadersCellsLieOnTheCards();
    void theChoiceSurvivesARestart();
    void aStoredValueThatIsNoZoom();

private:
    QTemporaryDir config_;
};

void TestZoom::initTestCase()
{
    // The settings in a folder of this run's own, before anything reads them.
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    QVERIFY(QGuiApplication::primaryScreen());
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
}

void TestZoom::cleanup()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarlina"), QStringLiteral("tarlina")).clear();
}

void TestZoom::keysStepTheWholeWindow_data()
{
    QTest::addColumn<int>("in"); // the key that zooms in
    QTest::addColumn<int>("inModifiers");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("outModifiers");
    QTest::addColumn<int>("reset");
    QTest::addColumn<int>("resetModifiers");
    QTest::addColumn<QString>("focus");
    const int ctrl = int(Qt::ControlModifier), shift = int(Qt::ShiftModifier), pad = ctrl | int(Qt::KeypadModifier);
    QTest::newRow("Ctrl+= on the board") << int(Qt::Key_Equal) << ctrl << int(Qt::Key_Minus) << ctrl << int(Qt::Key_0)
                                         << ctrl << "pPole";
    QTest::newRow("Ctrl++ in the list") << int(Qt::Key_Plus) << (ctrl | shift) << int(Qt::Key_Minus) << ctrl
                                        << int(Qt::Key_0) << ctrl << "List1";
    QTest::newRow("keypad on the button")
        << int(Qt::Key_Plus) << pad << int(Qt::Key_Minus) << pad << int(Qt::Key_0) << pad << "Command1";
}

void TestZoom::keysStepTheWholeWindow()
{
    QFETCH(int, in);
    QFETCH(int, inModifiers);
    QFETCH(int, out);
    QFETCH(int, outModifiers);
    QFETCH(int, reset);
    QFETCH(int, resetModifiers);
    QFETCH(QString, focus);
    auto f = Shown();
    QVERIFY(f);
    if (focus == QLatin1String("Command1")) {
        f->game().MenuNonStopClick(); // step by step: "Дальше" on, with the focus
        f->game().MenuLevelClick(0);
    }
    QWidget* target = f->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus(Qt::OtherFocusReason);
    QVERIFY(target->isEnabled());

    const QSize window1 = f->size();
    const QFont list1 = f->List1->font(), menu1 = f->menuBar()->font();
    const auto check = [&](int zoom) {
        QCOMPARE(ClientSize(*f), QSize(kMainWindow.clientWidth * zoom, kMainWindow.clientHeight * zoom));
        // Fixed at every step: no request can change it.
        QCOMPARE(f->minimumSize(), f->size());
        QCOMPARE(f->maximumSize(), f->size());
        QCOMPARE(f->pPole->geometry(),
            QRect(kMainWindow.board.x * zoom, kMainWindow.board.y * zoom, kBoardWidth * zoom, kBoardHeight * zoom));
        QCOMPARE(f->List1->geometry(),
            QRect(kMainWindow.list.x * zoom, kMainWindow.list.y * zoom, kMainWindow.list.width * zoom,
                kMainWindow.list.height * zoom));
        QCOMPARE(f->Command1->geometry(),
            QRect(kMainWindow.next.x * zoom, kMainWindow.next.y * zoom, kMainWindow.next.width * zoom,
                kMainWindow.next.height * zoom));
        // Real fonts at the size, not an enlarged picture of small text.
        QCOMPARE(f->List1->font().pixelSize(), kMainWindow.listFont.pixels * zoom);
        QCOMPARE(f->Command1->font().pixelSize(), kMainWindow.font.pixels * zoom);
        QCOMPARE(f->Label1->font().pixelSize(), kMainWindow.font.pixels * zoom);
        const QFont menu = f->menuBar()->font();
        if (menu1.pixelSize() > 0)
            QCOMPARE(menu.pixelSize(), menu1.pixelSize() * zoom);
        else
            QCOMPARE(menu.pointSizeF(), menu1.pointSizeF() * zoom);
        QVERIFY(target->hasFocus());
    };
    check(1);
    Press(target, Qt::Key(in), Qt::KeyboardModifiers(inModifiers));
    check(2);
    QVERIFY(f->size().width() > 2 * window1.width() - 8 && f->size().height() > 2 * window1.height() - 40);
    Press(target, Qt::Key(out), Qt::KeyboardModifiers(outModifiers));
    check(1);
    QCOMPARE(f->size(), window1);
    QCOMPARE(f->List1->font(), list1);
    Press(target, Qt::Key(in), Qt::KeyboardModifiers(inModifiers));
    Press(target, Qt::Key(in), Qt::KeyboardModifiers(inModifiers));
    check(3);
    Press(target, Qt::Key(reset), Qt::KeyboardModifiers(resetModifiers));
    check(1);
    QCOMPARE(f->size(), window1);
}

void TestZoom::asFarAsTheScreenHasRoom()
{
    auto f = Shown();
    QVERIFY(f);
    const QRect room = f->screen()->availableGeometry();
    // Near the screen's bottom right corner: the window grows back inside.
    f->move(room.right() - f->frameGeometry().width() - 20, room.bottom() - f->frameGeometry().height() - 20);
    QVERIFY(room.contains(f->frameGeometry()));
    int zoom = 1;
    for (int k = 0; k < 6; ++k) {
        Press(f->pPole, Qt::Key_Equal, Qt::ControlModifier);
        zoom = f->pPole->zoom();
    }
    // The window with its frame inside the screen's work area, and one step
    // more would not be.
    QVERIFY(zoom >= 2);
    QVERIFY2(f->frameGeometry().width() <= room.width() && f->frameGeometry().height() <= room.height(),
        qPrintable(
            QStringLiteral("%1x%2 at %3").arg(f->frameGeometry().width()).arg(f->frameGeometry().height()).arg(zoom)));
    QVERIFY2(room.contains(f->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(f->frameGeometry().x())
                       .arg(f->frameGeometry().y())
                       .arg(f->frameGeometry().width())
                       .arg(f->frameGeometry().height())));
    QVERIFY(kMainWindow.clientWidth * (zoom + 1) > room.width()
        || kMainWindow.clientHeight * (zoom + 1) + f->menuBar()->height() > room.height());
    QCOMPARE(ClientSize(*f), QSize(kMainWindow.clientWidth * zoom, kMainWindow.clientHeight * zoom));
}

void TestZoom::theBoardAndItsMarksAtEachZoom()
{
    auto f = Shown();
    QVERIFY(f);
    // A spread with a meaning, its cards outlined, and the focus frame on
    // another cell.
    f->game().MenuNonStopClick();
    Press(f->pPole, Qt::Key_2, Qt::ControlModifier);
    while (f->Command1->isEnabled() && f->List1->count() < 2)
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    QVERIFY(f->List1->count() >= 2);
    f->List1->setCurrentRow(1);
    const std::vector<Cell> outlined = f->game().outlined();
    QCOMPARE(outlined.size(), std::size_t(2));
    FocusCell(*f, {4, 3});
    for (const int zoom : {1, 2, 3, 2, 1}) {
        while (f->pPole->zoom() < zoom)
            Press(f->pPole, Qt::Key_Equal, Qt::ControlModifier);
        while (f->pPole->zoom() > zoom)
            Press(f->pPole, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f->pPole->size(), QSize(kBoardWidth * zoom, kBoardHeight * zoom));
        std::vector<Ring> rings;
        for (const Cell& cell : outlined)
            for (const Ring& ring : MatchOutline(cell, zoom))
                rings.push_back(ring);
        for (const Ring& ring : FocusFrame({4, 3}, zoom))
            rings.push_back(ring);
        CheckBoard(*f->pPole, zoom, rings);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestZoom::theGapPixelBelongsToTheCardBeforeIt()
{
    auto f = Shown();
    QVERIFY(f);
    Press(f->pPole, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(f->pPole->zoom(), 2);
    const int y = kCardSize; // the middle of the first row at zoom 2
    const auto angle = [&](int column) { return f->game().board().Angles[column][0]; };
    // The last screen pixels of the first card and both of the gap after it
    // turn the first card, as the gap pixel does at 1 x; the next one the
    // second card.
    int turns = 0;
    for (const int x : {2 * kCardSize - 2, 2 * kCardSize - 1, 2 * kCardSize, 2 * kCardSize + 1}) {
        QTest::mouseClick(f->pPole, Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(angle(0), (360 - 90 * ++turns % 360) % 360);
        QCOMPARE(angle(1), 0);
    }
    QTest::mouseClick(f->pPole, Qt::LeftButton, {}, QPoint(2 * kCellPitch, y));
    QCOMPARE(angle(0), 0);
    QCOMPARE(angle(1), 270);
}

void TestZoom::aReadersCellsLieOnTheCards()
{
    auto f = Shown();
    QVERIFY(f);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f->pPole);
    QVERIFY(board);
    QCOMPARE(board->childCount(), kCellCount);
    for (const int zoom : {1, 2}) {
        if (zoom == 2)
            Press(f->pPole, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(board->rect(), QRect(f->pPole->mapToGlobal(QPoint(0, 0)), f->pPole->size()));
        for (int k = 0; k < kCellCount; ++k) {
            const Cell cell{k % kColumns, k / kColumns};
            const QRect want(
                f->pPole->mapToGlobal(QPoint(kCellPitch * cell.column * zoom, kCellPitch * cell.row * zoom)),
                QSize(kCardSize * zoom, kCardSize * zoom));
            QCOMPARE(board->child(k)->rect(), want);
            // The middle and the far corner of the card (on the board) are
            // the cell's own.
            const QRect onBoard = want.intersected(board->rect());
            QCOMPARE(board->childAt(want.center().x(), want.center().y()), board->child(k));
            QCOMPARE(board->childAt(onBoard.right(), onBoard.bottom()), board->child(k));
        }
    }
}

void TestZoom::theChoiceSurvivesARestart()
{
    {
        auto f = Shown();
        QVERIFY(f);
        QCOMPARE(f->pPole->zoom(), 1);
        Press(f->pPole, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(f->pPole->zoom(), 2);
    }
    const QSize zoomed(kMainWindow.clientWidth * 2, kMainWindow.clientHeight * 2);
    {
        auto f = Shown();
        QVERIFY(f);
        QCOMPARE(ClientSize(*f), zoomed);
        QCOMPARE(f->pPole->zoom(), 2);
        Press(f->List1, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f->pPole->zoom(), 1);
    }
    auto f = Shown();
    QVERIFY(f);
    QCOMPARE(ClientSize(*f), QSize(kMainWindow.clientWidth, kMainWindow.clientHeight));
}

void TestZoom::aStoredValueThatIsNoZoom()
{
    QSettings settings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarlina"), QStringLiteral("tarlina"));
    for (const char* value : {"abc", "0", "-3", "2.5", "99999999999"}) {
        settings.setValue(QStringLiteral("window/zoom"), QString::fromLatin1(value));
        settings.sync();
        auto f = Shown();
        QVERIFY(f);
        QCOMPARE(f->pPole->zoom(), 1);
        QCOMPARE(ClientSize(*f), QSize(kMainWindow.clientWidth, kMainWindow.clientHeight));
    }
    // More than the screen holds: as much as it does.
    settings.setValue(QStringLiteral("window/zoom"), 9);
    settings.sync();
    auto f = Shown();
    QVERIFY(f);
    QVERIFY(f->pPole->zoom() >= 2 && f->pPole->zoom() < 9);
}

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
