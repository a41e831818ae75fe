// SPDX-License-Identifier: MIT
// Records the accessibility events the program raises, as a screen
// reader's bridge would receive them, with what each names. Qt hands
// events on only while a screen reader is listening; the offscreen
// platform has none, so the recorder switches its accessibility on.
#pragma once

#include "board.h"

#include <QAccessible>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace tarlina::test {

struct RaisedEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    int row = -1; // for a table cell
    int column = -1;
};

class AccessibilityRecorder {
public:
    AccessibilityRecorder()
    {
        events().clear();
        QAccessible::installUpdateHandler(&AccessibilityRecorder::record);
        setListening(true);
    }
    ~AccessibilityRecorder()
    {
        setListening(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    AccessibilityRecorder(const AccessibilityRecorder&) = delete;
    AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

    static std::vector<RaisedEvent>& events()
    {
        static std::vector<RaisedEvent> all;
        return all;
    }
    // The events of one type raised on objects of one role.
    static std::vector<RaisedEvent> of(QAccessible::Event type, QAccessible::Role role)
    {
        std::vector<RaisedEvent> out;
        for (const RaisedEvent& e : events())
            if (e.type == type && e.role == role)
                out.push_back(e);
        return out;
    }

private:
    static void setListening(bool on)
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(on);
    }
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!iface)
            return;
        RaisedEvent e{event->type(), iface->role(), iface->text(QAccessible::Name)};
        // A board cell: its place, row by row, among the board's 20 children.
        if (QAccessibleInterface* parent = iface->role() == QAccessible::Cell ? iface->parent() : nullptr) {
            const int index = parent->indexOfChild(iface);
            if (index >= 0 && parent->childCount() == kCellCount) {
                e.row = index / kColumns;
                e.column = index % kColumns;
            }
        }
        events().push_back(e);
    }
};

} // namespace tarlina::test
