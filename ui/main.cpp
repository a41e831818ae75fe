// SPDX-License-Identifier: MIT
// Пасьянс "Тарлина": a fortune-telling patience.
#include "command_line.h"
#include "main_window.h"
#include "random.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // --help, --version, bad options and a missing display are answered
    // before any window exists.
    std::optional<std::uint64_t> seed;
    if (const std::optional<int> status = tarlina::HandleCommandLine(argc, argv, &seed))
        return *status;
    // Pixel art wants whole scale factors, so each picture pixel stays a
    // square block; a policy the user set in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"))
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tarlina"));
    // --seed N deals from N, the same spreads as every edition given N.
    std::optional<tarlina::SeededRandom> seeded;
    if (seed)
        seeded.emplace(*seed);
    tarlina::frmForma form(nullptr, seeded ? &*seeded : nullptr);
    tarlina::Main(form);
    return app.exec();
}
