// SPDX-License-Identifier: MIT
// Пасьянс "Тарлина" for Windows: start-up as Main does it, then the
// window's message loop.
#include "first_frame_probe.h"
#include "main_window.h"

#include <windows.h>

namespace tarlina {
namespace {

// Handles what is waiting, without waiting for more; a quit request is
// put back for the message loop.
void ProcessPendingMessages(HWND window)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!IsDialogMessageW(window, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

void Main(frmForma& form, int show)
{
    ShowWindow(form.hwnd(), show);
    // Let the window paint once before the layout starts.
    UpdateWindow(form.hwnd());
    ProcessPendingMessages(form.hwnd());
    SpreadEngine& engine = form.engine();
    engine.ResetBoard();
    // No dealing and no matching: the cards go down in order, unturned.
    for (int card = 0; card < kCardCount; ++card) {
        engine.PlaceCard(card);
        engine.EndSpreadIfFull();
    }
}

} // namespace
} // namespace tarlina

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    using namespace tarlina;
    frmForma form(instance);
    if (!form.create())
        return 1;
    // Start-up is done when the board shows the whole deck laid out.
    form.pPole().onPainted = [&form, probe = FirstFrameWanted()] {
        if (form.engine().board().PlacedCount != kCellCount)
            return;
        if (probe)
            ReportFirstFrame();
        form.finishStartUpSoon();
    };
    Main(form, show);
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(form.hwnd(), &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}
