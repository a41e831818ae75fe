// SPDX-License-Identifier: MIT
// frmForma, the main window: the board, the interpretation list, the Next
// button, the deal timer and the menus, as plain Win32 windows. It is the
// engine's view of the screen (Controls) and hands every user action to
// the engine's handlers.
#pragma once

#include "window_proc.h"

#include "board_window.h"
#include "controls.h"
#include "random.h"
#include "spread_control.h"
#include "spread_engine.h"

#include <windows.h>

#include <vector>

namespace tarlina {

inline constexpr int kClientWidth = 628;
inline constexpr int kClientHeight = 336;
inline constexpr UINT kDealIntervalMs = 500;

// Command numbers of the menu items and controls. None is IDOK or
// IDCANCEL, which the dialog keys Enter and Escape send.
enum CommandId : int {
    kMenuLevel0 = 100, // MenuLevel(0..2): 100..102
    kMenuNonStop = 110,
    kMenuExit = 111,
    kHelpCalHelpl = 120,
    kHelpAbout = 121,
    kBoardId = 200,
    kLabel1Id = 201,
    kList1Id = 202,
    kCommand1Id = 203,
};

class frmForma final : public Controls {
public:
    static constexpr const wchar_t* kClassName = L"frmForma";
    static constexpr const wchar_t* kTitle = L"Пасьянс \"Тарлина\"";
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

    explicit frmForma(HINSTANCE instance);
    ~frmForma() override;
    frmForma(const frmForma&) = delete;
    frmForma& operator=(const frmForma&) = delete;

    bool create();
    HWND hwnd() const { return hwnd_; }
    SpreadEngine& engine() { return engine_; }
    BoardWindow& pPole() { return board_; }

    // Reading the icon and handing the keyboard focus to the board cost
    // milliseconds that the first frame need not wait for: start-up asks
    // for them once the laid-out board has been painted.
    void finishStartUpSoon();

    // Controls.
    void ClearBoard() override;
    void BlockCopy(int sx, int sy, int w, int h, int dx, int dy) override;
    ConstPixelView StripPixels() const override;
    PixelView BoardPixels() override;
    void BoardPixelsChanged(int x, int y, int w, int h) override;
    void ListAppend(std::string_view line) override;
    void ListClear() override;
    int ListCount() const override;
    bool TimerEnabled() const override;
    void SetTimerEnabled(bool on) override;
    bool NextEnabled() const override;
    void SetNextEnabled(bool on) override;
    bool NonStopChecked() const override;
    void SetNonStopChecked(bool on) override;
    std::string LevelCaption(int index) const override;

private:
    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    HMENU buildMenus();
    void buildControls();
    void layOut(int dpi);
    void command(int id);
    void finishStartUp();

    static constexpr UINT kFinishStartUp = WM_APP + 1;

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    HWND Label1_ = nullptr;
    HWND List1_ = nullptr;
    HWND Command1_ = nullptr;
    HMENU menu_ = nullptr;
    HFONT formFont_ = nullptr;
    HFONT listFont_ = nullptr;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool finishAsked_ = false;
    bool startedUp_ = false;
    bool timerOn_ = false;
    std::vector<Pixel> pRisunok_; // the card strip, never shown
    BoardWindow board_;
    ClockRandom random_;
    SpreadEngine engine_;
    SpreadControl spread_;
};

} // namespace tarlina
