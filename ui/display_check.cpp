// SPDX-License-Identifier: MIT
#include "display_check.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace tarlina {

namespace {

QtMessageHandler previousHandler = nullptr;

void ExitOnStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A fatal message while there is no screen at all comes from the platform
    // plugin failing to start: the display named is unreachable or no plugin
    // can serve it. Later fatal messages keep Qt's handling.
    if (type == QtFatalMsg && QGuiApplication::primaryScreen() == nullptr) {
        std::fprintf(stderr, "tarlina: the game needs a graphical display, and none could be opened.\n%s\n",
            qPrintable(message));
        std::fflush(stderr);
        std::_Exit(1); // QApplication is half built; nothing may run its destructors
    }
    previousHandler(type, context, message);
}

} // namespace

bool DisplayNamed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

void ExitIfNoWindowSystem()
{
    if (previousHandler == nullptr)
        previousHandler = qInstallMessageHandler(ExitOnStartFailure);
}

} // namespace tarlina
