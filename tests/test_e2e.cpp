// SPDX-License-Identifier: MIT
// End to end on a real X server: installs the game into a temporary
// prefix, starts the installed program on Xvfb, and works it as a person
// would, with xdotool clicks and keys and screenshots of its window. The
// windows are found by the game's process, and their properties are read
// as bytes, so the test does not depend on the locale it runs in. The last
// case runs under a window manager (openbox).
#include "board.h"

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

#include <chrono>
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
    void aboutWindowIsTitledByItself();
    void exitEndsTheProgramWhateverIsOpen_data();
    void exitEndsTheProgramWhateverIsOpen();
    void aboutWindowUnderAWindowManager();

private:
    QByteArray xdo(const QStringList& args) { return Run(QStringLiteral("xdotool"), args, env_); }
    bool startGame();
    void endGameWithExit();
    QStringList gameWindows();
    Window waitForAnotherWindow(const QStringList& known);
    Window openAbout(); // from the menus, by the keyboard
    QRect clientGeometry(const QString& window);
    QString utf8Property(const QString& window, const char* property);
    QStringList propertyValues(const QString& window, const char* property);
    void click(int x, int y, int button = 1);
    void key(const QString& keys);
    QImage shot();
    void menuItem(int downs); // opens Меню and picks the item that many steps down
    QImage cell(const QImage& shot, int c, int r) const;
    bool settle(const std::function<bool(const QImage&)>& done, QImage* last = nullptr);

    QTemporaryDir prefix_;
    QString bin_;
    QProcess xvfb_, game_, windowManager_;
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
    QString window_;
    QPoint board_; // where the board surface starts in the window's picture
    QImage strip_;
};

void TestEndToEnd::initTestCase()
{
    for (const char* tool : {"Xvfb", "xdotool", "xprop", "xwininfo", "import", "cmake", "openbox"})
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

    // Xvfb picks a free display itself and writes its number on standard
    // output once it accepts clients.
    xvfb_.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(xvfb_.waitForStarted());
    QByteArray number;
    QVERIFY(WaitFor([&] {
        number += xvfb_.readAllStandardOutput();
        return number.contains('\n') || xvfb_.state() == QProcess::NotRunning;
    }));
    number = number.trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb did not start");
    env_.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number));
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
    for (QProcess* p : {&windowManager_, &xvfb_})
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            p->waitForFinished();
        }
}

bool TestEndToEnd::startGame()
{
    // A start time the benchmark's probe would take: the installed game
    // must ignore it, neither print a timing nor quit.
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("TARLINA_FIRST_FRAME"),
        QString::number(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count()));
    game_.setProcessEnvironment(env);
    game_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game_.start(bin_, {});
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
    menuItem(5);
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
    key(QStringLiteral("Right Down Return")); // Справка, where the first item is lit, → О программе
    Window about;
    WaitFor([&] {
        for (const QString& w : gameWindows())
            if (w != window_ && clientGeometry(w).size() == QSize(383, 208)) {
                about = {w, clientGeometry(w)};
                return true;
            }
        return false;
    });
    return about;
}

QRect TestEndToEnd::clientGeometry(const QString& window)
{
    const QString info = QString::fromLatin1(Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}, env_));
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

QImage TestEndToEnd::shot()
{
    const QByteArray png
        = Run(QStringLiteral("import"), {QStringLiteral("-window"), window_, QStringLiteral("ppm:-")}, env_);
    return QImage::fromData(png, "PPM").convertToFormat(QImage::Format_RGB32);
}

void TestEndToEnd::menuItem(int downs)
{
    click(25, board_.y() / 2 - 1); // "Меню" on the menu bar
    key(QStringLiteral("Down ").repeated(downs) + QStringLiteral("Return"));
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

    // The Next button's picture, disabled as at start-up.
    const QRect button(board_.x() - 4 + 416, board_.y() - 4 + 296, 89, 33);
    const QImage greyButton = first.copy(button);

    // Uncheck "Без остановки", then "Что будет?": two cards at once.
    menuItem(4);
    menuItem(3);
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

void TestEndToEnd::aboutWindowIsTitledByItself()
{
    // The title the window system is given, not only the dialog's own
    // string: nothing may be added to it.
    QVERIFY(startGame());
    const Window about = openAbout();
    QVERIFY2(!about.id.isEmpty(), "the About window did not appear");
    QCOMPARE(utf8Property(about.id, "_NET_WM_NAME"), QStringLiteral("О программе"));
    QCOMPARE(about.client.size(), QSize(383, 208));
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
    windowManager_.setProcessEnvironment(env_);
    windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(windowManager_.waitForStarted());
    // A window mapped while openbox is still starting may be left unmapped:
    // wait until it has announced itself on the root window.
    QVERIFY2(WaitFor([&] {
        return Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, env_)
            .contains("window id");
    }),
        "openbox did not start");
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
    const QPointF centre = QRectF(framed).center(), screen(1024 / 2.0, 768 / 2.0);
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

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_e2e.moc"
