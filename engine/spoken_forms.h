// SPDX-License-Identifier: MIT
// The spoken form of every text a window shows that a synthesizer would
// otherwise spell out: the window's title, the list's name and lines, the
// About window and its link. The windows show their texts exactly as
// written; their accessible names and descriptions come from here, so every
// edition says the same words.
#pragma once

#include <string>
#include <string_view>

namespace tarlina {

// A shown text as it is said: quotation marks, backslashes and colons go,
// a dash between blanks becomes a comma, a dot inside a word or a number
// (an address, "2.0") a blank, and runs of blanks one.
std::string SpokenText(std::string_view shown);
// An address as it is said: without its scheme, "@" as "на", its dots,
// slashes, dashes and underscores as blanks: "tarlina на example org".
std::string SpokenAddress(std::string_view address);

// "Пасьянс Тарлина".
std::string SpokenTitle();
// "Толкование символов".
std::string SpokenListName();
// About line 0..4 as said: "Автор Команда Тарлины", "Версия 2 0", "Дата 8
// июля 2008 год", "Электронная почта …", "Сайт"; empty for any other.
std::string SpokenAboutLine(int index);
// The About window read whole: its five lines and the site, one sentence
// each.
std::string SpokenAbout();
// The link: the site as said, "tarlina example org".
std::string SpokenSite();

} // namespace tarlina
