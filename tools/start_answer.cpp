// SPDX-License-Identifier: MIT
// tarlina-start-answer: what the engine answers to a command line or a
// page address, as one line of JSON, for the editions' tests to compare
// what each shows with:
//   tarlina-start-answer --args [WORD...]   the command line's words
//   tarlina-start-answer --query QUERY      the page's address after '?'
// {"action": "play"|"help"|"version"|"refuse", "seed": N or null,
//  "text": what the program prints or shows, or what the page says}
// The seed is a string, as 64-bit numbers do not fit a JSON reader's double.
#include "start_options.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Json(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* ActionName(tarlina::StartOptions::Action action)
{
    using Action = tarlina::StartOptions::Action;
    switch (action) {
    case Action::Play: return "play";
    case Action::Help: return "help";
    case Action::Version: return "version";
    case Action::Refuse: return "refuse";
    }
    return "";
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tarlina;
    const bool query = argc == 3 && std::strcmp(argv[1], "--query") == 0;
    if (!query && (argc < 2 || std::strcmp(argv[1], "--args") != 0)) {
        std::fprintf(stderr, "usage: tarlina-start-answer --args [WORD...] | --query QUERY\n");
        return 2;
    }
    const StartOptions options
        = query ? ReadPageQuery(argv[2]) : ReadCommandLine(std::vector<std::string>(argv + 2, argv + argc));
    const std::string text = query ? PageNotice(options) : CommandLineAnswer(options);
    std::printf("{\"action\": \"%s\", \"seed\": %s, \"text\": %s}\n", ActionName(options.action),
        options.seed ? Json(std::to_string(*options.seed)).c_str() : "null", Json(text).c_str());
    return 0;
}
