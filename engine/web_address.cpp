// SPDX-License-Identifier: MIT
#include "web_address.h"

namespace tarlina {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Only the text is lowered, so the prefix must be given in lower case.
    if (text.size() < prefix.size())
        return false;
    for (std::size_t k = 0; k < prefix.size(); ++k)
        if (Lower(text[k]) != prefix[k])
            return false;
    return true;
}

// The length of the "http://" or "https://" the address begins with, or 0.
std::size_t SchemeLength(std::string_view address)
{
    // At most one of the two can match: after "http" one needs 's' and the other ':'.
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")})
        if (StartsWithNoCase(address, scheme))
            return scheme.size();
    return 0;
}

bool IsHostCharacter(char c)
{
    // Bytes from 0x80 up let a host in UTF-8 letters through. The cast matters where char is
    // signed: such a byte would be negative there and fail the comparison.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '[' || c == ']' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

bool IsWebAddress(std::string_view address)
{
    const std::size_t scheme = SchemeLength(address);
    if (scheme == 0)
        return false;
    // This covers the whole address, path and query included, while IsHostCharacter is applied to
    // the host part alone.
    for (const char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '\\' || c == '"' || c == '\'' || c == '`' || c == '<' || c == '>')
            return false;
    }
    // The host runs up to the first '/', '?' or '#'; user information
    // ("name@") in front of it is refused, since it hides the real host.
    const std::string_view rest = address.substr(scheme);
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return false;
    bool hasName = false;
    for (const char c : authority) {
        if (!IsHostCharacter(c))
            return false;
        hasName = hasName || (c != '.' && c != ':' && c != '[' && c != ']');
    }
    return hasName && authority.front() != ':';
}

std::string WebAddressCaption(std::string_view address)
{
    std::string_view caption = address.substr(SchemeLength(address));
    if (!caption.empty() && caption.back() == '/')
        caption.remove_suffix(1);
    return std::string(caption);
}

} // namespace tarlina
