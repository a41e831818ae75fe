// SPDX-License-Identifier: MIT
// Пасьянс "Тарлина" for Windows: the options, the window built, the
// game's start-up, the window shown, then the window's message loop.
//   tarlina.exe [--seed N] [--help] [--version]
// A refused command line shows why in a message box, before any window,
// and ends the program with status 2 (it has no console to say so on);
// --help and --version show in a message box too.
#include "command_line.h"
#include "main_window.h"
#ifdef TARLINA_FIRST_FRAME_PROBE
#include "first_frame_probe.h"
#define TARLINA_STEP(name) ReportStep(name)
#else
#define TARLINA_STEP(name) ((void)0)
#endif

#include <windows.h>

#include <memory>

namespace tarlina {
namespace {

std::unique_ptr<RandomSource> RandomFor(const StartOptions& options)
{
    if (options.seed)
        return std::make_unique<SeededRandom>(*options.seed);
    return std::make_unique<ClockRandom>();
}

} // namespace
} // namespace tarlina

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    using namespace tarlina;
    TARLINA_STEP("entry");
    const StartOptions options = ReadCommandLine();
    if (options.action != StartOptions::Action::Play)
        return ShowAnswer(options);
    const std::unique_ptr<RandomSource> random = RandomFor(options);
    frmForma form(instance, *random);
    TARLINA_STEP("constructed");
    if (!form.create())
        return 1;
    TARLINA_STEP("created");
    // Start-up is done when the board shows the whole deck laid out.
    form.pPole().onPainted = [&form] {
        if (form.game().board().PlacedCount != kCellCount)
            return;
#ifdef TARLINA_FIRST_FRAME_PROBE
        ReportFirstFrame();
#endif
        form.finishStartUpSoon();
    };
    // The deck is laid out in the hidden window, in about a millisecond,
    // so the window's first paint is already the laid-out board.
    form.game().Start();
    TARLINA_STEP("started");
    ShowWindow(form.hwnd(), show);
#ifdef TARLINA_FIRST_FRAME_PROBE
    ReportMapped();
#endif
    UpdateWindow(form.hwnd());
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!form.preTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}
