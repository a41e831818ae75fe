// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "display_check.h"
#include "random.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace tarlina {

namespace {

// Parses the arguments with a local QCommandLineParser, then tests the outcome in a fixed order:
// errors, help, version, display. Qt's own options are registered from a table so that parsing
// accepts them, though only -platform is looked at here. The message handler goes in last, just
// before the empty result that lets the game start, so QApplication must be constructed after this
// call.
struct QtOption {
    const char* name;
    const char* valueName; // nullptr for a flag
};

// The options QGuiApplication, QApplication and the X11 platform read from
// the command line themselves; session managers pass -session, for one.
constexpr QtOption kQtOptions[] = {
    {"platform", "name"},
    {"platformpluginpath", "path"},
    {"platformtheme", "name"},
    {"plugin", "name"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "file"},
    {"qwindowtitle", "title"},
    {"reverse", nullptr},
    {"session", "id"},
    {"display", "display"},
    {"geometry", "geometry"},
    {"style", "style"},
    {"stylesheet", "file"},
    {"widgetcount", nullptr},
};

// Prints the help after an application object exists, which gives its usage
// line the program's name; an application object needs no display.
void PrintHelp(std::FILE* to, const QString& before, const QCommandLineParser& parser, int argc, char** argv)
{
    // The constructor takes argc by reference, so it works on this function's copy. The object is
    // gone on return, and both callers then stop with a status.
    QCoreApplication app(argc, argv);
    std::fputs((before + parser.helpText()).toLocal8Bit().constData(), to);
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char** argv, std::optional<std::uint64_t>* seed)
{
    // Gathered by hand because QCoreApplication::arguments() needs an application object, and none
    // exists yet. The first entry is the program's name, which parse() skips.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's own options are single-dash words, so -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Пасьянс \"Тарлина\": a fortune-telling patience with twenty picture cards.\n"
                       "It reads and writes no files. How to play: man 6 tarlina."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version."));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
        QStringLiteral("Deal from the number N (0 to 18446744073709551615) instead of the clock: the same N deals "
                       "the same spreads every time."),
        QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(seedOption);
    for (const QtOption& o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        // A value name makes the option take the next argument: in "-style fusion", "fusion" would
        // otherwise count as positional and end in status 2.
        if (o.valueName)
            option.setValueName(QString::fromLatin1(o.valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Errors are settled before help and version, so "--help extra" prints the usage to stderr and
    // returns 2.
    QString error;
    if (!parser.parse(args))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    else if (parser.isSet(seedOption)) {
        const QString value = parser.value(seedOption);
        // The caller's seed is written only after a successful parse and otherwise keeps its
        // value. If --seed is repeated, value() gives the last one.
        const std::optional<std::uint64_t> parsed = ParseSeed(value.toStdString());
        if (!parsed)
            error = QStringLiteral("The seed '%1' is not a number from 0 to 18446744073709551615.").arg(value);
        else if (seed)
            *seed = parsed;
    }
    if (!error.isEmpty()) {
        PrintHelp(stderr, QStringLiteral("tarlina: %1\n\n").arg(error), parser, argc, argv);
        return 2;
    }
    if (parser.isSet(help)) {
        PrintHelp(stdout, {}, parser, argc, argv);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("tarlina %s\n", TARLINA_VERSION);
        return 0;
    }

    // DisplayNamed() reads only the environment, so a platform given as an argument has to be
    // tested here: "-platform offscreen" goes on with no display set.
    if (!parser.isSet(QStringLiteral("platform")) && !DisplayNamed()) {
        std::fputs("tarlina: the game needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are "
                   "empty). Start it from a desktop session.\n",
            stderr);
        return 1;
    }
    // A display can be named and still not open, which shows only when QApplication starts; the
    // handler has to be in place by then.
    ExitIfNoWindowSystem();
    return std::nullopt;
}

} // namespace tarlina
