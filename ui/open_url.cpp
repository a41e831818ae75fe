#include "open_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace tarlina {

bool OpenURL(const QString& address)
{
    // Only a web address reaches the desktop: a file path or another scheme
    // could make the desktop start a program instead of the browser.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    QDesktopServices::openUrl(url);
    return true;
}

} // namespace tarlina
