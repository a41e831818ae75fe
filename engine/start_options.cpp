// SPDX-License-Identifier: MIT
#include "start_options.h"

#include "random.h"

namespace tarlina {
namespace {

// Turns a command line or a web page's query into one StartOptions, and words the answer to it.
// Both readers walk their input from left to right and hand each seed to the same helper, so a bad
// or repeated seed is refused in the same words on either path. The first refusal ends the reading
// and replaces whatever was gathered before it. The text functions at the end work from the
// finished StartOptions and parse nothing again.
constexpr std::string_view kSeedRange = "от 0 до 18446744073709551615";
// A word quoted in a message is cut after this many characters.
constexpr std::size_t kShownLength = 40;

// The length of the UTF-8 sequence at `at`, or 0 when it is not a whole,
// valid one.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start an overlong
    // form, and 0xF5 upwards would pass the end of Unicode, so none of them counts as a lead.
    const std::size_t length = lead < 0x80 ? 1
        : lead >= 0xC2 && lead < 0xE0      ? 2
        : lead >= 0xE0 && lead < 0xF0      ? 3
        : lead >= 0xF0 && lead < 0xF5      ? 4
                                           : 0;
    // Tested before the loop reads ahead: a lone 0xD0 as the last byte asks for two bytes, and the
    // second would lie past the end.
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// A word as a message quotes it: control characters and broken UTF-8 as
// '?', so nothing in it can steer a terminal, and a long word cut short.
std::string Shown(std::string_view word)
{
    std::string out = "«";
    std::size_t characters = 0;
    for (std::size_t at = 0; at < word.size(); ++characters) {
        // Tested only while bytes remain, so a word of exactly 40 characters is quoted whole and
        // one of 41 gets 40 and the ellipsis.
        if (characters == kShownLength) {
            out += "…";
            break;
        }
        const std::size_t length = SequenceLength(word, at);
        const auto c = static_cast<unsigned char>(word[at]);
        if (length == 0 || c < 0x20 || c == 0x7f) {
            out += '?';
            // A broken sequence is skipped by one byte, not by zero, so the loop moves on and can
            // pick up a good character right after it.
            at += length == 0 ? 1 : length;
        } else {
            out += word.substr(at, length);
            at += length;
        }
    }
    return out + "»";
}

std::string NotASeed(std::string_view value)
{
    return "Число раздачи " + Shown(value) + " не подходит: нужно целое число " + std::string(kSeedRange) + ".";
}

StartOptions Refused(std::string why)
{
    StartOptions options;
    options.action = StartOptions::Action::Refuse;
    options.refusal = std::move(why);
    return options;
}

// One seed more: refused when it is no number or when one came before.
bool TakeSeed(StartOptions& options, std::string_view value, std::string_view before)
{
    // The seed itself marks that one was taken, so a second is refused even when it equals the
    // first.
    if (options.seed) {
        // The whole of options is replaced, which also drops the seed already stored: a refusal
        // carries none.
        options = Refused("Число раздачи задано дважды: " + Shown(before) + " и " + Shown(value) + ".");
        return false;
    }
    options.seed = ParseSeed(value);
    if (!options.seed) {
        options = Refused(NotASeed(value));
        return false;
    }
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // No digit has this value, so callers test for >= 0 before they use the result.
    return -1;
}

// A name or value of a query as URLSearchParams decodes it: '+' is a
// blank, %XX the byte XX, and a '%' without two hex digits stays itself.
std::string FormDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '+') {
            out += ' ';
        } else if (text[k] == '%' && k + 2 < text.size() && HexDigit(text[k + 1]) >= 0 && HexDigit(text[k + 2]) >= 0) {
            // The decoded byte goes straight to the output and is not looked at again: "%2B" gives
            // a plus sign, not a blank, and "%31%32" gives "12".
            out += static_cast<char>(HexDigit(text[k + 1]) * 16 + HexDigit(text[k + 2]));
            k += 2;
        } else {
            out += text[k];
        }
    }
    return out;
}

} // namespace

StartOptions ReadCommandLine(std::span<const std::string> words, std::span<const ToolkitOption> toolkit)
{
    StartOptions options;
    std::string seedWord;
    bool help = false, version = false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string_view word = words[k];
        // An empty word and a lone "-" are refused here too, so word[1] below exists.
        if (word.size() < 2 || word[0] != '-')
            return Refused("Лишнее слово в командной строке: " + Shown(word) + ".");
        const bool doubleDash = word[1] == '-';
        const std::string_view body = word.substr(doubleDash ? 2 : 1);
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        const bool hasValue = equals != std::string_view::npos;
        // The option as typed, dashes included but without its value: for "--seed=5" that is 8 - 6
        // + 4 = 6 characters, "--seed".
        const std::string_view spelled = word.substr(0, word.size() - body.size() + name.size());

        if (doubleDash && name == "seed") {
            if (!hasValue && k + 1 == words.size())
                return Refused("После --seed нужно число раздачи " + std::string(kSeedRange) + ".");
            // Without '=' the next word is the value whatever it looks like: "--seed --help" takes
            // "--help" as the seed's text. The step of k keeps that word from being read again as
            // an option.
            const std::string_view value = hasValue ? body.substr(equals + 1) : std::string_view(words[++k]);
            if (!TakeSeed(options, value, seedWord))
                return options;
            seedWord = value;
            continue;
        }
        const bool isHelp = doubleDash ? name == "help" : name == "h";
        const bool isVersion = doubleDash ? name == "version" : name == "v";
        if (isHelp || isVersion) {
            if (hasValue)
                return Refused("Параметр " + Shown(spelled) + " пишется без значения.");
            (isHelp ? help : version) = true;
            continue;
        }
        bool known = false;
        for (const ToolkitOption& option : toolkit) {
            if (hasValue || name != option.name)
                continue;
            known = true;
            // The step of k passes over the option's value, which would otherwise be refused as a
            // stray word.
            if (option.takesValue && ++k == words.size())
                return Refused("После " + Shown(spelled) + " нужно значение.");
            break;
        }
        if (!known)
            return Refused("Неизвестный параметр " + Shown(spelled) + ".");
    }
    // Decided only after every word was read, so a bad word after --help still refuses the line.
    if (help || version) {
        options.action = help ? StartOptions::Action::Help : StartOptions::Action::Version;
        options.seed.reset();
    }
    return options;
}

StartOptions ReadPageQuery(std::string_view query)
{
    StartOptions options;
    std::string seedWord;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        // Names are decoded after the split, so an escaped '&' or '=' stays part of its name or
        // value and separates nothing.
        if (FormDecoded(pair.substr(0, equals)) != "seed")
            continue;
        // "seed" without '=' counts as a seed with an empty value and is not passed over.
        const std::string value
            = equals == std::string_view::npos ? std::string() : FormDecoded(pair.substr(equals + 1));
        if (!TakeSeed(options, value, seedWord))
            return options;
        // A copy, because value ends with this turn of the loop and a later duplicate must still
        // quote it.
        seedWord = value;
    }
    return options;
}

std::string HelpText()
{
    return "Пасьянс \"Тарлина\": гадание на двадцати картах с картинками.\n"
           "Запуск: tarlina [--seed N]\n"
           "\n"
           "  --seed N, --seed=N  раздавать от числа N ("
        + std::string(kSeedRange)
        + "), а не от часов:\n"
          "                      одно и то же N даёт одни и те же раздачи\n"
          "  -h, --help          эта справка\n"
          "  -v, --version       версия программы\n"
          "\n"
          "Программа не читает и не пишет файлов. Как играть: F1 в игре.\n";
}

std::string VersionText()
{
    // The literals are joined by the compiler, so TARLINA_VERSION has to be a string literal.
    return "tarlina " TARLINA_VERSION "\n";
}

std::string CommandLineAnswer(const StartOptions& options)
{
    switch (options.action) {
    case StartOptions::Action::Refuse: return options.refusal + "\nСправка: tarlina --help\n";
    case StartOptions::Action::Help: return HelpText();
    case StartOptions::Action::Version: return VersionText();
    // Play leaves the switch for the empty string below, which tells the caller there is nothing
    // to show.
    case StartOptions::Action::Play: break;
    }
    return {};
}

std::string PageNotice(const StartOptions& options)
{
    if (options.action != StartOptions::Action::Refuse)
        return {};
    return options.refusal + " Карты раздаются случайно.";
}

} // namespace tarlina
