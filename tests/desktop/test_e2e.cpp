// SPDX-License-Identifier: MIT
// End to end on a real X server: installs the game into a temporary
// prefix, starts the installed program on a virtual display of its own (the
// test runs under scripts/on-xvfb.sh), and works it as a person would, with
// xdotool clicks and keys and screenshots of its window. The windows are
// found by the game's process, and their properties are read as bytes, so
// the test does not depend on the locale it runs in. The last case runs
// under a window manager (openbox).
#include "board.h"
#include "forms.h"
#include "key_table.h"
#include "marks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>

using namespace tarlina;

namespace {

QByteArray Run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

// Where the mouse and the arrows find an item of a menu: its place among
// the menu's items, separators skipped, as the engine's table has them.
int PlaceInMenu(int menu, const std::function<bool(const MenuItem&)>& which)
{
    int place = 0;
    for (const MenuItem& item : Menus()[menu].items)
        if (!item.separator()) {
            if (which(item))
                return place;
            ++place;
        }
    return -1;
}

int PlaceOf(Command command)
{
    for (int menu = 0; menu < static_cast<int>(Menus().size()); ++menu)
        if (const int place = PlaceInMenu(menu, [command](const MenuItem& i) { return i.command == command; });
            place >= 0)
            return place;
    return -1;
}

int QuestionPlace(int question)
{
    return PlaceInMenu(0, [question](const MenuItem& i) { return i.question == question; });
}

// Polls until done() holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms = 15000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// The X window id of a dialog's or menu's window, and its place on the
// screen, client area only.
struct Window {
    QString id;
    QRect client;
};

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void playAsAPersonWould();
    void mouseAlonePlaysAStepByStepSpread();
    void clickAtScaleTwo_data();
    void clickAtScaleTwo();
    void windowHoldsItsSize_data();
    void windowHoldsItsSize();
    void aboutWindowIsTitledByItself();
    void exitEndsTheProgramWhateverIsOpen_data();
    void exitEndsTheProgramWhateverIsOpen();
    void aboutWindowUnderAWindowManager();
    void windowHoldsItsSizeUnderAWindowManager_data();
    void windowHoldsItsSizeUnderAWindowManager();
    void zoomKeysOnTheKeyboard();
    void marksFollowTheirActionsOnTheScreen_data();
    void marksFollowTheirActionsOnTheScreen();
    void everyShortcutAndLetterOfTheTable_data();
    void everyShortcutAndLetterOfTheTable();

private:
    QByteArray xdo(const QStringList& args) { return Run(QStringLiteral("xdotool"), args, env_); }
    bool startGame(const QProcessEnvironment& extra = {}, const QStringList& args = {});
    bool startWindowManager(); // openbox, once
    bool findBoard(double scale = 1); // the start-up deck's first card sets board_
    QList<int> menuItemRows(const QString& menu); // the items' middles, top to bottom
    QList<bool> menuCheckMarks(); // Меню opened by a click: which items show a check mark
    void clickMenuItem(int item); // opens Меню with a click and clicks its item
    QPoint clientAt(const Rect& r) const; // a control's top left in the window's picture
    QImage listFirstLine(const QImage& shot) const; // its text's pixels, whatever the line's background
    QImage nonStopMenu(); // Меню opened by a click, as it shows, closed again
    bool frameOn(const QImage& shot, Cell c, double scale = 1.0) const;
    bool ringsOn(const QImage& shot, const std::vector<Ring>& rings, double scale) const;
    void requestSizes(const QString& route);
    void endGameWithExit();
    QStringList gameWindows();
    Window waitForAnotherWindow(const QStringList& known);
    Window openAbout(); // from the menus, by the keyboard
    QRect clientGeometry(const QString& window);
    QString utf8Property(const QString& window, const char* property);
    QStringList propertyValues(const QString& window, const char* property);
    void click(int x, int y, int button = 1);
    void key(const QString& keys);
    QImage shot(const QString& window = {});
    void menuItem(int place); // opens Меню and picks the item at that place with the arrows
    QImage cell(const QImage& shot, int c, int r) const;
    bool settle(const std::function<bool(const QImage&)>& done, QImage* last = nullptr);

    QTemporaryDir prefix_;
    QString bin_;
    QProcess game_, windowManager_;
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
    QString window_;
    QPoint board_; // where the board surface starts in the window's picture
    QImage strip_;
    QImage questionLines_[3]; // the list's first line after each question, asked with the mouse
    QImage markedMenu_[2]; // Меню with "Без остановки" unchecked and checked
};

void TestEndToEnd::initTestCase()
{
    for (const char* tool : {"xdotool", "xprop", "xwininfo", "import", "cmake", "openbox"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
            qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps.sh").arg(QLatin1String(tool))));
    strip_ = QImage(QStringLiteral(TARLINA_ASSETS_DIR "/cards.png")).convertToFormat(QImage::Format_RGB32);

    // Install exactly as a user would.
    int code = -1;
    Run(QStringLiteral("cmake"),
        {QStringLiteral("--install"), QStringLiteral(TARLINA_BUILD_DIR), QStringLiteral("--prefix"), prefix_.path()},
        env_, &code);
    QCOMPARE(code, 0);
    // Started the way a desktop starts it: by its entry's Exec line, the
    // installed program's full path.
    QFile desktop(prefix_.filePath(QStringLiteral("share/applications/org.example.Tarlina.desktop")));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QByteArray& line : desktop.readAll().split('\n'))
        if (line.startsWith("Exec="))
            bin_ = QString::fromUtf8(line.mid(5));
    QCOMPARE(bin_, prefix_.filePath(QStringLiteral(TARLINA_INSTALL_BINDIR "/tarlina")));
    QVERIFY(QFileInfo(bin_).isExecutable());
    QVERIFY(
        QFile::exists(prefix_.filePath(QStringLiteral("share/icons/hicolor/256x256/apps/org.example.Tarlina.png"))));

    // The display is one of the test's own, from scripts/on-xvfb.sh, never
    // somebody's desktop.
    const QString display = env_.value(QStringLiteral("DISPLAY"));
    QVERIFY2(!display.isEmpty() && display == env_.value(QStringLiteral("TARLINA_XVFB")),
        "needs a display of its own: run it under scripts/on-xvfb.sh");
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env_.remove(QStringLiteral("QT_SCALE_FACTOR"));
}

void TestEndToEnd::cleanup()
{
    if (game_.state() != QProcess::NotRunning) {
        ::kill(pid_t(game_.processId()), SIGCONT);
        game_.kill();
        game_.waitForFinished();
    }
}

void TestEndToEnd::cleanupTestCase()
{
    cleanup();
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.terminate();
        windowManager_.waitForFinished();
    }
}

bool TestEndToEnd::startGame(const QProcessEnvironment& extra, const QStringList& args)
{
    // A start time the benchmark's probe would take: the installed game
    // must ignore it, neither print a timing nor quit.
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("TARLINA_FIRST_FRAME"),
        QString::number(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count()));
    for (const QString& name : extra.keys())
        env.insert(name, extra.value(name));
    game_.setProcessEnvironment(env);
    game_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game_.start(bin_, args);
    window_.clear();
    if (!game_.waitForStarted() || !WaitFor([&] { return !(window_ = gameWindows().value(0)).isEmpty(); })) {
        qWarning("the game's window did not appear");
        return false;
    }
    const QStringList wmClass = propertyValues(window_, "WM_CLASS");
    if (!wmClass.contains(QStringLiteral("\"tarlina\""))) {
        qWarning("the game's window has the class %s", qPrintable(wmClass.join(QLatin1Char(' '))));
        return false;
    }
    return true;
}

// "Выход" from the menu, and the program ends well.
void TestEndToEnd::endGameWithExit()
{
    menuItem(PlaceOf(Command::Exit));
    // It may be gone already: the waits run the event loop.
    QVERIFY(game_.state() == QProcess::NotRunning || game_.waitForFinished(10000));
    QCOMPARE(game_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_.exitCode(), 0);
    QCOMPARE(game_.readAllStandardOutput(), QByteArray()); // and printed nothing
}

QStringList TestEndToEnd::gameWindows()
{
    return QString::fromLatin1(xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                   QString::number(game_.processId())}))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

Window TestEndToEnd::waitForAnotherWindow(const QStringList& known)
{
    Window found;
    WaitFor([&] {
        for (const QString& w : gameWindows())
            if (!known.contains(w)) {
                found.id = w;
                return true;
            }
        return false;
    });
    if (!found.id.isEmpty())
        found.client = clientGeometry(found.id);
    return found;
}

Window TestEndToEnd::openAbout()
{
    click(25, 8); // "Меню" on the menu bar
    const Window menu = waitForAnotherWindow({window_});
    if (menu.id.isEmpty())
        return {};
    board_ = QPoint(4, menu.client.top() - clientGeometry(window_).top() + 4);
    // Справка, where the first item is lit, → О программе.
    key(QStringLiteral("Right ") + QStringLiteral("Down ").repeated(PlaceOf(Command::About))
        + QStringLiteral("Return"));
    Window about;
    WaitFor([&] {
        for (const QString& w : gameWindows())
            if (w != window_
                && clientGeometry(w).size() == QSize(kAboutWindow.clientWidth, kAboutWindow.clientHeight)) {
                about = {w, clientGeometry(w)};
                return true;
            }
        return false;
    });
    return about;
}

QRect TestEndToEnd::clientGeometry(const QString& window)
{
    // "root" is the screen's own window.
    const QStringList which = window == QLatin1String("root") ? QStringList{QStringLiteral("-root")}
                                                              : QStringList{QStringLiteral("-id"), window};
    const QString info = QString::fromLatin1(Run(QStringLiteral("xwininfo"), which, env_));
    auto field = [&](const char* name) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return re.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

QString TestEndToEnd::utf8Property(const QString& window, const char* property)
{
    // As hexadecimal bytes, whatever the locale.
    const QString prop = QString::fromLatin1(property);
    const QString out = QString::fromLatin1(Run(QStringLiteral("xprop"),
        {QStringLiteral("-id"), window, QStringLiteral("-f"), prop, QStringLiteral("8x"), prop}, env_));
    QByteArray bytes;
    for (const QString& b : out.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint v = b.trimmed().toUInt(&ok, 16);
        if (!ok)
            return QStringLiteral("<%1>").arg(out.trimmed());
        bytes += char(v);
    }
    return QString::fromUtf8(bytes);
}

QStringList TestEndToEnd::propertyValues(const QString& window, const char* property)
{
    const QString out = QString::fromLatin1(Run(QStringLiteral("xprop"),
        {QStringLiteral("-id"), window, QStringLiteral("-notype"), QString::fromLatin1(property)}, env_));
    if (!out.contains(QLatin1Char('=')))
        return {};
    QStringList values = out.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& v : values)
        v = v.trimmed();
    return values;
}

void TestEndToEnd::click(int x, int y, int button)
{
    xdo({QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QString::number(x), QString::number(y),
        QStringLiteral("click"), QString::number(button)});
    QTest::qWait(60);
}

void TestEndToEnd::key(const QString& keys)
{
    QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")};
    args += keys.split(QLatin1Char(' '));
    xdo(args);
    QTest::qWait(100);
}

QImage TestEndToEnd::shot(const QString& window)
{
    const QByteArray png = Run(QStringLiteral("import"),
        {QStringLiteral("-window"), window.isEmpty() ? window_ : window, QStringLiteral("ppm:-")}, env_);
    return QImage::fromData(png, "PPM").convertToFormat(QImage::Format_RGB32);
}

void TestEndToEnd::menuItem(int place)
{
    click(25, board_.y() / 2 - 1); // "Меню" on the menu bar, no item lit
    key(QStringLiteral("Down ").repeated(place + 1) + QStringLiteral("Return"));
}

QImage TestEndToEnd::cell(const QImage& s, int c, int r) const
{
    return s.copy(board_.x() + kCellPitch * c, board_.y() + kCellPitch * r, kCardSize, kCardSize);
}

bool TestEndToEnd::settle(const std::function<bool(const QImage&)>& done, QImage* last)
{
    QElapsedTimer t;
    t.start();
    QImage s;
    do {
        s = shot();
        if (done(s)) {
            if (last)
                *last = s;
            return true;
        }
        QTest::qWait(100);
    } while (t.elapsed() < 10000);
    if (last)
        *last = s;
    // Leave the last picture behind for whoever reads the failure.
    const QString keep = QDir::temp().filePath(QStringLiteral("tarlina-e2e-failure.png"));
    s.save(keep);
    qWarning("the window never showed what was expected; its last picture is %s", qPrintable(keep));
    return false;
}

bool TestEndToEnd::findBoard(double scale)
{
    // Four pixels in from the window's left edge, below the menu bar. At a
    // scale of no whole number of device pixels a picture pixel covers
    // uneven blocks, which Qt and QImage::scaled may round apart by a
    // line: there the card is where most of its pixels match best.
    const int size = qRound(kCardSize * scale), left = qRound(4 * scale);
    const QImage card0 = strip_.copy(0, 0, kCardSize, kCardSize).scaled(size, size);
    const bool whole = scale == std::floor(scale);
    return settle([&](const QImage& s) {
        int best = 0;
        for (int y = left; y < qRound(80 * scale); ++y) {
            const QImage part = s.copy(left, y, size, size);
            if (whole && part == card0) {
                board_ = QPoint(left, y);
                return true;
            }
            int same = 0;
            for (int v = 0; v < size && !whole; ++v)
                for (int u = 0; u < size; ++u)
                    same += part.pixel(u, v) == card0.pixel(u, v);
            if (same > best && same * 10 >= size * size * 9) {
                best = same;
                board_ = QPoint(left, y);
            }
        }
        return best > 0;
    });
}

namespace {

// The bands of rows of a menu's picture that differ from its background,
// each {top, bottom + 1}, as tall as a line of text: its items; separators
// and borders are a pixel or two. Also the background.
QList<QPair<int, int>> MenuItemBands(const QImage& m, QRgb* paper = nullptr)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            ++counts[m.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    if (paper)
        *paper = background;
    QList<QPair<int, int>> bands;
    int start = -1;
    for (int y = 0; y <= m.height(); ++y) {
        bool content = false;
        for (int x = 3; y < m.height() && x < m.width() - 3 && !content; ++x)
            content = m.pixel(x, y) != background;
        if (content && start < 0)
            start = y;
        if (!content && start >= 0) {
            if (y - start >= 5)
                bands.append({start, y});
            start = -1;
        }
    }
    return bands;
}

} // namespace

QList<int> TestEndToEnd::menuItemRows(const QString& menu)
{
    QList<int> rows;
    for (const auto& [top, bottom] : MenuItemBands(shot(menu)))
        rows << (top + bottom) / 2;
    return rows;
}

QList<bool> TestEndToEnd::menuCheckMarks()
{
    // The items' captions start in one column (the rightmost of the items'
    // leftmost ink, whatever a letter's own side bearing); a checkable
    // item's box lies in the column before it, drawn light, and a check
    // mark in it as dark as the captions' text.
    const QImage m = nonStopMenu();
    QRgb paper = 0;
    const QList<QPair<int, int>> bands = MenuItemBands(m, &paper);
    QList<int> lefts;
    for (const auto& [top, bottom] : bands) {
        int left = m.width();
        for (int y = top; y < bottom; ++y)
            for (int x = 3; x < left && x < m.width() - 3; ++x)
                if (m.pixel(x, y) != paper)
                    left = x;
        lefts << left;
    }
    const int captions = lefts.isEmpty() ? 0 : *std::max_element(lefts.cbegin(), lefts.cend());
    QList<bool> marks;
    for (const auto& [top, bottom] : bands) {
        bool dark = false;
        for (int y = top; y < bottom && !dark; ++y)
            for (int x = 3; x < captions - 2 && !dark; ++x)
                dark = qGray(m.pixel(x, y)) < 96;
        marks << dark;
    }
    return marks;
}

void TestEndToEnd::clickMenuItem(int item)
{
    click(25, board_.y() / 2 - 1); // "Меню" on the menu bar
    const Window menu = waitForAnotherWindow({window_});
    QVERIFY(!menu.id.isEmpty());
    const QList<int> rows = menuItemRows(menu.id);
    qsizetype items = 0; // the three questions, the mode and "Выход"
    for (const MenuItem& entry : Menus()[0].items)
        items += !entry.separator();
    QCOMPARE(rows.size(), items);
    xdo({QStringLiteral("mousemove"), QStringLiteral("--window"), menu.id, QStringLiteral("40"),
        QString::number(rows[item]), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(WaitFor([&] { return !gameWindows().contains(menu.id); }));
}

bool TestEndToEnd::frameOn(const QImage& shot, Cell c, double scale) const
{
    return ringsOn(shot, FocusFrame(c, scale), scale);
}

bool TestEndToEnd::ringsOn(const QImage& shot, const std::vector<Ring>& rings, double scale) const
{
    // The board ends one pixel into the last column's cards: a ring there
    // is what of it lies on the board.
    const int width = int(kBoardWidth * scale), height = int(kBoardHeight * scale);
    for (const Ring& ring : rings)
        for (const Rect& band : RingBands(ring))
            for (int y = band.y; y < qMin(band.y + band.height, height); ++y)
                for (int x = band.x; x < qMin(band.x + band.width, width); ++x)
                    if (shot.pixel(board_.x() + x, board_.y() + y)
                        != qRgb(ring.colour.red, ring.colour.green, ring.colour.blue))
                        return false;
    return true;
}

void TestEndToEnd::requestSizes(const QString& route)
{
    const QString asked = QStringLiteral("877 417"); // a size a random-input run once left
    QStringList args{route, window_};
    if (route == QLatin1String("resize") || route == QLatin1String("moveresize"))
        args += asked.split(QLatin1Char(' '));
    if (route.startsWith(QLatin1String("title"))) {
        // A double click on the title bar, where the window manager maximises.
        const QStringList e = propertyValues(window_, "_NET_FRAME_EXTENTS");
        const QRect client = clientGeometry(window_);
        xdo({QStringLiteral("mousemove"), QString::number(client.center().x()),
            QString::number(client.top() - e.value(2).toInt() / 2), QStringLiteral("click"), QStringLiteral("--repeat"),
            QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        return;
    }
    if (route.startsWith(QLatin1String("alt"))) {
        // Alt and a right-button drag from the corner: openbox's resize.
        const QRect client = clientGeometry(window_);
        xdo({QStringLiteral("mousemove"), QString::number(client.right() - 5), QString::number(client.bottom() - 5),
            QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("mousedown"), QStringLiteral("3"),
            QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("120"), QStringLiteral("90"),
            QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("120"), QStringLiteral("90"),
            QStringLiteral("mouseup"), QStringLiteral("3"), QStringLiteral("keyup"), QStringLiteral("alt")});
        return;
    }
    int code = -1;
    Run(QStringLiteral(TARLINA_X_REQUEST), args, env_, &code);
    QCOMPARE(code, 0);
}

void TestEndToEnd::playAsAPersonWould()
{
    QVERIFY(startGame());
    QCOMPARE(utf8Property(window_, "_NET_WM_NAME"), QStringLiteral("Пасьянс \"Тарлина\""));
    // Start-up: find the board by its first card, four pixels in from the
    // window's left edge, below the menu bar.
    const QImage card0 = strip_.copy(0, 0, kCardSize, kCardSize);
    QImage first;
    QVERIFY(settle(
        [&](const QImage& s) {
            for (int y = 4; y < 80; ++y)
                if (s.copy(4, y, kCardSize, kCardSize) == card0) {
                    board_ = QPoint(4, y);
                    return true;
                }
            return false;
        },
        &first));
    // Every card of the layout, in card order; the last one cut at x = 403.
    for (int k = 0; k < kCardCount; ++k) {
        const int c = k % 5, r = k / 5, w = c == 4 ? kCardSize - 1 : kCardSize;
        QCOMPARE(cell(first, c, r).copy(0, 0, w, kCardSize), strip_.copy(kCardSize * k, 0, w, kCardSize));
    }

    // A right click turns a card a quarter counter-clockwise.
    click(board_.x() + 81 + 40, board_.y() + 40, 3);
    const QImage turned = strip_.copy(kCardSize, 0, kCardSize, kCardSize).transformed(QTransform().rotate(-90));
    QVERIFY(settle([&](const QImage& s) { return cell(s, 1, 0) == turned; }));
    // A left click a quarter clockwise: the buttons as the X server numbers them.
    click(board_.x() + 81 * 2 + 40, board_.y() + 40, 1);
    const QImage clockwise = strip_.copy(kCardSize * 2, 0, kCardSize, kCardSize).transformed(QTransform().rotate(90));
    QVERIFY(settle([&](const QImage& s) { return cell(s, 2, 0) == clockwise && cell(s, 1, 0) == turned; }));

    // The Next button's picture, disabled as at start-up.
    const QRect button(board_.x() - 4 + 416, board_.y() - 4 + 296, 89, 33);
    const QImage greyButton = first.copy(button);

    // Uncheck "Без остановки", then "Что будет?": two cards at once.
    menuItem(PlaceOf(Command::NonStop));
    menuItem(QuestionPlace(2));
    const QRgb blue = qRgb(0, 0, 255);
    auto cardsDown = [&](const QImage& s) {
        int n = 0;
        for (int k = 0; k < kCellCount; ++k)
            n += cell(s, k % 5, k / 5).pixel(40, 40) == blue; // every card is blue in its centre
        return n;
    };
    QImage now;
    QVERIFY(settle([&](const QImage& s) { return cardsDown(s) == 2; }, &now));
    QVERIFY(now.copy(button) != greyButton);

    // Eighteen presses of "Дальше" complete the spread and grey the button.
    for (int k = 0; k < 18; ++k)
        click(button.center().x(), button.center().y());
    QVERIFY(settle([&](const QImage& s) { return cardsDown(s) == 20 && s.copy(button) == greyButton; }, &now));
    click(button.center().x(), button.center().y()); // a press on the greyed button does nothing
    QTest::qWait(200);
    QCOMPARE(cardsDown(shot()), 20);

    endGameWithExit();
}

void TestEndToEnd::mouseAlonePlaysAStepByStepSpread()
{
    // Меню → Без остановки, Меню → Что будет?, and "Дальше" until the end,
    // all with clicks: no frame shows, and the list has the focus.
    QVERIFY(startGame());
    QVERIFY(findBoard());
    clickMenuItem(PlaceOf(Command::NonStop));
    clickMenuItem(QuestionPlace(2));
    const QRgb blue = qRgb(0, 0, 255);
    auto cardsDown = [&](const QImage& s) {
        int n = 0;
        for (int k = 0; k < kCellCount; ++k)
            n += cell(s, k % 5, k / 5).pixel(40, 40) == blue;
        return n;
    };
    QVERIFY(settle([&](const QImage& s) { return cardsDown(s) == 2; }));
    const QPoint next(board_.x() - 4 + 416 + 44, board_.y() - 4 + 296 + 16);
    for (int k = 0; k < 18; ++k)
        click(next.x(), next.y());
    QImage end;
    QVERIFY(settle([&](const QImage& s) { return cardsDown(s) == 20; }, &end));
    QTest::qWait(300);
    end = shot();
    for (int k = 0; k < kCellCount; ++k)
        QVERIFY2(!frameOn(end, {k % 5, k / 5}), qPrintable(QStringLiteral("a focus frame on cell %1").arg(k)));
    // The list has the focus, so a Space meant for "Дальше" turns no card;
    // Tab then reaches the board, whose frame shows on its unturned first
    // card, and Space there turns it.
    const QImage before = cell(end, 0, 0);
    key(QStringLiteral("space"));
    key(QStringLiteral("Tab"));
    QVERIFY(settle([&](const QImage& s) { return frameOn(s, {0, 0}); }, &end));
    QCOMPARE(cell(end, 0, 0).copy(8, 8, 64, 64), before.copy(8, 8, 64, 64));
    key(QStringLiteral("space"));
    QVERIFY(settle([&](const QImage& s) {
        return cell(s, 0, 0).copy(8, 8, 64, 64) == before.transformed(QTransform().rotate(90)).copy(8, 8, 64, 64);
    }));
    endGameWithExit();
}

void TestEndToEnd::clickAtScaleTwo_data()
{
    QTest::addColumn<int>("device"); // the pointer's x on the board, in screen pixels
    QTest::addColumn<int>("column"); // the card it turns
    QTest::newRow("159: board pixel 79.5, the first card") << 159 << 0;
    QTest::newRow("161: 80.5, the gap, the card on the left") << 161 << 0;
    QTest::newRow("162: 81, the second card") << 162 << 1;
    QTest::newRow("323: 161.5, the gap, the card on the left") << 323 << 1;
    QTest::newRow("324: 162, the third card") << 324 << 2;
}

void TestEndToEnd::clickAtScaleTwo()
{
    QFETCH(int, device);
    QFETCH(int, column);
    QProcessEnvironment scaled;
    scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    QVERIFY(startGame(scaled));
    QVERIFY(findBoard(2));
    auto shownCard = [&](const QImage& s, int c) {
        return s.copy(board_.x() + 2 * kCellPitch * c, board_.y(), 2 * kCardSize, 2 * kCardSize);
    };
    auto card = [&](int c, int angle) {
        return strip_.copy(kCardSize * c, 0, kCardSize, kCardSize)
            .transformed(QTransform().rotate(angle))
            .scaled(2 * kCardSize, 2 * kCardSize);
    };
    click(board_.x() + device, board_.y() + 80, 1);
    QVERIFY(settle([&](const QImage& s) {
        for (int c = 0; c < 3; ++c)
            if (shownCard(s, c) != card(c, c == column ? 90 : 0))
                return false;
        return true;
    }));
    game_.kill();
}

void TestEndToEnd::windowHoldsItsSize_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("XResizeWindow") << QStringLiteral("resize");
    QTest::newRow("_NET_MOVERESIZE_WINDOW") << QStringLiteral("moveresize");
    QTest::newRow("_NET_WM_STATE maximized") << QStringLiteral("maximize");
    QTest::newRow("_NET_WM_STATE fullscreen") << QStringLiteral("fullscreen");
}

void TestEndToEnd::windowHoldsItsSize()
{
    // With no window manager, another client's resize reaches the window
    // itself: it must take its own size back.
    QFETCH(QString, route);
    QVERIFY(startGame());
    QVERIFY(findBoard());
    const QSize size = clientGeometry(window_).size();
    for (int k = 0; k < 2; ++k) {
        requestSizes(route);
        QTest::qWait(500);
        QVERIFY(WaitFor([&] { return clientGeometry(window_).size() == size; }));
        QTest::qWait(300); // nothing changes it later either
        QCOMPARE(clientGeometry(window_).size(), size);
    }
    // And the board is where it was, whole.
    QVERIFY(findBoard());
    endGameWithExit();
}

void TestEndToEnd::aboutWindowIsTitledByItself()
{
    // The title the window system is given, not only the dialog's own
    // string: nothing may be added to it.
    QVERIFY(startGame());
    const Window about = openAbout();
    QVERIFY2(!about.id.isEmpty(), "the About window did not appear");
    QCOMPARE(utf8Property(about.id, "_NET_WM_NAME"), QStringLiteral("О программе"));
    QCOMPARE(about.client.size(), QSize(kAboutWindow.clientWidth, kAboutWindow.clientHeight));
    // OK closes it; the game goes on and ends with "Выход".
    xdo({QStringLiteral("mousemove"), QStringLiteral("--window"), about.id, QStringLiteral("324"),
        QStringLiteral("176"), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(WaitFor([&] { return gameWindows() == QStringList{window_}; }));
    endGameWithExit();
}

void TestEndToEnd::exitEndsTheProgramWhateverIsOpen_data()
{
    QTest::addColumn<bool>("thenHelp");
    QTest::newRow("then Меню again") << false;
    QTest::newRow("then Справка") << true;
}

void TestEndToEnd::exitEndsTheProgramWhateverIsOpen()
{
    // Three quick clicks, all before the game has handled the first: on
    // "Меню", where "Выход" will appear, and on a menu title again. The
    // third opens a menu after the main window has closed; the program
    // must end all the same, with status 0.
    QFETCH(bool, thenHelp);
    QVERIFY(startGame());
    const QRect main = clientGeometry(window_);
    // Where things are: the menus' places, read off their windows.
    click(25, 8);
    const Window menu = waitForAnotherWindow({window_});
    QVERIFY(!menu.id.isEmpty());
    key(QStringLiteral("Right"));
    QVERIFY(WaitFor([&] { return !gameWindows().contains(menu.id); }));
    const Window help = waitForAnotherWindow({window_});
    QVERIFY(!help.id.isEmpty());
    key(QStringLiteral("Escape"));
    QVERIFY(WaitFor([&] { return gameWindows() == QStringList{window_}; }));
    const int titleY = (main.top() + menu.client.top()) / 2;
    const QPoint menuTitle(main.left() + 25, titleY), helpTitle(help.client.left() + 12, titleY);
    const QPoint exitItem(menu.client.left() + 30, menu.client.bottom() - 8); // the last item
    const QPoint third = thenHelp ? helpTitle : menuTitle;

    // The game is held while the clicks queue up, as a busy program is.
    const pid_t pid = pid_t(game_.processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    QStringList args;
    for (const QPoint& at : {menuTitle, exitItem, third})
        args << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
             << QStringLiteral("click") << QStringLiteral("1");
    xdo(args);
    QCOMPARE(::kill(pid, SIGCONT), 0);
    QVERIFY2(game_.waitForFinished(10000), "the program did not end after \"Выход\"");
    QCOMPARE(game_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_.exitCode(), 0);
}

void TestEndToEnd::aboutWindowUnderAWindowManager()
{
    QVERIFY(startWindowManager());
    const auto managed = [&](const QString& w) { return propertyValues(w, "_NET_FRAME_EXTENTS").size() == 4; };
    QVERIFY(startGame());
    QVERIFY2(WaitFor([&] { return managed(window_); }), "openbox did not frame the game's window");

    Window about = openAbout();
    QVERIFY2(!about.id.isEmpty(), "the About window did not appear");
    QVERIFY2(WaitFor([&] { return managed(about.id); }), "openbox did not frame the About window");
    QTest::qWait(200); // let the window manager settle its place
    about.client = clientGeometry(about.id);
    QCOMPARE(utf8Property(about.id, "_NET_WM_NAME"), QStringLiteral("О программе"));

    // Centred on the screen with its frame.
    const QStringList e = propertyValues(about.id, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    const QRect framed = about.client.adjusted(-e[0].toInt(), -e[2].toInt(), e[1].toInt(), e[3].toInt());
    const QRect root = clientGeometry(QStringLiteral("root"));
    const QPointF centre = QRectF(framed).center(), screen(root.width() / 2.0, root.height() / 2.0);
    QVERIFY2(qAbs(centre.x() - screen.x()) <= 1 && qAbs(centre.y() - screen.y()) <= 1,
        qPrintable(QStringLiteral("the framed window's centre is at %1, %2").arg(centre.x()).arg(centre.y())));

    // A fixed dialog: it asks for no minimise or maximise button and for
    // neither function, and the window manager offers no maximising or
    // resizing. (openbox keeps minimising for every window it frames.)
    QCOMPARE(propertyValues(about.id, "_NET_WM_WINDOW_TYPE").value(0), QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
    const QStringList motif = propertyValues(about.id, "_MOTIF_WM_HINTS"); // flags, functions, decorations
    QCOMPARE(motif.size(), 5);
    bool ok = false;
    const uint flags = motif[0].toUInt(&ok, 0), functions = motif[1].toUInt(&ok, 0),
               decorations = motif[2].toUInt(&ok, 0);
    constexpr uint kFunctions = 1, kDecorations = 2, kAll = 1, kFuncMinimise = 8, kFuncMaximise = 16,
                   kDecorMinimise = 32, kDecorMaximise = 64;
    QVERIFY((flags & kFunctions) && !(functions & (kAll | kFuncMinimise | kFuncMaximise)));
    QVERIFY((flags & kDecorations) && !(decorations & (kAll | kDecorMinimise | kDecorMaximise)));
    const QStringList allowed = propertyValues(about.id, "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY(allowed.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!allowed.contains(QLatin1String(action)), action);

    // OK closes it, and "Выход" ends the game under the window manager too.
    xdo({QStringLiteral("mousemove"), QStringLiteral("--window"), about.id, QStringLiteral("324"),
        QStringLiteral("176"), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(WaitFor([&] { return gameWindows() == QStringList{window_}; }));
    endGameWithExit();
}

bool TestEndToEnd::startWindowManager()
{
    if (windowManager_.state() != QProcess::NotRunning)
        return true;
    windowManager_.setProcessEnvironment(env_);
    windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager_.waitForStarted()) {
        qWarning("openbox did not start: %s", qPrintable(windowManager_.errorString()));
        return false;
    }
    // A window mapped while openbox is still starting may be left unmapped:
    // wait until it manages the screen. A window manager takes the screen's
    // WM_S0 selection first and names the same window on the root as
    // _NET_SUPPORTING_WM_CHECK last, once it redirects the root's requests;
    // the two agreeing is no stale property of an earlier one.
    const auto managing = [&] {
        const QByteArray owner
            = Run(QStringLiteral(TARLINA_X_REQUEST), {QStringLiteral("owner"), QStringLiteral("WM_S0")}, env_)
                  .trimmed();
        const QByteArray check
            = Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, env_);
        return owner != "0x0" && !owner.isEmpty() && check.trimmed().endsWith(" " + owner);
    };
    if (!WaitFor([&] { return windowManager_.state() == QProcess::NotRunning || managing(); }, 90000)
        || windowManager_.state() == QProcess::NotRunning) {
        qWarning("openbox did not take the screen (%s, exit status %d)",
            windowManager_.state() == QProcess::NotRunning ? "it exited" : "still running", windowManager_.exitCode());
        return false;
    }
    return true;
}

void TestEndToEnd::windowHoldsItsSizeUnderAWindowManager_data()
{
    windowHoldsItsSize_data();
    QTest::newRow("double click on the title bar") << QStringLiteral("title bar");
    QTest::newRow("Alt and a right-button drag") << QStringLiteral("alt drag");
}

void TestEndToEnd::windowHoldsItsSizeUnderAWindowManager()
{
    QFETCH(QString, route);
    QVERIFY(startWindowManager());
    QVERIFY(startGame());
    QVERIFY2(WaitFor([&] { return propertyValues(window_, "_NET_FRAME_EXTENTS").size() == 4; }),
        "openbox did not frame the game's window");
    QVERIFY(findBoard());
    const QSize size = clientGeometry(window_).size();
    QCOMPARE(size, QSize(628, 355));
    requestSizes(route);
    QTest::qWait(500);
    QVERIFY(WaitFor([&] { return clientGeometry(window_).size() == size; }));
    QTest::qWait(300);
    QCOMPARE(clientGeometry(window_).size(), size);
    QVERIFY(!propertyValues(window_, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")));
    QVERIFY(findBoard());
    endGameWithExit();
}

QPoint TestEndToEnd::clientAt(const Rect& r) const
{
    return board_ - QPoint(kMainWindow.board.x, kMainWindow.board.y) + QPoint(r.x, r.y);
}

QImage TestEndToEnd::listFirstLine(const QImage& s) const
{
    // The line's text as ink on paper: a pixel far from the line's own
    // background is ink, so a current line's focus rectangle or a selected
    // line's colours change nothing. Inside the list's frame, as tall as
    // the font, clear of the next line.
    const Rect& list = kMainWindow.list;
    const QPoint at = clientAt(list) + QPoint(4, 2);
    const QImage line = s.copy(at.x(), at.y(), list.width - 24, kMainWindow.listFont.pixels + 1);
    const QRgb paper = line.pixel(0, line.height() / 2);
    QImage ink(line.size(), QImage::Format_Mono);
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x)
            ink.setPixel(x, y, qAbs(qGray(line.pixel(x, y)) - qGray(paper)) > 96 ? 1 : 0);
    return ink;
}

QImage TestEndToEnd::nonStopMenu()
{
    click(25, board_.y() / 2 - 1); // "Меню" on the menu bar
    const Window menu = waitForAnotherWindow({window_});
    if (menu.id.isEmpty())
        return {};
    QImage seen;
    // Drawn once it is mapped: the same picture twice running.
    WaitFor([&] {
        const QImage now = shot(menu.id);
        const bool same = !now.isNull() && now == seen;
        seen = now;
        return same;
    });
    key(QStringLiteral("Escape"));
    WaitFor([&] { return !gameWindows().contains(menu.id); });
    return seen;
}

void TestEndToEnd::marksFollowTheirActionsOnTheScreen_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void TestEndToEnd::marksFollowTheirActionsOnTheScreen()
{
    // What the X server shows at the scale, not a repaint of the widget:
    // after each arrow the focus frame is on its new cell and off the one
    // it left; the menu's check marks are beside the items the engine's
    // table checks, and the mode's goes with Ctrl+T; a meaning chosen in
    // the list outlines its two cards as the engine draws the outline.
    QFETCH(double, scale);
    QProcessEnvironment scaled;
    scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    QVERIFY(startGame(scaled, {QStringLiteral("--seed"), QStringLiteral("7")}));
    QVERIFY(findBoard(scale));
    xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_}); // no window manager gives it
    struct Step {
        const char* key;
        Cell to;
    };
    const Step steps[] = {{"Right", {1, 0}}, {"Down", {1, 1}}, {"Right", {2, 1}}, {"End", {4, 3}}, {"Left", {3, 3}},
        {"Up", {3, 2}}, {"Home", {0, 0}}, {"Up", {0, 0}}, {"Left", {0, 0}}};
    Cell from{-1, -1};
    for (const Step& step : steps) {
        key(QLatin1String(step.key));
        QVERIFY2(settle([&](const QImage& s) {
            return frameOn(s, step.to, scale) && (from == step.to || from.column < 0 || !frameOn(s, from, scale));
        }),
            step.key);
        from = step.to;
    }

    QList<bool> checked, stepByStep;
    for (const MenuItem& item : Menus()[0].items)
        if (!item.separator()) {
            checked << (item.checkable && item.checkedAtStart);
            stepByStep << (item.checkable && item.command != tarlina::Command::NonStop && item.checkedAtStart);
        }
    QVERIFY(checked.contains(true));
    QCOMPARE(menuCheckMarks(), checked);
    // Off, on again and off, ending step by step.
    for (const QList<bool>* marks : {&stepByStep, &checked, &stepByStep}) {
        key(QStringLiteral("ctrl+t"));
        QCOMPARE(menuCheckMarks(), *marks);
    }

    // Step by step, "Что будет?" and every further card by «Дальше»; then
    // the list's second line, its first meaning, from the keyboard.
    key(QStringLiteral("ctrl+3"));
    const Rect &next = kMainWindow.next, &list = kMainWindow.list, &board = kMainWindow.board;
    const auto at = [&](const Rect& r, int dx, int dy) {
        return board_ + (QPointF(r.x - board.x + dx, r.y - board.y + dy) * scale).toPoint();
    };
    const QPoint nextMiddle = at(next, next.width / 2, next.height / 2);
    for (int card = 2; card < kCellCount; ++card)
        click(nextMiddle.x(), nextMiddle.y());
    const QPoint belowLines = at(list, 40, list.height - 20);
    click(belowLines.x(), belowLines.y());
    key(QStringLiteral("Home Down"));
    const auto outlined = [&](const QImage& s) {
        QList<Cell> cells;
        for (int k = 0; k < kCellCount; ++k) {
            const Cell cell{k % kColumns, k / kColumns};
            if (ringsOn(s, MatchOutline(cell, scale), scale))
                cells << cell;
        }
        return cells;
    };
    QList<Cell> pair;
    QVERIFY2(
        settle([&](const QImage& s) { return (pair = outlined(s)).size() == 2; }), "a meaning's two cards outlined");
    QCOMPARE(qAbs(pair[0].column - pair[1].column) + qAbs(pair[0].row - pair[1].row), 1);
    // A new question takes the outline away.
    key(QStringLiteral("ctrl+1"));
    QVERIFY2(settle([&](const QImage& s) { return outlined(s).isEmpty(); }), "no outline after a new question");
    game_.kill();
}

void TestEndToEnd::everyShortcutAndLetterOfTheTable_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("letters"); // Alt with the menu's letter, then the item's; or the shortcut
    for (const char* focus : {"board", "list", "Дальше"}) {
        QTest::addRow("shortcuts, focus on %s", focus) << QString::fromUtf8(focus) << false;
        QTest::addRow("letters, focus on %s", focus) << QString::fromUtf8(focus) << true;
    }
}

void TestEndToEnd::everyShortcutAndLetterOfTheTable()
{
    // Every key of the engine's key table that works wherever the focus
    // is, or every menu letter (Alt with the menu's, then the item's), from
    // the real keyboard, with the focus on the board, the list or «Дальше»;
    // what each does is read off the screen: the question at the top of
    // the list, the check mark in the opened menu, a window opened, the
    // program's end.
    QFETCH(QString, focus);
    QFETCH(bool, letters);
    QVERIFY(startGame());
    QVERIFY(findBoard());
    const auto text = [](std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); };
    const auto keysym = [&](std::string_view letter) {
        return QStringLiteral("U%1").arg(text(letter).at(0).unicode(), 4, 16, QLatin1Char('0'));
    };
    struct Case {
        QString keys; // as xdotool takes them
        tarlina::Command command;
        const MenuItem* item; // nullptr for a key no item carries
    };
    QList<Case> cases;
    if (letters) {
        for (const MenuLetter& l : MenuLetters())
            if (const MenuItem* item = ItemById(l.item))
                cases.append({QStringLiteral("alt+") + keysym(Menus()[std::size_t(l.menu)].letter) + QLatin1Char(' ')
                        + keysym(l.letter),
                    item->command, item});
    } else {
        for (const KeyRule& rule : KeyRules()) {
            // Left to their own tests: the zoom keys (zoomKeysOnTheKeyboard);
            // F2 and F3 say words and show nothing.
            if (rule.board || rule.command == tarlina::Command::ZoomIn || rule.command == tarlina::Command::ZoomOut
                || rule.command == tarlina::Command::ZoomReset || rule.command == tarlina::Command::Repeat
                || rule.command == tarlina::Command::Found)
                continue;
            // "Ctrl+T" as xdotool's "ctrl+t", "Shift+F1" as "shift+F1".
            QStringList parts = text(ShortcutText(rule.shortcut)).split(QLatin1Char('+'));
            for (QString& part : parts)
                if (&part != &parts.back() || part.size() == 1)
                    part = part.toLower();
            cases.append({parts.join(QLatin1Char('+')), rule.command, ItemById(rule.item)});
        }
    }
    std::stable_partition(
        cases.begin(), cases.end(), [](const Case& c) { return c.command != tarlina::Command::Exit; });
    const int nonStopPlace = PlaceOf(Command::NonStop);

    // What the mouse shows, once: each question's line, and the menu with
    // the mode's mark on and off.
    if (questionLines_[0].isNull()) {
        markedMenu_[1] = nonStopMenu();
        clickMenuItem(nonStopPlace);
        markedMenu_[0] = nonStopMenu();
        QVERIFY(!markedMenu_[0].isNull() && markedMenu_[0] != markedMenu_[1]);
        for (int n = 0; n < 3; ++n) {
            clickMenuItem(QuestionPlace(n));
            // Its line once drawn: ink, not the previous question's, and the
            // same on two pictures running.
            QImage seen;
            QVERIFY(settle([&](const QImage& s) {
                const QImage line = listFirstLine(s);
                bool ink = false;
                for (int y = 0; y < line.height() && !ink; ++y)
                    for (int x = 0; x < line.width() && !ink; ++x)
                        ink = line.pixelIndex(x, y) == 1;
                const bool drawn = ink && line == seen && (n == 0 || line != questionLines_[n - 1]);
                seen = line;
                return drawn;
            }));
            questionLines_[n] = seen;
        }
        QVERIFY(questionLines_[0] != questionLines_[2]);
    } else {
        clickMenuItem(nonStopPlace);
    }
    QVERIFY(nonStopMenu() == markedMenu_[0]); // step by step: «Дальше» stays enabled after a question
    const auto question = [&](const QImage& s) {
        // The question whose line this is, pixel for pixel but for a few at
        // the letters' soft edges; -1 for an empty or another line.
        const QImage line = listFirstLine(s);
        for (int n = 0; n < 3; ++n) {
            int ink = 0, differ = 0;
            for (int y = 0; y < line.height(); ++y)
                for (int x = 0; x < line.width(); ++x) {
                    ink += questionLines_[n].pixelIndex(x, y);
                    differ += line.pixelIndex(x, y) != questionLines_[n].pixelIndex(x, y);
                }
            if (differ * 10 < ink)
                return n;
        }
        return -1;
    };
    const Rect& next = kMainWindow.next;
    const QPoint nextMiddle = clientAt(next) + QPoint(next.width / 2, next.height / 2);
    const QPoint listBelowItsLines = clientAt(kMainWindow.list) + QPoint(40, kMainWindow.list.height - 20);

    for (const Case& c : cases) {
        const QString what = QStringLiteral("%1 (%2), focus on %3")
                                 .arg(c.keys, c.item ? text(c.item->name) : QStringLiteral("no item"), focus);
        const int asks = c.command == tarlina::Command::Ask ? c.item->question : -1;
        // Each time a fresh step-by-step spread, asked with the mouse, with
        // another question than the one about to be asked; then the focus
        // where the row puts it, by a click.
        const int asked = asks >= 0 ? (asks + 1) % 3 : 2;
        clickMenuItem(QuestionPlace(asked));
        QVERIFY2(settle([&](const QImage& s) { return question(s) == asked; }), qPrintable(what));
        if (focus == QLatin1String("board"))
            click(board_.x() + 40, board_.y() + 40);
        else if (focus == QLatin1String("list"))
            click(listBelowItsLines.x(), listBelowItsLines.y());
        else
            click(nextMiddle.x(), nextMiddle.y());
        const QStringList before = gameWindows();
        key(c.keys);
        switch (c.command) {
        case tarlina::Command::Ask:
            QVERIFY2(settle([&](const QImage& s) { return question(s) == asks; }), qPrintable(what));
            break;
        case tarlina::Command::NonStop:
            QVERIFY2(WaitFor([&] { return nonStopMenu() == markedMenu_[1]; }),
                qPrintable(what + QStringLiteral(": checked")));
            key(c.keys);
            QVERIFY2(WaitFor([&] { return nonStopMenu() == markedMenu_[0]; }),
                qPrintable(what + QStringLiteral(": unchecked")));
            break;
        case tarlina::Command::About: {
            const Window about = waitForAnotherWindow(before);
            QVERIFY2(
                about.client.size() == QSize(kAboutWindow.clientWidth, kAboutWindow.clientHeight), qPrintable(what));
            key(QStringLiteral("Escape"));
            QVERIFY(WaitFor([&] { return gameWindows() == before; }));
            break;
        }
        case tarlina::Command::Help:
        case tarlina::Command::CallHelp: {
            const Window help = waitForAnotherWindow(before);
            // The help opens at its first part.
            QVERIFY2(
                utf8Property(help.id, "_NET_WM_NAME") == QString::fromStdString(HelpPartTitle(Edition::Desktop, 0)),
                qPrintable(what));
            key(QStringLiteral("Escape"));
            QVERIFY(WaitFor([&] { return gameWindows() == before; }));
            break;
        }
        case tarlina::Command::Exit:
            // It may be gone already: the waits run the event loop.
            QVERIFY2(game_.state() == QProcess::NotRunning || game_.waitForFinished(10000), qPrintable(what));
            QCOMPARE(game_.exitStatus(), QProcess::NormalExit);
            QCOMPARE(game_.exitCode(), 0);
            break;
        default: QFAIL(qPrintable(what + QStringLiteral(": no check for this command")));
        }
    }
    QCOMPARE(game_.state(), QProcess::NotRunning);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
// The zoom keys as a keyboard on the X server types them, the keypad's
// too: the window's client area steps through 1 x and 2 x, the board shows
// the 1 x picture in 2 x 2 blocks, and the choice is there after a restart.
void TestEndToEnd::zoomKeysOnTheKeyboard()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcessEnvironment own;
    own.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const auto width = [&] { return clientGeometry(window_).width(); };
    const int one = kMainWindow.clientWidth, two = 2 * kMainWindow.clientWidth;
    const auto press = [&](const QString& keys, int want) {
        xdo({QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QStringLiteral("300"),
            QStringLiteral("150")});
        key(keys);
        return WaitFor([&] { return width() == want; });
    };

    QVERIFY(startGame(own));
    QVERIFY(WaitFor([&] { return width() == one; }));
    QVERIFY(findBoard(1));
    const QImage board1 = shot().copy(QRect(board_, QSize(kBoardWidth, kBoardHeight)));
    QVERIFY2(press(QStringLiteral("ctrl+equal"), two), "Ctrl+=");
    QVERIFY(findBoard(2));
    const QImage board2 = shot().copy(QRect(board_, QSize(2 * kBoardWidth, 2 * kBoardHeight)));
    QCOMPARE(board2, board1.scaled(2 * kBoardWidth, 2 * kBoardHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QVERIFY2(press(QStringLiteral("ctrl+minus"), one), "Ctrl+-");
    QVERIFY2(press(QStringLiteral("ctrl+plus"), two), "Ctrl++ (Shift with =)");
    QVERIFY2(press(QStringLiteral("ctrl+KP_Subtract"), one), "Ctrl with the keypad's -");
    QVERIFY2(press(QStringLiteral("ctrl+KP_Add"), two), "Ctrl with the keypad's +");
    const auto quit = [&] {
        key(QStringLiteral("ctrl+q"));
        return game_.state() == QProcess::NotRunning || game_.waitForFinished(10000);
    };
    QVERIFY(quit());

    QVERIFY(startGame(own));
    QVERIFY2(WaitFor([&] { return width() == two; }), "the next run at 2 x");
    QVERIFY2(press(QStringLiteral("ctrl+0"), one), "Ctrl+0");
    QVERIFY(quit());
    QVERIFY(startGame(own));
    QVERIFY2(WaitFor([&] { return width() == one; }), "the next run at 1 x");
    QTest::qWait(300);
    QCOMPARE(width(), one);
}

#include "test_e2e.moc"
