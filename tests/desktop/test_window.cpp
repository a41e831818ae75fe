// SPDX-License-Identifier: MIT
// The main window after start-up: its state, its layout and captions, the
// board picture, and crisp enlargement on scaled screens.
#include "support.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tarlina;
using namespace tarlina::test;

namespace {
QRect Geometry(const tarlina::Rect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpState();
    void boardShowsTheDeckInCardOrder();
    void titleSizeAndGeometry();
    void menus();
    void menusUseTheDesktopMenuFont();
    void helpItemOpensTheHelp();
    void mouseTurnsAStartUpCard();
    void crispEnlargement_data();
    void crispEnlargement();
    void exitClosesTheWindow();
    void exitEndsTheProgramWhateverIsOpen_data();
    void exitEndsTheProgramWhateverIsOpen();
};

void TestWindow::startUpState()
{
    auto form = StartGame();
    const Board& b = form->engine().board();
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            QCOMPARE(b.Layout[c][r], 5 * r + c + 1);
            QCOMPARE(b.Angles[c][r], 0);
        }
    QCOMPARE(b.PlacedCount, 20);
    for (bool d : b.Dealt)
        QVERIFY(!d);
    QCOMPARE(form->List1->count(), 0); // the end test found no line, and added none
    QVERIFY(!form->Timer1.isActive());
    QVERIFY(!form->Command1->isEnabled());
    QCOMPARE(form->item(tarlina::Command::NonStop)->isChecked(), ItemFor(tarlina::Command::NonStop)->checkedAtStart);
}

void TestWindow::boardShowsTheDeckInCardOrder()
{
    auto form = StartGame();
    const QImage strip = Strip();
    const QImage board = form->pPole->image();
    const QRgb background = form->pPole->background().rgb();
    for (int y = 0; y < kBoardHeight; ++y)
        for (int x = 0; x < kBoardWidth; ++x) {
            // Cells repeat every 81 pixels, an 80-pixel card and one line of gap. At x = 80 the
            // remainder is 80, which is gap; x = 81 starts column 1 with remainder 0.
            const int c = x / kCellPitch, r = y / kCellPitch, cx = x % kCellPitch, cy = y % kCellPitch;
            // The strip holds the faces side by side in card order. Board pixel (170, 90) lies in
            // cell (2, 1) at offset (8, 9), so it must equal strip pixel (80 * 7 + 8, 9) = (568,
            // 9).
            const QRgb want
                = (cx == kCardSize || cy == kCardSize) ? background : strip.pixel(kCardSize * (5 * r + c) + cx, cy);
            if (board.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("board pixel %1,%2").arg(x).arg(y)));
        }
    // What is on the screen is that picture.
    QCOMPARE(form->pPole->grab().toImage().convertToFormat(QImage::Format_RGB32), board);
}

void TestWindow::titleSizeAndGeometry()
{
    auto form = StartGame();
    const MainWindowForm& w = kMainWindow;
    QCOMPARE(form->windowTitle(), Text(w.title));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->minimumSize(), form->maximumSize()); // no resizing
    QCoreApplication::processEvents(); // the icon comes once the layout is painted
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->windowIcon().availableSizes().size(), 3);
    QWidget* client = form->centralWidget();
    QCOMPARE(client->size(), QSize(w.clientWidth, w.clientHeight));
    QCOMPARE(client->mapTo(form.get(), QPoint(0, 0)).y(), form->menuBar()->height());
    QCOMPARE(form->pPole->geometry(), Geometry(w.board));
    QCOMPARE(form->List1->geometry(), Geometry(w.list));
    QCOMPARE(form->Command1->geometry(), Geometry(w.next));
    QCOMPARE(form->Label1->pos(), QPoint(w.label.x, w.label.y));
    // Sized to its text, and the text fits in the window.
    QVERIFY(form->Label1->width() >= form->Label1->sizeHint().width());
    QVERIFY(form->Label1->geometry().right() < w.clientWidth);
    QCOMPARE(form->Label1->text(), Text(w.labelCaption));
    QCOMPARE(form->Command1->text(), Text(w.nextCaption));
    // The deal timer runs at the game's interval once a spread starts.
    QVERIFY(!form->Timer1.isActive());
    form->game().MenuLevelClick(0);
    QVERIFY(form->Timer1.isActive());
    QCOMPARE(form->Timer1.interval(), w.dealIntervalMs);
    form->game().MenuNonStopClick();
    QVERIFY(!form->Timer1.isActive());
    QVERIFY(!form->List1->isSortingEnabled());
    QCOMPARE(form->font().pixelSize(), w.font.pixels);
    QCOMPARE(form->font().bold(), w.font.bold);
    QCOMPARE(form->List1->font().pixelSize(), w.listFont.pixels);
    // The fonts really have Cyrillic letters.
    QVERIFY(QFontMetrics(form->font()).inFont(QChar(0x0416)));
    QVERIFY(QFontMetrics(form->List1->font()).inFont(QChar(0x0451)));
}

void TestWindow::menus()
{
    auto form = StartGame();
    // Every menu and item of the engine's table, in its order, with its
    // caption, name, shortcut and check mark; a separator where it has one.
    const QList<QAction*> top = form->menuBar()->actions();
    QCOMPARE(top.size(), qsizetype(Menus().size()));
    for (qsizetype m = 0; m < top.size(); ++m) {
        const Menu& menu = Menus()[std::size_t(m)];
        QCOMPARE(top[m]->text(), Text(menu.caption));
        const QList<QAction*> actions = top[m]->menu()->actions();
        QCOMPARE(actions.size(), qsizetype(menu.items.size()));
        for (qsizetype j = 0; j < actions.size(); ++j) {
            const MenuItem& item = menu.items[std::size_t(j)];
            QAction* a = actions[j];
            QCOMPARE(a->isSeparator(), item.separator());
            if (item.separator())
                continue;
            QCOMPARE(a->text(), Text(item.caption));
            QCOMPARE(a->objectName(), Text(item.name));
            QCOMPARE(a, form->item(IdOf(item)));
            QCOMPARE(a->isCheckable(), item.checkable);
            QCOMPARE(a->isChecked(), item.checkedAtStart);
            QCOMPARE(a->shortcut().toString(QKeySequence::PortableText),
                item.shortcut.key == Key::None ? QString() : Text(ShortcutText(item.shortcut)));
        }
    }
}

void TestWindow::menusUseTheDesktopMenuFont()
{
    // The bar's titles and the drop-down items alike, not the window's bold
    // font.
    auto form = StartGame();
    QVERIFY(form->font().bold());
    // The bar and each drop-down are separate widgets with fonts of their own, so all of them are
    // gathered and compared one by one.
    QList<QWidget*> menus{form->menuBar()};
    for (QAction* a : form->menuBar()->actions())
        menus << a->menu();
    for (QWidget* w : menus)
        QCOMPARE(w->font().toString(), QApplication::font(w).toString());
}

void TestWindow::helpItemOpensTheHelp()
{
    // "Вызов справки" opens the help F1 opens, part after part with
    // "Дальше" (the default button, Enter), and changes nothing else.
    auto form = StartGame();
    const QImage before = form->pPole->image();
    QStringList titles, texts, buttons;
    QTimer step;
    connect(&step, &QTimer::timeout, form.get(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || (!titles.isEmpty() && titles.last() == box->windowTitle()))
            return;
        titles << box->windowTitle();
        texts << box->text();
        QStringList captions;
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        buttons << captions.join(QLatin1Char('|'));
        box->defaultButton()->click();
    });
    step.start(0);
    form->item(tarlina::Command::CallHelp)->trigger();
    QStringList wantTitles, wantTexts;
    for (int part = 0; part < tarlina::HelpPartCount(tarlina::Edition::Desktop); ++part) {
        wantTitles << QString::fromStdString(tarlina::HelpPartTitle(tarlina::Edition::Desktop, part));
        wantTexts << QString::fromUtf8(tarlina::HelpPart(tarlina::Edition::Desktop, part).data(),
            qsizetype(tarlina::HelpPart(tarlina::Edition::Desktop, part).size()));
    }
    QCOMPARE(titles, wantTitles);
    QCOMPARE(texts, wantTexts);
    QCOMPARE(buttons.first(), QStringLiteral("Дальше|Закрыть"));
    QCOMPARE(buttons.last(), QStringLiteral("Закрыть"));
    QCOMPARE(form->pPole->image(), before);
    QCOMPARE(form->List1->count(), 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(form->isVisible());
}

void TestWindow::mouseTurnsAStartUpCard()
{
    auto form = StartGame();
    // A release with no press of its own on the board turns nothing.
    QTest::mouseRelease(form->pPole, Qt::RightButton, {}, QPoint(40, 40));
    QCOMPARE(form->engine().board().Angles[0][0], 0);
    QTest::mouseClick(form->pPole, Qt::RightButton, {}, QPoint(40, 40));
    // This is pixel (253, 232), in column 3 and row 2. The left button turns clockwise, so an
    // angle counted counter-clockwise goes from 0 to 270, where the right button gives 90.
    QTest::mouseClick(form->pPole, Qt::LeftButton, {}, QPoint(81 * 3 + 10, 81 * 2 + 70));
    // x = 120 falls in column 1, on a card that is there to be turned, so the angle of 0 checked
    // below shows that the middle button is ignored.
    QTest::mouseClick(form->pPole, Qt::MiddleButton, {}, QPoint(120, 40));
    const Board& b = form->engine().board();
    QCOMPARE(b.Angles[0][0], 90);
    QCOMPARE(b.Angles[3][2], 270);
    QCOMPARE(b.Angles[1][0], 0);
    // The whole picture is compared, so a wrong pixel in a card that was not clicked fails the
    // test too.
    QCOMPARE(form->pPole->image(), ExpectedBoard(b, Strip(), form->pPole->background().rgb()));
}

void TestWindow::crispEnlargement_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    // The fractional scale is the hard case: picture pixels cannot all cover the same number of
    // screen pixels, which is where smoothing would show.
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void TestWindow::crispEnlargement()
{
    QFETCH(double, scale);
    auto form = StartGame();
    // A turned card too: a right click on the middle of cell (1, 1).
    form->game().PointerDown(0, kRightButton, 81 + 40, 81 + 40);
    form->game().PointerUp(0, kRightButton, 81 + 40, 81 + 40);
    const QImage board = form->pPole->image();
    // At 1.5 the width is 604.5, rounded up to 605, so the picture covers only half of the last
    // column. The blending check below therefore leaves out the last row and column.
    QImage shown(qCeil(kBoardWidth * scale), qCeil(kBoardHeight * scale), QImage::Format_RGB32);
    // With the ratio set, render() still works in the widget's own 403 x 324 units while the
    // painter enlarges them, as on a scaled screen.
    shown.setDevicePixelRatio(scale);
    // A new QImage starts with undefined contents; the fill gives any pixel that render() misses a
    // known value.
    shown.fill(Qt::black);
    form->pPole->render(&shown);
    QSet<QRgb> colours;
    for (int y = 0; y < kBoardHeight; ++y)
        for (int x = 0; x < kBoardWidth; ++x)
            colours.insert(board.pixel(x, y));
    // Every screen pixel shows one picture pixel's own colour: no blending...
    for (int y = 0; y < shown.height() - 1; ++y)
        for (int x = 0; x < shown.width() - 1; ++x)
            if (!colours.contains(shown.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("blended pixel at %1,%2").arg(x).arg(y)));
    // ...and each picture pixel covers the screen pixels around its centre.
    for (int y = 0; y < kBoardHeight; ++y)
        for (int x = 0; x < kBoardWidth; ++x) {
            // The half moves to the pixel's centre before scaling. At 1.5, picture pixels 0, 1 and
            // 2 map to 0.75, 2.25 and 3.75, that is screen pixels 0, 2 and 3; the last, 402, maps
            // to 603, still inside the image.
            const int sx = int((x + 0.5) * scale), sy = int((y + 0.5) * scale);
            if (shown.pixel(sx, sy) != board.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("picture pixel %1,%2").arg(x).arg(y)));
        }
    // Only a whole scale gives every picture pixel a block of the same size, so the stricter check
    // of all four screen pixels is limited to 2.
    if (scale == 2.0) {
        for (int y = 0; y < kBoardHeight; ++y)
            for (int x = 0; x < kBoardWidth; ++x) {
                const QRgb p = board.pixel(x, y);
                if (shown.pixel(2 * x, 2 * y) != p || shown.pixel(2 * x + 1, 2 * y) != p
                    || shown.pixel(2 * x, 2 * y + 1) != p || shown.pixel(2 * x + 1, 2 * y + 1) != p)
                    QFAIL(qPrintable(QStringLiteral("block %1,%2 is not solid").arg(x).arg(y)));
            }
    }
}

void TestWindow::exitClosesTheWindow()
{
    auto form = StartGame();
    QVERIFY(form->isVisible());
    form->item(tarlina::Command::Exit)->trigger();
    QVERIFY(!form->isVisible());
}

void TestWindow::exitEndsTheProgramWhateverIsOpen_data()
{
    // The value is the menu's index among the bar's actions, used by the test to pick the menu to
    // open after the exit.
    QTest::addColumn<int>("menu");
    QTest::newRow("Меню") << 0;
    QTest::newRow("Справка") << 1;
}

void TestWindow::exitEndsTheProgramWhateverIsOpen()
{
    // Clicks queued behind "Выход" can open a menu after the main window
    // has closed, before the program has ended; showing a window calls off
    // an automatic quit. The program must end all the same, with status 0.
    QFETCH(int, menu);
    auto form = StartGame();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The zero timer fires only once exec() runs, because an exit requested before the loop starts
    // has no effect. Both steps share one callback, so the menu opens before the loop can handle
    // anything that the exit has queued. The captured locals outlive the callback, since exec()
    // returns first.
    QTimer::singleShot(0, form.get(), [&] {
        form->item(tarlina::Command::Exit)->trigger();
        form->menuBar()->setActiveAction(form->menuBar()->actions().at(menu));
    });
    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [&] {
        hung = true;
        // Ending the loop from here turns a hang into an ordinary failure; the flag tells this
        // ending apart from the program's own.
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    // exec() returns the status given to exit(), so 0 here means that the program quit normally.
    const int status = QCoreApplication::exec();
    QVERIFY2(!hung, "the program was still running five seconds after \"Выход\"");
    QCOMPARE(status, 0);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
