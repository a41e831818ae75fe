// SPDX-License-Identifier: MIT
#include "open_url.h"

#include "web_address.h"

#include <QDesktopServices>
#include <QUrl>

namespace tarlina {

bool OpenURL(const QString& address)
{
    // Only a web address reaches the desktop: a file path or another scheme
    // could make the desktop start a program instead of the browser.
    const QByteArray utf8 = address.toUtf8();
    if (!IsWebAddress(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    QDesktopServices::openUrl(url);
    return true;
}

} // namespace tarlina
