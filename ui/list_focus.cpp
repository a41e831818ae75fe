// SPDX-License-Identifier: MIT
#include "list_focus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QPointer>

namespace tarlina {

// Posts a call to the list's event loop that finds the current row's accessible child and sends a
// Focus event for it.
void TellCurrentLineOnFocus(QAbstractItemView* list)
{
    // The event filter calls this before the list handles its FocusIn; run directly, the line
    // would be told before the list.
    QMetaObject::invokeMethod(
        list,
        [view = QPointer<QAbstractItemView>(list)] {
            if (!view || !view->hasFocus() || !view->currentIndex().isValid() || !QAccessible::isActive())
                return;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
            if (!iface)
                return;
            // A plain list's children are its rows, in order.
            QAccessibleInterface* line = iface->child(view->currentIndex().row());
            if (!line)
                return;
            // updateAccessibility takes no ownership, so the event can live on the stack.
            QAccessibleEvent event(line, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

} // namespace tarlina
