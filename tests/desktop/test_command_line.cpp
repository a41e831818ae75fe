// SPDX-License-Identifier: MIT
// The real program's command line, run in stripped environments as `env -i`
// would: --help and --version answer without any display, bad options stop
// with status 2 and the usage, and a missing or unreachable display gives a
// message and status 1 rather than a crash.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The defaults describe a program that never finished: -1 matches none of the statuses in the
// table, so a timeout fails the comparison of exit codes.
struct Outcome {
    bool crashed = false;
    int exitCode = -1;
    QString out, err;
};

// An environment holding only the given variables, plus the sanitizers'
// options so that sanitized builds keep their settings.
QProcessEnvironment Bare(const QStringList& vars)
{
    QProcessEnvironment env;
    const QProcessEnvironment parent = QProcessEnvironment::systemEnvironment();
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (parent.contains(QLatin1String(keep)))
            env.insert(QLatin1String(keep), parent.value(QLatin1String(keep)));
    // Split at the first "=" only, so a value may contain more of them. "DISPLAY=" gives a
    // variable that is set but empty, which is a different case from leaving it out.
    for (const QString& v : vars)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    return env;
}

// Starts the program with no more than the Bare environment, waits for it and collects its status
// and both output streams.
Outcome Run(const QStringList& args, const QStringList& vars)
{
    QProcess p;
    p.setProcessEnvironment(Bare(vars));
    p.start(QStringLiteral(TARLINA_PROGRAM), args);
    Outcome o;
    if (!p.waitForFinished(60000)) {
        // The second wait reaps the killed process before p is destroyed. The exit code keeps its
        // default of -1.
        p.kill();
        p.waitForFinished();
        o.err = QStringLiteral("(still running after a minute)");
        return o;
    }
    // The exit code means something only after a normal exit, so a crash is recorded separately
    // and tested first.
    o.crashed = p.exitStatus() != QProcess::NormalExit;
    o.exitCode = p.exitCode();
    o.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    o.err = QString::fromLocal8Bit(p.readAllStandardError());
    return o;
}

// An X display number that no server holds on this machine.
QString UnusedDisplay()
{
    // Both the socket and the lock file are looked at, since either one marks a number as taken.
    // If X5000 exists, 5001 is tried next, and so on.
    int n = 5000;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
        || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
        ++n;
    return QStringLiteral(":%1").arg(n);
}

} // namespace

// One table of command lines drives answersBeforeAnyWindow, where the program has to end by
// itself. The last slot covers the opposite case, a game that keeps running. Both work on the
// built program in TARLINA_PROGRAM, through the environment made by Bare.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersBeforeAnyWindow_data();
    void answersBeforeAnyWindow();
    void qtPlatformOptionStartsTheGame();

private:
    QTemporaryDir runtime_; // a private XDG_RUNTIME_DIR for the Wayland case
};

// Qt Test pairs this with the slot of the same name without "_data" and runs that slot once per
// row. A row must supply its values in the order and with the types of the columns below.
void TestCommandLine::answersBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // stdout must hold this (all of it when ending in a newline)
    QTest::addColumn<QStringList>("err"); // stderr must hold each of these
    // The closing newline makes the test compare the whole of stdout, so anything printed besides
    // the version fails.
    const QString version = QStringLiteral("tarlina " TARLINA_VERSION "\n");
    const QString display = QStringLiteral("DISPLAY=") + UnusedDisplay();
    // Rows that expect status 2 look for these on stderr and expect an empty stdout. Help that was
    // asked for goes to stdout and leaves stderr empty.
    const QStringList usage{QStringLiteral("Usage: "), QStringLiteral("--help"), QStringLiteral("--version")};
    const QStringList noDisplay{QStringLiteral("needs a graphical display")};

    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringList{} << 0 << QStringLiteral("Usage: ")
                            << QStringList{};
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << QStringList{} << 0 << QStringLiteral("--version")
                        << QStringList{};
    // A display that cannot be reached shows that help opens no window.
    QTest::newRow("--help, unreachable display") << QStringList{QStringLiteral("--help")} << QStringList{display} << 0
                                                 << QStringLiteral("Options:") << QStringList{};
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringList{display} << 0 << version
                               << QStringList{};
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << QStringList{} << 0 << version << QStringList{};
    // Qt's option has to be taken together with its value, or "offscreen" would count as an
    // unexpected argument.
    QTest::newRow("help wins over a game start")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")}
        << QStringList{} << 0 << QStringLiteral("Usage: ") << QStringList{};

    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--bogus")} << QStringList{} << 2 << QString()
                                         << (QStringList{QStringLiteral("Unknown option 'bogus'")} + usage);
    QTest::newRow("unknown short option") << QStringList{QStringLiteral("-x")} << QStringList{display} << 2 << QString()
                                          << (QStringList{QStringLiteral("Unknown option 'x'")} + usage);
    // The error wins: status 2 and the usage on stderr, though help was asked for too.
    QTest::newRow("bad option before --help")
        << QStringList{QStringLiteral("--bogus"), QStringLiteral("--help")} << QStringList{} << 2 << QString() << usage;
    QTest::newRow("an argument") << QStringList{QStringLiteral("spread.txt")} << QStringList{} << 2 << QString()
                                 << (QStringList{QStringLiteral("Unexpected argument 'spread.txt'")} + usage);
    QTest::newRow("Qt option without its value")
        << QStringList{QStringLiteral("-platform")} << QStringList{} << 2 << QString() << usage;

    // --seed N: listed in the usage; any N from 0 to 2^64 - 1 lets the game
    // go on to its display check, anything else is refused with status 2.
    QTest::newRow("--help lists --seed") << QStringList{QStringLiteral("--help")} << QStringList{} << 0
                                         << QStringLiteral("--seed <N>") << QStringList{};
    // Status 1 with the display message shows that the seed was accepted, as a refused one would
    // have given 2. The unreachable display keeps a game from opening. The last value is 2^64 - 1,
    // the largest allowed.
    for (const char* good : {"0", "7", "18446744073709551615"})
        QTest::addRow("--seed %s", good) << QStringList{QStringLiteral("--seed"), QString::fromLatin1(good)}
                                         << QStringList{display} << 1 << QString() << noDisplay;
    QTest::newRow("--seed=7") << QStringList{QStringLiteral("--seed=7")} << QStringList{display} << 1 << QString()
                              << noDisplay;
    QTest::newRow("--seed 7 --version") << QStringList{QStringLiteral("--seed"), QStringLiteral("7"),
        QStringLiteral("--version")} << QStringList{}
                                        << 0 << version << QStringList{};
    // Among these are 2^64 itself, one past the limit, and forms that lenient number parsers
    // accept: a sign, spaces around the digit, a hexadecimal prefix. The last is a full-width 7, a
    // digit in Unicode but not in ASCII, hence fromUtf8. The empty string is passed as an argument
    // of its own, so it is a bad value and not a missing one.
    for (const char* bad :
        {"abc", "-1", "18446744073709551616", "99999999999999999999999", "1.5", " 7", "7 ", "0x10", "+7", "", "７"})
        QTest::addRow("--seed '%s'", bad)
            << QStringList{QStringLiteral("--seed"), QString::fromUtf8(bad)} << QStringList{display} << 2 << QString()
            << (QStringList{QStringLiteral("The seed '%1' is not a number").arg(QString::fromUtf8(bad))} + usage);
    QTest::newRow("--seed without its number") << QStringList{QStringLiteral("--seed")} << QStringList{} << 2
                                               << QString() << (QStringList{QStringLiteral("Missing value")} + usage);
    QTest::newRow("a bad seed wins over --help")
        << QStringList{QStringLiteral("--seed"), QStringLiteral("x"), QStringLiteral("--help")} << QStringList{} << 2
        << QString() << usage;

    QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << QString() << noDisplay;
    QTest::newRow("empty DISPLAY") << QStringList{} << QStringList{QStringLiteral("DISPLAY=")} << 1 << QString()
                                   << noDisplay;
    QTest::newRow("unreachable X display") << QStringList{} << QStringList{display} << 1 << QString() << noDisplay;
    // Wayland looks for the named socket in XDG_RUNTIME_DIR. runtime_ is a fresh, empty folder, so
    // the name cannot be found there.
    QTest::newRow("unreachable Wayland display") << QStringList{}
                                                 << QStringList{QStringLiteral("WAYLAND_DISPLAY=tarlina-test-none"),
                                                        QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path()}
                                                 << 1 << QString() << noDisplay;
}

// Runs one row. The crash check comes first and shows stderr, which says more than a wrong exit
// code would.
void TestCommandLine::answersBeforeAnyWindow()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QStringList, err);
    const Outcome o = Run(args, env);
    QVERIFY2(!o.crashed, qPrintable(o.err));
    QCOMPARE(o.exitCode, status);
    // The expected text picks the comparison: ending in a newline it must equal all of stdout,
    // empty it demands silence, and otherwise it need only occur somewhere, as "Usage: " does.
    if (out.endsWith(QLatin1Char('\n')))
        QCOMPARE(o.out, out);
    else if (out.isEmpty())
        QCOMPARE(o.out, QString());
    else
        QVERIFY2(o.out.contains(out), qPrintable(o.out));
    // With nothing expected, stderr must be empty, so a stray warning beside the help or version
    // text fails the row.
    if (err.isEmpty())
        QCOMPARE(o.err, QString());
    for (const QString& e : err)
        QVERIFY2(o.err.contains(e), qPrintable(o.err));
}

// Qt's own options still reach Qt: with -platform the game needs no display
// and starts; it is still running when it is stopped.
void TestCommandLine::qtPlatformOptionStartsTheGame()
{
    QProcess p;
    p.setProcessEnvironment(Bare({QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path()}));
    p.start(QStringLiteral(TARLINA_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    // Needed before the timed wait, which also returns false for a process that never started and
    // would then look like a running game.
    QVERIFY(p.waitForStarted());
    // Here running out of time is the success: a game that is still alive after three seconds did
    // not stop at its display check.
    const bool ended = p.waitForFinished(3000);
    if (!ended) {
        // The game would not end by itself, so it is killed and reaped before p goes out of scope.
        p.kill();
        p.waitForFinished();
    }
    QVERIFY2(!ended,
        qPrintable(QStringLiteral("exited with %1: %2")
                       .arg(p.exitCode())
                       .arg(QString::fromLocal8Bit(p.readAllStandardError()))));
}

// The test opens no window itself, so it runs on machines without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
