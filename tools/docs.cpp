// SPDX-License-Identifier: MIT
// tarlina-docs: the parts of the documents that restate the engine's
// tables, written from the tables, so that a key, a caption or the deal
// interval changed in the engine changes every document with it.
//
//   tarlina-docs fill IN OUT   writes IN to OUT with every {{name}} filled
//                              in (the manual page, the AppStream file,
//                              which the build makes)
//   tarlina-docs check FILE…   fails, naming the file and line, when a
//                              marked part of a committed document is not
//                              what the tables give, or a caption in bold
//                              is none of the tables' captions
//   tarlina-docs write FILE…   writes the marked parts anew (`make docs`)
//
// In a committed Markdown file a part is marked
//   <!-- tarlina-docs NAME -->…<!-- /tarlina-docs -->
// on one line, or with the opening mark ending its line for a block. The
// names: `keys` (every key, as a table or the manual's list), `pace` (how
// often the cards fall without a stop) and `caption:NAME` (the caption of a
// menu, a menu item or a control, by its name in the tables).
#include "forms.h"
#include "key_table.h"
#include "letters.h"
#include "pace.h"
#include "spread_engine.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tarlina;

enum class Flavour { Markdown, Roff, Xml };

struct KeyRow {
    std::string keys; // **bold** marks a caption
    std::string what;
};

std::string Bold(std::string_view caption)
{
    return "**" + std::string(caption) + "**";
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : std::string(between)) + part;
    return out;
}

// Which of the key table's rules a list of rows takes.
enum class Rules { MenuShortcuts, KeysWithoutItem, BoardKeys };

bool Takes(Rules rules, const KeyRule& rule)
{
    if (rule.item != kNoItem)
        return rules == Rules::MenuShortcuts;
    return rules == (rule.board ? Rules::BoardKeys : Rules::KeysWithoutItem);
}

// The key table's rules as the documents list them: one row per command
// or per description, keys of one row side by side. A key whose row has
// no description is named in `missing`.
std::vector<KeyRow> RulesAsRows(Rules rules, std::vector<std::string>& missing)
{
    std::vector<KeyRow> rows;
    Command lastCommand = Command::None;
    for (const KeyRule& rule : KeyRules()) {
        if (!Takes(rules, rule))
            continue;
        const std::string key = ShortcutText(rule.shortcut);
        if (rule.item != kNoItem) {
            const MenuItem& item = *ItemById(rule.item);
            const std::string what = Bold(item.caption) + (item.checkable ? " on or off" : "");
            if (!rows.empty() && lastCommand == rule.command) {
                rows.back().keys += ", " + key;
                rows.back().what += ", " + what;
            } else
                rows.push_back({key, what});
        } else if (!rows.empty()
            && (rule.board ? rule.what.empty() || FilledNames(rule.what, true) == rows.back().what
                           : rule.what.empty() && rule.command == lastCommand))
            rows.back().keys += ", " + key;
        else {
            if (rule.what.empty())
                missing.push_back(key);
            rows.push_back({key, FilledNames(rule.what, true)});
        }
        lastCommand = rule.command;
    }
    return rows;
}

// Every key of the main window, in the order a player meets them: moving
// about, the board, the button, the keys without an item, the menu bar,
// the menus' shortcuts.
std::vector<KeyRow> KeyRows(std::vector<std::string>& missing)
{
    const std::span<const Menu> menus = Menus();
    const std::string next = Bold(kMainWindow.nextCaption);
    std::vector<KeyRow> rows;
    const auto add = [&rows](std::vector<KeyRow> more) { rows.insert(rows.end(), more.begin(), more.end()); };
    // Tab and Enter are the window system's: its focus order and a
    // button's own keys.
    rows.push_back({"Tab, Shift+Tab", "move between the board, the list and " + next});
    add(RulesAsRows(Rules::BoardKeys, missing));
    rows.push_back({"Enter or Space on " + next, "lay the next card"});
    add(RulesAsRows(Rules::KeysWithoutItem, missing));

    std::vector<std::string> alts, opened, letters;
    for (std::size_t m = 0; m < menus.size(); ++m) {
        alts.push_back("Alt+" + UpperLetter(menus[m].letter));
        opened.push_back(Bold(menus[m].caption));
        std::vector<std::string> own;
        for (const MenuLetter& letter : MenuLetters())
            if (letter.menu == static_cast<int>(m) && letter.item != kNoItem)
                own.emplace_back(letter.letter);
        letters.push_back(Joined(own, " ") + " in " + Bold(menus[m].caption));
    }
    rows.push_back({ShortcutText(kMenuBarKey), "open " + Bold(menus[0].caption) + " with its first item highlighted"});
    rows.push_back({Joined(alts, ", "), "open " + Joined(opened, ", ") + " with its first item highlighted"});
    rows.push_back({"a menu's underlined letter", "pick the item: " + Joined(letters, ", ")});
    add(RulesAsRows(Rules::MenuShortcuts, missing));
    return rows;
}

// How often the cards fall in a spread without a stop, as the documents
// say it.
std::string Pace(int ms)
{
    if (ms == 500)
        return "one every half second";
    if (ms == 1000)
        return "one a second";
    return "one every " + Seconds(ms, '.') + " seconds";
}

// The captions of the tables and the list's line for a spread that
// found nothing, which the documents name as the windows show them.
bool IsCaption(std::string_view text)
{
    for (const NamedCaption& named : Captions())
        if (named.caption == text)
            return true;
    return text == kNothingText;
}

std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// **bold** and plain text as a manual page writes them.
std::string Roff(std::string text)
{
    text = Replace(std::move(text), "\\", "\\e");
    text = Replace(std::move(text), "-", "\\-");
    bool open = false;
    for (std::size_t at = 0; (at = text.find("**", at)) != std::string::npos;) {
        text.replace(at, 2, open ? "\\fR" : "\\fB");
        open = !open;
    }
    if (!text.empty() && (text[0] == '.' || text[0] == '\''))
        text.insert(0, "\\&");
    return text;
}

std::string Xml(std::string text)
{
    text = Replace(std::move(text), "&", "&amp;");
    text = Replace(std::move(text), "<", "&lt;");
    return Replace(std::move(text), ">", "&gt;");
}

// What a name stands for, in a document of the given kind; nothing for a
// name the tables do not know.
std::optional<std::string> Part(std::string_view name, Flavour flavour, std::vector<std::string>& missing)
{
    std::string plain;
    if (name == "pace")
        plain = Pace(kMainWindow.dealIntervalMs);
    else if (name.starts_with("caption:")) {
        plain = name == "caption:Nothing" ? kNothingText : CaptionNamed(name.substr(8));
        if (plain.empty())
            return std::nullopt;
        // A label's closing colon is left off where running text names it.
        if (plain.ends_with(':'))
            plain.pop_back();
    } else if (name == "keys") {
        const std::vector<KeyRow> rows = KeyRows(missing);
        std::string out;
        if (flavour == Flavour::Markdown) {
            out = "| keys | what they do |\n|---|---|\n";
            for (const KeyRow& row : rows)
                out += "| " + row.keys + " | " + row.what + " |\n";
        } else if (flavour == Flavour::Roff) {
            for (const KeyRow& row : rows)
                out += ".TP\n" + Roff("**" + Replace(row.keys, "**", "") + "**") + "\n" + Roff(row.what)
                    + (row.what.ends_with('?') || row.what.ends_with("?**") ? "\n" : ".\n");
        } else
            return std::nullopt;
        return out;
    } else
        return std::nullopt;
    if (flavour == Flavour::Roff)
        return Roff(plain);
    if (flavour == Flavour::Xml)
        return Xml(plain);
    return plain;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int LineOf(const std::string& text, std::size_t at)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// {{name}} filled in, for the documents the build makes.
bool Fill(const std::string& in, const std::string& out)
{
    const std::optional<std::string> text = ReadFile(in);
    if (!text) {
        std::cerr << in << ": cannot be read\n";
        return false;
    }
    const Flavour flavour = out.ends_with(".xml") ? Flavour::Xml : Flavour::Roff;
    std::string result;
    std::vector<std::string> missing;
    std::size_t from = 0;
    for (std::size_t at; (at = text->find("{{", from)) != std::string::npos;) {
        const std::size_t end = text->find("}}", at);
        const std::string name = text->substr(at + 2, end == std::string::npos ? 0 : end - at - 2);
        const std::optional<std::string> part = end == std::string::npos ? std::nullopt : Part(name, flavour, missing);
        if (!part) {
            std::cerr << in << ":" << LineOf(*text, at) << ": {{" << name << "}} is nothing the tables give\n";
            return false;
        }
        std::string filled = *part;
        // A block stands on its own lines: its last newline is the line's.
        if (!filled.empty() && filled.back() == '\n' && end + 2 < text->size() && (*text)[end + 2] == '\n')
            filled.pop_back();
        result += text->substr(from, at - from) + filled;
        from = end + 2;
    }
    result += text->substr(from);
    for (const std::string& key : missing)
        std::cerr << "the key table has no description for " << key << "\n";
    std::ofstream file(out, std::ios::binary);
    file << result;
    return missing.empty() && static_cast<bool>(file);
}

constexpr std::string_view kOpen = "<!-- tarlina-docs ";
constexpr std::string_view kClose = "<!-- /tarlina-docs -->";

// The Markdown file with its marked parts as the tables give them; each
// part that was not is named in `stale`.
std::optional<std::string> Rewritten(const std::string& path, const std::string& text, std::vector<std::string>& stale,
    std::vector<std::string>& missing)
{
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(kOpen, from)) != std::string::npos;) {
        const std::size_t nameEnd = text.find(" -->", at);
        const std::size_t close = nameEnd == std::string::npos ? nameEnd : text.find(kClose, nameEnd);
        if (close == std::string::npos) {
            std::cerr << path << ":" << LineOf(text, at) << ": a mark with no end\n";
            return std::nullopt;
        }
        const std::string name = text.substr(at + kOpen.size(), nameEnd - at - kOpen.size());
        const std::optional<std::string> part = Part(name, Flavour::Markdown, missing);
        if (!part) {
            std::cerr << path << ":" << LineOf(text, at) << ": «" << name << "» is nothing the tables give\n";
            return std::nullopt;
        }
        const std::size_t inside = nameEnd + 4;
        const bool block = inside < text.size() && text[inside] == '\n';
        const std::string wanted = block ? "\n" + *part : *part;
        if (text.compare(inside, close - inside, wanted) != 0)
            stale.push_back(path + ":" + std::to_string(LineOf(text, at)) + ": «" + name
                + "» is not what the tables give; `make docs` writes it");
        result += text.substr(from, inside - from) + wanted + std::string(kClose);
        from = close + kClose.size();
    }
    return result + text.substr(from);
}

bool HasCyrillic(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1)
            return true;
    return false;
}

// A caption in bold outside the marked parts must be one of the tables':
// "**Меню → Что было? / Что есть?**" names a menu and its items.
void CheckCaptions(const std::string& path, const std::string& text, std::vector<std::string>& stale)
{
    static const std::regex bold(R"(\*\*([^*\n]+)\*\*)");
    static const std::regex parts(R"(\s+(→|/)\s+)");
    for (std::sregex_iterator m(text.begin(), text.end(), bold), end; m != end; ++m) {
        const std::string span = (*m)[1].str();
        if (!HasCyrillic(span))
            continue;
        for (std::sregex_token_iterator p(span.begin(), span.end(), parts, -1), none; p != none; ++p)
            if (!IsCaption(p->str()))
                stale.push_back(path + ":" + std::to_string(LineOf(text, static_cast<std::size_t>(m->position())))
                    + ": «" + p->str() + "» is no caption of the tables");
    }
}

// Every key a document names is one the game knows: a rule of the key
// table, the menu bar's keys, Tab; or, with a modifier the game leaves to
// the system ("Ctrl+Space does nothing"), a key the table has. A key
// changed in the table leaves its old name here, which this finds.
void CheckKeys(const std::string& path, const std::string& text, std::vector<std::string>& stale)
{
    std::set<std::string> known{"Tab", "Shift+Tab", "Enter", ShortcutText(kMenuBarKey)}, bare;
    for (const KeyRule& rule : KeyRules()) {
        known.insert(ShortcutText(rule.shortcut));
        bare.insert(ShortcutText({rule.shortcut.key}));
    }
    for (const Menu& menu : Menus())
        known.insert("Alt+" + UpperLetter(menu.letter));
    // "−" is how prose writes the minus key.
    static const std::regex key(R"(\b(?:(?:Ctrl|Alt|Shift|Meta)\+)+(?:[^\s,;.)`*|+]+|\+)|\bF\d{1,2}\b)");
    for (std::sregex_iterator m(text.begin(), text.end(), key), end; m != end; ++m) {
        const std::string name = Replace(m->str(), "−", "-");
        const std::size_t plus = name.rfind('+', name.size() - 2);
        const std::string base = plus == std::string::npos ? name : name.substr(plus + 1);
        if (!known.contains(name) && !bare.contains(base))
            stale.push_back(path + ":" + std::to_string(LineOf(text, static_cast<std::size_t>(m->position()))) + ": «"
                + m->str() + "» is no key of the tables");
    }
}

// Outside the marked parts a document names no pace: one written by hand
// goes stale when the interval changes.
void CheckPace(const std::string& path, const std::string& text, std::vector<std::string>& stale)
{
    static const std::regex pace(R"(one (every|a) [^.;,\n]*second)");
    std::string outside = text;
    for (std::size_t at = 0; (at = outside.find(kOpen, at)) != std::string::npos;) {
        const std::size_t close = outside.find(kClose, at);
        if (close == std::string::npos)
            break;
        for (std::size_t i = at; i < close; ++i)
            if (outside[i] != '\n')
                outside[i] = ' ';
        at = close + kClose.size();
    }
    for (std::sregex_iterator m(outside.begin(), outside.end(), pace), end; m != end; ++m)
        stale.push_back(path + ":" + std::to_string(LineOf(outside, static_cast<std::size_t>(m->position())))
            + ": a pace written by hand; mark it <!-- tarlina-docs pace -->");
}

int CheckOrWrite(bool write, int count, char** paths)
{
    std::vector<std::string> stale, missing;
    for (int i = 0; i < count; ++i) {
        const std::string path = paths[i];
        const std::optional<std::string> text = ReadFile(path);
        if (!text) {
            std::cerr << path << ": cannot be read\n";
            return 1;
        }
        std::vector<std::string> fileStale;
        const std::optional<std::string> rewritten = Rewritten(path, *text, fileStale, missing);
        if (!rewritten)
            return 1;
        if (write && *rewritten != *text)
            std::ofstream(path, std::ios::binary) << *rewritten;
        if (!write)
            stale.insert(stale.end(), fileStale.begin(), fileStale.end());
        // The file as it stands, so that every line named is the file's.
        const std::string& now = write ? *rewritten : *text;
        CheckCaptions(path, now, stale);
        CheckPace(path, now, stale);
        CheckKeys(path, now, stale);
    }
    for (const std::string& key : missing)
        std::cerr << "the key table has no description for " << key << "\n";
    for (const std::string& line : stale)
        std::cerr << line << "\n";
    return stale.empty() && missing.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "fill" && argc == 4)
        return Fill(argv[2], argv[3]) ? 0 : 1;
    if ((command == "check" || command == "write") && argc > 2)
        return CheckOrWrite(command == "write", argc - 2, argv + 2);
    std::cerr << "usage: tarlina-docs fill IN OUT | check FILE… | write FILE…\n";
    return 2;
}
