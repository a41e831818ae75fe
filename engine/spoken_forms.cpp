// SPDX-License-Identifier: MIT
#include "spoken_forms.h"

#include "forms.h"

#include <algorithm>
#include <array>

namespace tarlina {
namespace {

bool WordByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

// Runs of blanks as one, none at either end and none before a comma.
std::string Tidied(std::string_view text)
{
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            blank = !out.empty();
            continue;
        }
        if (blank && c != ',')
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

} // namespace

std::string SpokenText(std::string_view shown)
{
    // Quotation marks in UTF-8 and ASCII, the backslash and the colon say
    // nothing; a dash between blanks is a pause.
    static constexpr std::array<std::string_view, 10> kSilent = {"«", "»", "„", "“", "”", "‘", "’", "\"", "\\", ":"};
    static constexpr std::array<std::string_view, 3> kDashes = {" - ", " – ", " — "};
    std::string text;
    for (std::size_t k = 0; k < shown.size();) {
        const std::string_view rest = shown.substr(k);
        const auto starts = [&](std::string_view mark) { return rest.substr(0, mark.size()) == mark; };
        if (const auto* mark = std::find_if(kSilent.begin(), kSilent.end(), starts); mark != kSilent.end()) {
            text += ' ';
            k += mark->size();
        } else if (const auto* dash = std::find_if(kDashes.begin(), kDashes.end(), starts); dash != kDashes.end()) {
            text += ", ";
            k += dash->size();
        } else if (shown[k] == '.' && k > 0 && k + 1 < shown.size() && WordByte(shown[k - 1])
            && WordByte(shown[k + 1])) {
            text += ' '; // inside an address or a number
            ++k;
        } else {
            text += shown[k++];
        }
    }
    return Tidied(text);
}

std::string SpokenAddress(std::string_view address)
{
    for (const std::string_view scheme : {"https://", "http://", "mailto:"})
        if (address.substr(0, scheme.size()) == scheme)
            address.remove_prefix(scheme.size());
    std::string text;
    for (const char c : address) {
        if (c == '@')
            text += " на ";
        else if (c == '.' || c == '/' || c == '-' || c == '_' || c == ':' || c == '"' || c == '\\')
            text += ' ';
        else
            text += c;
    }
    return Tidied(text);
}

std::string SpokenTitle()
{
    return SpokenText(kMainWindow.title);
}

std::string SpokenListName()
{
    return SpokenText(kMainWindow.labelCaption);
}

std::string SpokenAboutLine(int index)
{
    // The e-mail line's label is spelled with a dash and its address with
    // "@" and dots: both are said in words instead.
    if (index == 3)
        return "Электронная почта " + SpokenAddress(AboutEmail());
    return SpokenText(AboutLine(index));
}

std::string SpokenSite()
{
    return SpokenAddress(SiteAddress());
}

std::string SpokenAbout()
{
    std::string text;
    for (int k = 0; k < kAboutLineCount; ++k)
        text += (k ? ". " : "") + SpokenAboutLine(k);
    return text + " " + SpokenSite();
}

} // namespace tarlina
