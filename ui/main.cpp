// SPDX-License-Identifier: MIT
// Пасьянс "Тарлина": a fortune-telling patience.
#include "board_view.h"
#include "command_line.h"
#include "frm_forma.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // --help, --version, bad options and a missing display are answered
    // before any window exists.
    if (const std::optional<int> status = tarlina::HandleCommandLine(argc, argv))
        return *status;
    // Pixel art wants whole scale factors, so each picture pixel stays a
    // square block; a policy the user set in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"))
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tarlina"));
    tarlina::frmForma form;
    tarlina::Main(form);
    return app.exec();
}
