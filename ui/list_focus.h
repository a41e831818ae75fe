// SPDX-License-Identifier: MIT
// The list's current line for a screen reader as the list gets the focus.
// Qt 6.4 tells of the line only when the current line changes while the
// list has the focus: entering the list, a reader hears its name and size
// and no line. So once Qt has told of the list's own focus, the current
// line is told as focused too, and the reader ends on it.
#pragma once

class QAbstractItemView;

namespace tarlina {

// Queues the report; it is dropped if the list has lost the focus or has
// no current line by then.
void TellCurrentLineOnFocus(QAbstractItemView* list);

} // namespace tarlina
