// SPDX-License-Identifier: MIT
// The real program's command line, run in stripped environments as `env -i`
// would, with the table of values every edition is tried with: --help and
// --version answer without any display, a refused command line stops with
// the engine's sentence and status 2, and a missing or unreachable display
// gives a message and status 1 rather than a crash.
#include "start_options.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

Outcome Run(const QStringList& args, const QStringList& vars)
{
    QProcess p;
    p.setProcessEnvironment(Bare(vars));
    p.start(QStringLiteral(TARLINA_PROGRAM), args);
    Outcome o;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        o.err = QStringLiteral("(still running after a minute)");
        return o;
    }
    o.crashed = p.exitStatus() != QProcess::NormalExit;
    o.exitCode = p.exitCode();
    o.out = QString::fromUtf8(p.readAllStandardOutput());
    o.err = QString::fromUtf8(p.readAllStandardError());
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

// What the engine answers to the words, with the desktop's Qt options
// (which only -platform of stands for here).
QString Answer(const QStringList& args, bool* refused = nullptr)
{
    std::vector<std::string> words;
    for (const QString& arg : args)
        words.push_back(arg.toStdString());
    const tarlina::ToolkitOption qt[] = {{"platform", true}};
    const tarlina::StartOptions options = tarlina::ReadCommandLine(words, qt);
    if (refused)
        *refused = options.action == tarlina::StartOptions::Action::Refuse;
    return QString::fromStdString(tarlina::CommandLineAnswer(options));
}

void TestCommandLine::answersBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // stdout, whole
    QTest::addColumn<QString>("err"); // stderr must hold this (all of it, unless a display is missing)
    const QString display = QStringLiteral("DISPLAY=") + UnusedDisplay();
    const QString noDisplay = QStringLiteral("needs a graphical display");

    // The table every edition is tried with: the engine's answer, printed
    // as it is, with status 2 for a refusal; a command line the game takes
    // goes on to the display check.
    QFile file(QStringLiteral(TARLINA_START_TABLE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (const QJsonValue& row : QJsonDocument::fromJson(file.readAll())["rows"].toArray()) {
        if (!row["args"].isArray())
            continue;
        QStringList args;
        for (const QJsonValue& word : row["args"].toArray())
            args << word.toString();
        bool refused = false;
        const QString answer = Answer(args, &refused);
        const QByteArray name = row["name"].toString().toUtf8();
        if (refused)
            QTest::newRow(name.constData()) << args << QStringList{display} << 2 << QString() << answer;
        else if (!answer.isEmpty())
            QTest::newRow(name.constData()) << args << QStringList{display} << 0 << answer << QString();
        else
            QTest::newRow(name.constData()) << args << QStringList{display} << 1 << QString() << noDisplay;
    }

    // Qt's own options, with the game's.
    const QStringList helpOffscreen{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")};
    QTest::newRow("help wins over a game start")
        << helpOffscreen << QStringList{} << 0 << Answer(helpOffscreen) << QString();
    const QStringList platformOnly{QStringLiteral("-platform")};
    QTest::newRow("Qt option without its value")
        << platformOnly << QStringList{} << 2 << QString() << Answer(platformOnly);
    const QStringList unknownShort{QStringLiteral("-x")};
    QTest::newRow("unknown short option")
        << unknownShort << QStringList{display} << 2 << QString() << Answer(unknownShort);
    const QStringList seedVersion{QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--version")};
    QTest::newRow("--seed 7 --version") << seedVersion << QStringList{} << 0
                                        << QStringLiteral("tarlina " TARLINA_VERSION "\n") << QString();

    QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << QString() << noDisplay;
    QTest::newRow("empty DISPLAY") << QStringList{} << QStringList{QStringLiteral("DISPLAY=")} << 1 << QString()
                                   << noDisplay;
    QTest::newRow("unreachable X display") << QStringList{} << QStringList{display} << 1 << QString() << noDisplay;
    QTest::newRow("unreachable Wayland display") << QStringList{}
                                                 << QStringList{QStringLiteral("WAYLAND_DISPLAY=tarlina-test-none"),
                                                        QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path()}
                                                 << 1 << QString() << noDisplay;
}

void TestCommandLine::answersBeforeAnyWindow()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Outcome o = Run(args, env);
    QVERIFY2(!o.crashed, qPrintable(o.err));
    QCOMPARE(o.exitCode, status);
    QCOMPARE(o.out, out);
    if (status == 1)
        QVERIFY2(o.err.contains(err), qPrintable(o.err));
    else
        QCOMPARE(o.err, err);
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
