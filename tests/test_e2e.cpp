// End to end on a real X server: installs the game into a temporary
// prefix, starts the installed program on Xvfb, and works it as a person
// would, with xdotool clicks and keys and screenshots of its window.
#include "board.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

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

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playAsAPersonWould();

private:
    QByteArray xdo(const QStringList& args) { return Run(QStringLiteral("xdotool"), args, env_); }
    void click(int x, int y, int button = 1);
    void key(const QString& keys);
    QImage shot();
    void menuItem(int downs); // opens Меню and picks the item that many steps down
    QImage cell(const QImage& shot, int c, int r) const;
    bool settle(const std::function<bool(const QImage&)>& done, QImage* last = nullptr);

    QTemporaryDir prefix_;
    QProcess xvfb_, game_;
    QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
    QString window_;
    QPoint board_; // where the board surface starts in the window's picture
    QImage strip_;
};

void TestEndToEnd::initTestCase()
{
    for (const char* tool : {"Xvfb", "xdotool", "import", "cmake"})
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
    QString bin;
    for (const QByteArray& line : desktop.readAll().split('\n'))
        if (line.startsWith("Exec="))
            bin = QString::fromUtf8(line.mid(5));
    QCOMPARE(bin, prefix_.filePath(QStringLiteral(TARLINA_INSTALL_BINDIR "/tarlina")));
    QVERIFY(QFileInfo(bin).isExecutable());
    QVERIFY(
        QFile::exists(prefix_.filePath(QStringLiteral("share/icons/hicolor/256x256/apps/org.example.Tarlina.png"))));

    // A display number nobody holds.
    int display = 40 + int(QCoreApplication::applicationPid() % 400);
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
        ++display;
    const QString name = QStringLiteral(":%1").arg(display);
    xvfb_.start(QStringLiteral("Xvfb"),
        {name, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(xvfb_.waitForStarted());
    env_.insert(QStringLiteral("DISPLAY"), name);
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env_.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QElapsedTimer t;
    t.start();
    int up = -1;
    while (up != 0 && t.elapsed() < 10000) {
        Run(QStringLiteral("xdpyinfo"), {}, env_, &up);
        if (up != 0)
            QTest::qWait(50);
    }
    QCOMPARE(up, 0);

    game_.setProcessEnvironment(env_);
    game_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game_.start(bin, {});
    QVERIFY(game_.waitForStarted());
    while (window_.isEmpty() && t.elapsed() < 20000) {
        window_ = QString::fromLatin1(xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"), QStringLiteral("Тарлина")}))
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                      .value(0);
        if (window_.isEmpty())
            QTest::qWait(50);
    }
    QVERIFY2(!window_.isEmpty(), "the game's window did not appear");
}

void TestEndToEnd::cleanupTestCase()
{
    if (game_.state() != QProcess::NotRunning) {
        game_.kill();
        game_.waitForFinished();
    }
    xvfb_.terminate();
    xvfb_.waitForFinished();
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

    // "Выход" ends the program, and ends it well.
    menuItem(5);
    // It may be gone already: the waits above run the event loop.
    QVERIFY(game_.state() == QProcess::NotRunning || game_.waitForFinished(10000));
    QCOMPARE(game_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_e2e.moc"
