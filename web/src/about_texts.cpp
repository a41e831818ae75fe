// SPDX-License-Identifier: MIT
#include "about_texts.h"

#include "about_settings.h"
#include "web_address.h"

#include <array>

namespace tarlina {

// Serves the About window's words as references to function-local statics, each built on first use
// and kept until the program ends. SiteCaption is derived from SiteAddress, and a line number
// outside 0 to 4 gets a shared empty string.
const std::string& AboutLine(int index)
{
    static const std::array<std::string, kAboutLineCount> lines = {
        std::string("Автор  : ") + TARLINA_AUTHOR,
        "Версия: 2.0",
        "Дата    : 8 июля 2008 год",
        std::string("E - mail :  ") + TARLINA_EMAIL,
        "Сайт    :",
    };
    static const std::string none;
    return index >= 0 && index < kAboutLineCount ? lines[static_cast<std::size_t>(index)] : none;
}

const std::string& SiteAddress()
{
    static const std::string address = TARLINA_SITE;
    return address;
}

const std::string& SiteCaption()
{
    static const std::string caption = WebAddressCaption(SiteAddress());
    return caption;
}

} // namespace tarlina
