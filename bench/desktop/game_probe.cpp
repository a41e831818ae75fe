// SPDX-License-Identifier: MIT
// Linked into the benchmark's copy of the game only: as soon as the board
// surface is shown, installs the first-frame probe on it, done when the
// board shows the whole deck laid out. The game's own code knows nothing
// of it.
#include "board_view.h"
#include "first_frame_probe.h"
#include "main_window.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class BoardFinder : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* view = event->type() == QEvent::Show ? qobject_cast<tarlina::BoardView*>(watched) : nullptr;
        auto* form = view ? qobject_cast<tarlina::frmForma*>(view->window()) : nullptr;
        if (form) {
            tarlina::InstallFirstFrameProbe(
                view, [form] { return form->engine().board().PlacedCount == tarlina::kCellCount; });
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

void WatchForTheBoard()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new BoardFinder);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheBoard)
