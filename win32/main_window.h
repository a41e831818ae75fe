// SPDX-License-Identifier: MIT
// frmForma, the main window: the board, the interpretation list, the Next
// button, the deal timer and the menus, as plain Win32 windows built from
// the game's tables. It owns the game, shows what the game pushes out
// (Controls) and hands it every input: menu commands, the timer's ticks,
// the button, the board's pointer and focus, the keys and the list.
#pragma once

#include "window_proc.h"

#include "announcer.h"
#include "board_view.h"
#include "controls.h"
#include "game.h"
#include "random.h"

#include <windows.h>

#include <vector>

namespace tarlina {

// Command numbers of the controls; the menu items have theirs in menus.h.
enum ControlId : int {
    kBoardId = 200,
    kLabel1Id = 201,
    kList1Id = 202,
    kCommand1Id = 203,
    kAnnouncerId = 204, // the zero-sized static that carries the game's words
};

class frmForma final : public Controls {
public:
    static constexpr const wchar_t* kClassName = L"frmForma";
    static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

    frmForma(HINSTANCE instance, RandomSource& random);
    ~frmForma() override;
    frmForma(const frmForma&) = delete;
    frmForma& operator=(const frmForma&) = delete;

    bool create();
    HWND hwnd() const { return hwnd_; }
    Game& game() { return game_; }
    BoardWindow& pPole() { return board_; }

    // A message of the thread's loop, before it is dispatched: the keys go
    // to the game first, and Tab's focus moves are told apart from others.
    // Returns whether the message has been handled.
    bool preTranslate(MSG& msg);

    // Reading the icon and handing the keyboard focus to the board cost
    // milliseconds that the first frame need not wait for: start-up asks
    // for them once the laid-out board has been painted.
    void finishStartUpSoon();

    // Controls.
    void ClearBoard() override;
    ConstPixelView StripPixels() const override;
    PixelView BoardPixels() override;
    void BoardPixelsChanged(int x, int y, int w, int h) override;
    void ListAppend(std::string_view line) override;
    void ListClear() override;
    void SetTimerEnabled(bool on, int intervalMs) override;
    void SetNextEnabled(bool on) override;
    void SetNonStopChecked(bool on) override;
    void ShowFocusFrame(Cell cell, bool shown) override;
    void ShowOutline(const std::vector<Cell>& cells) override;
    void MoveFocus(FocusTarget target) override;
    void ShowAbout() override;
    void OpenWebAddress(std::string_view address) override;
    void Exit() override;
    void ShowHelp() override;
    void Announce(std::string_view text) override;
    void SetZoom(int zoom) override;

private:
    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void buildControls();
    // At the window's dots per inch and the game's zoom.
    void layOut(int dpi);
    // Tells the game the largest zoom the window's monitor has room for.
    void fitZoom();
    void command(int id, int code);
    void focusChanged(FocusTarget target, bool gained);
    void finishStartUp();

    static constexpr UINT kFinishStartUp = WM_APP + 1;
    static constexpr UINT kAnnounce = WM_APP + 2;
    static constexpr UINT kTakeSizeBack = WM_APP + 3;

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
    SIZE fixedSize_{}; // the outer size at the window's scale and zoom, held against any request
    int dpi_ = 96; // the window's
    int zoom_ = 1; // as the game last pushed it
    // A zoom the monitor forces or the last run chose is not stored as the
    // player's choice.
    bool fittingZoom_ = false;
    bool sizeBackAsked_ = false;
    bool finishAsked_ = false;
    bool startedUp_ = false;
    bool tabbing_ = false; // a Tab or Shift+Tab is being handled
    bool disabling_ = false; // "Дальше" is being disabled: its focus loss is the game's to settle
    bool disabledUnderFocus_ = false; // "Дальше" was disabled while it had the focus
    HWND lastFocus_ = nullptr; // the control to give the focus back to
    std::vector<Pixel> pRisunok_; // the card strip, never shown
    BoardWindow board_;
    Announcer announcer_;
    Game game_;
};

} // namespace tarlina
