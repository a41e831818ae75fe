// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "display_check.h"
#include "start_options.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tarlina {

namespace {

// The options QGuiApplication, QApplication and the X11 platform read from
// the command line themselves; session managers pass -session, for one.
constexpr ToolkitOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
};

// Compares whole words, so "platform" matches -platform and --platform but not -platformtheme.
bool Given(const std::vector<std::string>& words, std::string_view option)
{
    for (const std::string& word : words)
        if (word == "-" + std::string(option) || word == "--" + std::string(option))
            return true;
    return false;
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char** argv, std::optional<std::uint64_t>* seed)
{
    // Skips the program name; with argc 0 the range is empty instead of starting past its end.
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    const StartOptions options = ReadCommandLine(words, kQtOptions);
    if (options.action == StartOptions::Action::Refuse) {
        std::fputs(CommandLineAnswer(options).c_str(), stderr);
        return kRefusedStatus;
    }
    // Refusals have already returned, so what is left besides Play is an answer that was asked
    // for: standard output, status 0.
    if (options.action != StartOptions::Action::Play) {
        std::fputs(CommandLineAnswer(options).c_str(), stdout);
        return 0;
    }
    // Reached only when the game is to start; the earlier returns leave the caller's seed
    // untouched.
    if (seed)
        *seed = options.seed;

    // Checked after the printed answers, so those work without a display. A -platform word skips
    // the environment test.
    if (!Given(words, "platform") && !DisplayNamed()) {
        std::fputs("tarlina: the game needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are "
                   "empty). Start it from a desktop session.\n",
            stderr);
        return 1;
    }
    // DisplayNamed only sees that a variable is set; a display that cannot be opened is caught by
    // this handler, so it must be installed before QApplication is built.
    ExitIfNoWindowSystem();
    return std::nullopt;
}

} // namespace tarlina
