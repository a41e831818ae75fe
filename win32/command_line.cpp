// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "forms.h"
#include "text.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarlina {
namespace {

// The command line's words, quotes taken off; the shell's own splitter
// lives in a library the program does not load at start-up.
std::vector<std::wstring> Words(std::wstring_view line)
{
    std::vector<std::wstring> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == L' ' || line[at] == L'\t'))
            ++at;
        // Blanks at the end of the line would otherwise add an empty word.
        if (at == line.size())
            break;
        std::wstring word;
        bool quoted = false;
        // A quote only switches whether blanks split, and is dropped: "a b"c is the one word a bc,
        // and "" is an empty word. An unclosed quote runs to the end of the line; backslashes are
        // ordinary characters.
        for (; at < line.size() && (quoted || (line[at] != L' ' && line[at] != L'\t')); ++at) {
            if (line[at] == L'"')
                quoted = !quoted;
            else
                word += line[at];
        }
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace

StartOptions ReadCommandLine()
{
    const std::vector<std::wstring> words = Words(GetCommandLineW());
    std::vector<std::string> utf8;
    // Word 0 is the program's own name, so the options start at 1.
    for (std::size_t k = 1; k < words.size(); ++k)
        utf8.push_back(Narrow(words[k]));
    return ReadCommandLine(utf8);
}

int ShowAnswer(const StartOptions& options)
{
    const bool refused = options.action == StartOptions::Action::Refuse;
    std::string text = CommandLineAnswer(options);
    // Newlines at the end would show as blank lines in the box.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const std::wstring caption = Widen(kMainWindow.title), message = Widen(text);
    // The box has no owner window, and the call returns only once it is closed.
    MessageBoxW(nullptr, message.c_str(), caption.c_str(), MB_OK | (refused ? MB_ICONERROR : MB_ICONINFORMATION));
    return refused ? kRefusedStatus : 0;
}

} // namespace tarlina
