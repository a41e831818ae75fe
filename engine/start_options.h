// SPDX-License-Identifier: MIT
// What the program is asked at start: the desktop's and Windows' command
// line and the web page's address, read by one rule. The game's own
// options are --seed N (or --seed=N), --help (-h) and --version (-v);
// the page's address knows seed=N. Anything else the game is given is
// refused with a message, never replaced by a guess: an unknown option, a
// word that is no option, a seed that is no number from 0 to 2^64 - 1,
// a seed given twice. Single-dash words such as -seed are no spelling of
// the game's options; on the desktop they are the toolkit's (-platform).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarlina {

struct StartOptions {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::optional<std::uint64_t> seed; // deal from it instead of the clock
    std::string refusal; // why, for Action::Refuse: one sentence
};

// The exit status of a command line the game refused.
inline constexpr int kRefusedStatus = 2;

// An option of the toolkit's own that the command line leaves for it,
// written without its dashes ("platform"); with a value when it takes one.
struct ToolkitOption {
    std::string_view name;
    bool takesValue = false;
};

// The command line's words after the program's name, as UTF-8. A toolkit
// option may come with one dash or two and its value after it or after
// '='; a refusal wins over --help, --help over --version.
StartOptions ReadCommandLine(std::span<const std::string> words, std::span<const ToolkitOption> toolkit = {});

// The page's address after the '?', read as a browser's URLSearchParams
// reads it: pairs split at '&', name and value at the first '=', '+' a
// blank and %XX the byte XX. Only seed=N is the game's; other names are
// the site's and left alone.
StartOptions ReadPageQuery(std::string_view query);

// The text --help prints or shows.
std::string HelpText();
// The text --version prints or shows: "tarlina 1.2.3".
std::string VersionText();

// What the command line answers, as the desktop prints it and Windows
// shows it: a refusal's sentence and where the help is, the help, the
// version; empty for Action::Play.
std::string CommandLineAnswer(const StartOptions& options);
// What the page says of its address: a refusal's sentence and that the
// cards are dealt from the clock instead; empty for an address it takes.
std::string PageNotice(const StartOptions& options);

} // namespace tarlina
