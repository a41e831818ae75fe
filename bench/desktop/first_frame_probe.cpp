// SPDX-License-Identifier: MIT
#include "first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace tarlina {
namespace {

// Parented to the watched widget, which therefore owns and deletes it.
class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QWidget* widget, long long startNs, std::function<bool()> ready)
        : QObject(widget)
        , startNs_(startNs)
        , ready_(std::move(ready))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter sees the paint before the widget does. An empty ready_ accepts the first
        // paint; otherwise paints pass unreported until it returns true.
        if (event->type() == QEvent::Paint && !reported_ && (!ready_ || ready_())) {
            reported_ = true;
            // Report once the paint has been handled and the frame flushed.
            QTimer::singleShot(0, this, [this] {
                const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                                          .count();
                // Both times are steady-clock nanoseconds: a start of 5000000000 and a now of
                // 5120000000 print 120000000, that is 120 ms.
                std::printf("first-frame-ns %lld\n", now - startNs_);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        // False lets the event travel on, so the widget still paints itself.
        return false;
    }

private:
    long long startNs_;
    std::function<bool()> ready_;
    bool reported_ = false;
};

} // namespace

void InstallFirstFrameProbe(QWidget* widget, std::function<bool()> ready)
{
    const QByteArray start = qgetenv("TARLINA_FIRST_FRAME");
    // An unset or non-numeric variable fails to parse, which leaves ok false and creates no probe.
    bool ok = false;
    const long long startNs = start.toLongLong(&ok);
    if (ok && widget)
        new FirstFrameProbe(widget, startNs, std::move(ready));
}

} // namespace tarlina
