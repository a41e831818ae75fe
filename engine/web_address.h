// SPDX-License-Identifier: MIT
// The one check every edition makes before it hands an address to the
// system's browser, and the address as the About window shows it.
#pragma once

#include <string>
#include <string_view>

namespace tarlina {

// True for an absolute http or https address with a host and nothing in it
// that a shell or a browser could read as something else: no blanks, no
// control characters, no backslashes, no quotes.
bool IsWebAddress(std::string_view address);

// The address without its scheme and without a trailing slash, as the
// About window's link shows it: "https://example.org/" gives "example.org".
std::string WebAddressCaption(std::string_view address);

} // namespace tarlina
