// SPDX-License-Identifier: MIT
// The About window's words: five lines of text and the web site, whose
// author, e-mail and address are settings of the build.
#pragma once

#include <string>

namespace tarlina {

inline constexpr int kAboutLineCount = 5;

// Line 0..4, top to bottom; empty for any other number.
const std::string& AboutLine(int index);
// The site with its scheme, as the link opens it.
const std::string& SiteAddress();
// The site as the link shows it.
const std::string& SiteCaption();

} // namespace tarlina
