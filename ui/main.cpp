// Пасьянс "Тарлина": a fortune-telling patience.
#include "board_view.h"
#include "command_line.h"
#include "first_frame_probe.h"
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
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Пасьянс \"Тарлина\""));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tarlina"));
    tarlina::frmForma form;
    // Start-up is done when the board shows the whole deck laid out.
    tarlina::InstallFirstFrameProbe(
        form.pPole, [&form] { return form.engine().board().PlacedCount == tarlina::kCellCount; });
    tarlina::Main(form);
    return app.exec();
}
