// SPDX-License-Identifier: MIT
#include "line_announcer.h"

#include <QAccessible>
#include <QWidget>

namespace tarlina {

// Raises each line as a child object holding its own text, and keeps a bounded queue of them. Both
// owner() methods cast parent() unchecked, so neither kind of object may be given another parent.
Notice::Notice(const QString& text, QObject* parent)
    : QObject(parent)
    , text_(text)
{
    setObjectName(QStringLiteral("Notice"));
}

QWidget* Notice::owner() const
{
    return static_cast<LineAnnouncer*>(parent())->owner();
}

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
    auto* notice = new Notice(text, this);
    notices_.push_back(notice);
    // The 65th notice pushes out the oldest, whose destructor also removes it from this object's
    // children.
    if (notices_.size() > kKept) {
        delete notices_.front();
        notices_.pop_front();
    }
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace tarlina
