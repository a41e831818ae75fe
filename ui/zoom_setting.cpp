// SPDX-License-Identifier: MIT
#include "zoom_setting.h"

#include "zoom.h"

#include <QSettings>

#include <cstdio>

namespace tarlina {
namespace {

// Keeps the zoom as one entry in a per-user INI file, which reader and writer each open afresh
// through one helper and key.
QSettings Settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarlina"), QStringLiteral("tarlina"));
}

const QString kKey = QStringLiteral("window/zoom");

} // namespace

int StoredZoom()
{
    const QSettings settings = Settings();
    const QVariant value = settings.value(kKey);
    if (!value.isValid())
        return 1;
    bool whole = false;
    // Parsed from text so that a hand-edited entry must be an integer throughout: "2" gives 2, but
    // "2x" or "1.5" leaves whole false.
    const int zoom = value.toString().toInt(&whole);
    if (whole && zoom >= 1 && zoom <= kMaxZoom)
        return zoom;
    std::fprintf(stderr, "tarlina: %s in %s is \"%s\", no whole number from 1 to %d; the window opens at 1x\n",
        qPrintable(kKey), qPrintable(settings.fileName()), qPrintable(value.toString()), kMaxZoom);
    return 1;
}

void StoreZoom(int zoom)
{
    QSettings settings = Settings();
    // The range is checked only on reading; the destructor of settings flushes the change to disk.
    settings.setValue(kKey, zoom);
}

} // namespace tarlina
