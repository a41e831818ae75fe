// SPDX-License-Identifier: MIT
// The About window's words with this build's author details. Kept apart
// from the rest of the engine, and needing nothing of it, so that a build
// can link other details in (the web tests use a site that is no web
// address): a program links the engine and then one of these.
#include "about_settings.h"
#include "forms.h"

namespace tarlina {

std::string AboutLine(int index)
{
    switch (index) {
    case 0: return std::string("Автор  : ") + kAboutAuthor;
    case 1: return std::string("Версия: ") + kAboutVersion;
    case 2: return "Дата    : 8 июля 2008 год";
    case 3: return std::string("E - mail :  ") + kAboutEmail;
    case 4: return "Сайт    :";
    default: return {};
    }
}

std::string_view AboutEmail()
{
    return kAboutEmail;
}

std::string_view SiteAddress()
{
    return kAboutSite;
}

} // namespace tarlina
