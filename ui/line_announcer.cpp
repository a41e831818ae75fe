#include "line_announcer.h"

#include <QAccessible>
#include <QWidget>

namespace tarlina {

LineAnnouncer::LineAnnouncer(QWidget* owner)
    : QObject(owner)
{
    setObjectName(QStringLiteral("LineAnnouncer"));
}

QWidget* LineAnnouncer::owner() const
{
    return static_cast<QWidget*>(parent());
}

void LineAnnouncer::announce(const QString& text)
{
    text_ = text;
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace tarlina
