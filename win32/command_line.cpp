// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "random.h"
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
        if (at == line.size())
            break;
        std::wstring word;
        bool quoted = false;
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

Options ReadCommandLine()
{
    const std::vector<std::wstring> words = Words(GetCommandLineW());
    Options options;
    for (std::size_t k = 1; k < words.size() && options.valid; ++k) {
        if (words[k] == L"--seed" && k + 1 < words.size() && !options.seed) {
            options.seed = ParseSeed(Narrow(words[++k]));
            options.valid = options.seed.has_value();
        } else {
            options.valid = false;
        }
    }
    return options;
}

} // namespace tarlina
