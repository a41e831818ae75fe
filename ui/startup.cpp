// SPDX-License-Identifier: MIT
#include "startup.h"

#include "main_window.h"

#include <QCoreApplication>

namespace tarlina {

void Main(frmForma& form)
{
    form.show();
    // Let the window paint once before the layout starts.
    QCoreApplication::processEvents();
    form.game().Start();
    // Queued behind the board's repaint, so the icon is not on the way to
    // the first full frame.
    QMetaObject::invokeMethod(&form, &frmForma::loadWindowIcon, Qt::QueuedConnection);
}

} // namespace tarlina
