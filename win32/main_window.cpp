// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "about_window.h"
#include "bitmap_resource.h"
#include "dpi.h"
#include "resource_ids.h"
#include "text.h"

namespace tarlina {
namespace {

constexpr UINT_PTR kTimer1 = 1;

HWND Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle, int id)
{
    return CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

void Move(HWND window, int x, int y, int w, int h, int dpi)
{
    SetWindowPos(
        window, nullptr, Scaled(x, dpi), Scaled(y, dpi), Scaled(w, dpi), Scaled(h, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

frmForma::frmForma(HINSTANCE instance)
    : instance_(instance)
    , pRisunok_(UnpackBitmap(FindBitmap(instance, IDB_STRIP), kStripWidth, kStripHeight))
    , engine_(*this, random_)
    , spread_(engine_, *this)
{
}

frmForma::~frmForma()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
    for (HGDIOBJ font : {formFont_, listFont_})
        if (font)
            DeleteObject(font);
    for (HICON icon : {icon_, smallIcon_})
        if (icon)
            DestroyIcon(icon);
}

bool frmForma::create()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = OwnedWindowProc<frmForma>;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kClassName;
    if (!RegisterClassExW(&wc) || !BoardWindow::Register(instance_))
        return false;
    // The system picks the first position. The size is the client area's
    // at the system's scale, so the window need not change size before it
    // is shown unless its screen has another scale.
    const int dpi = WindowDpi(nullptr);
    const SIZE outer
        = OuterSize(Scaled(kClientWidth, dpi), Scaled(kClientHeight, dpi), kStyle, WS_EX_CONTROLPARENT, true, dpi);
    hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, kTitle, kStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx,
        outer.cy, nullptr, buildMenus(), instance_, this);
    if (!hwnd_)
        return false;
    buildControls();
    layOut(WindowDpi(hwnd_));
    return board_.hwnd() && Label1_ && List1_ && Command1_;
}

HMENU frmForma::buildMenus()
{
    menu_ = CreateMenu();
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kMenuLevel0 + 0, L"Что было?");
    AppendMenuW(menu, MF_STRING, kMenuLevel0 + 1, L"Что есть?");
    AppendMenuW(menu, MF_STRING, kMenuLevel0 + 2, L"Что будет?");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); // MenuSep
    AppendMenuW(menu, MF_STRING | MF_CHECKED, kMenuNonStop, L"Без остановки");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); // MenuSep2
    AppendMenuW(menu, MF_STRING, kMenuExit, L"Выход");
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), L"Меню");

    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, kHelpCalHelpl, L"Вызов справки"); // no help is attached
    AppendMenuW(help, MF_STRING, kHelpAbout, L"О программе");
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"Справка");
    return menu_;
}

void frmForma::buildControls()
{
    board_.create(hwnd_, kBoardId, engine_);
    board_.onRelease = [this](int button, double x, double y) { engine_.TurnCardByMouse(button, x, y); };
    // The label comes right before the list, so screen readers name the
    // list after it.
    Label1_ = Child(hwnd_, L"STATIC", L"Толкование символов:", SS_LEFT | SS_NOPREFIX, 0, kLabel1Id);
    List1_ = Child(hwnd_, L"LISTBOX", L"", WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
        WS_EX_CLIENTEDGE, kList1Id);
    Command1_ = Child(hwnd_, L"BUTTON", L"Дальше", WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON, 0, kCommand1Id);
}

void frmForma::layOut(int dpi)
{
    for (HGDIOBJ font : {formFont_, listFont_})
        if (font)
            DeleteObject(font);
    formFont_ = SansSerifFont(1200, true, false, dpi);
    listFont_ = SansSerifFont(825, false, false, dpi);
    for (HWND control : {Label1_, Command1_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), FALSE);
    SendMessageW(List1_, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_), FALSE);

    board_.place(Scaled(4, dpi), Scaled(4, dpi), PictureScale(dpi));
    // The label is sized to its text.
    SIZE text{Scaled(193, dpi), Scaled(20, dpi)};
    if (HDC dc = GetDC(Label1_)) {
        HGDIOBJ old = SelectObject(dc, formFont_);
        wchar_t caption[64];
        const int length = GetWindowTextW(Label1_, caption, 64);
        GetTextExtentPoint32W(dc, caption, length, &text);
        SelectObject(dc, old);
        ReleaseDC(Label1_, dc);
    }
    SetWindowPos(Label1_, nullptr, Scaled(412, dpi), 0, text.cx, text.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    Move(List1_, 412, 24, 213, 264, dpi);
    Move(Command1_, 416, 296, 89, 33, dpi);

    const SIZE outer
        = OuterSize(Scaled(kClientWidth, dpi), Scaled(kClientHeight, dpi), kStyle, WS_EX_CONTROLPARENT, true, dpi);
    RECT now;
    GetWindowRect(hwnd_, &now);
    if (now.right - now.left != outer.cx || now.bottom - now.top != outer.cy)
        SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT frmForma::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: command(LOWORD(wParam)); return 0;
    case kFinishStartUp: finishStartUp(); return 0;
    case WM_SETFOCUS:
        // The window's focus goes on to the board, once start-up is done.
        if (startedUp_)
            SetFocus(board_.hwnd());
        return 0;
    case WM_TIMER:
        if (wParam == kTimer1 && timerOn_)
            spread_.Timer1Tick();
        return 0;
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        layOut(HIWORD(wParam));
        return 0;
    }
    case WM_CLOSE: DestroyWindow(hwnd_); return 0;
    case WM_DESTROY:
        KillTimer(hwnd_, kTimer1);
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void frmForma::finishStartUpSoon()
{
    if (!finishAsked_ && hwnd_)
        finishAsked_ = PostMessageW(hwnd_, kFinishStartUp, 0, 0) != FALSE;
}

void frmForma::finishStartUp()
{
    if (startedUp_)
        return;
    startedUp_ = true;
    icon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TARLINA), IMAGE_ICON,
        GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TARLINA), IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    if (GetFocus() == hwnd_)
        SetFocus(board_.hwnd());
}

void frmForma::command(int id)
{
    switch (id) {
    case kMenuLevel0:
    case kMenuLevel0 + 1:
    case kMenuLevel0 + 2: spread_.MenuLevelClick(id - kMenuLevel0); break;
    case kMenuNonStop: spread_.MenuNonStopClick(); break;
    case kMenuExit: DestroyWindow(hwnd_); break;
    case kHelpAbout: ShowAbout(instance_, hwnd_); break;
    case kCommand1Id: spread_.Command1Click(); break;
    case kHelpCalHelpl: // no help is attached
    default: break;
    }
}

void frmForma::ClearBoard()
{
    board_.clear();
}

void frmForma::BlockCopy(int sx, int sy, int w, int h, int dx, int dy)
{
    CopyPixels(board_.pixels(), dx, dy, StripPixels(), sx, sy, w, h);
    board_.changed(dx, dy, w, h);
}

ConstPixelView frmForma::StripPixels() const
{
    return {pRisunok_.data(), kStripWidth, kStripHeight, kStripWidth};
}

PixelView frmForma::BoardPixels()
{
    return board_.pixels();
}

void frmForma::BoardPixelsChanged(int x, int y, int w, int h)
{
    board_.changed(x, y, w, h);
}

void frmForma::ListAppend(std::string_view line)
{
    const std::wstring text = Widen(line);
    const LRESULT at = SendMessageW(List1_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0)
        SendMessageW(List1_, LB_SETTOPINDEX, static_cast<WPARAM>(at), 0); // the newest line in view
}

void frmForma::ListClear()
{
    SendMessageW(List1_, LB_RESETCONTENT, 0, 0);
}

int frmForma::ListCount() const
{
    const LRESULT count = SendMessageW(List1_, LB_GETCOUNT, 0, 0);
    return count > 0 ? static_cast<int>(count) : 0;
}

bool frmForma::TimerEnabled() const
{
    return timerOn_;
}

void frmForma::SetTimerEnabled(bool on)
{
    // Enabling a running timer leaves its count alone; enabling a stopped
    // one starts a full interval.
    if (on == timerOn_)
        return;
    timerOn_ = on;
    if (on)
        SetTimer(hwnd_, kTimer1, kDealIntervalMs, nullptr);
    else
        KillTimer(hwnd_, kTimer1);
}

bool frmForma::NextEnabled() const
{
    return IsWindowEnabled(Command1_) != FALSE;
}

void frmForma::SetNextEnabled(bool on)
{
    // A disabled button keeps no keyboard focus: hand it to the board.
    if (!on && GetFocus() == Command1_)
        SetFocus(board_.hwnd());
    EnableWindow(Command1_, on);
}

bool frmForma::NonStopChecked() const
{
    return (GetMenuState(menu_, kMenuNonStop, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void frmForma::SetNonStopChecked(bool on)
{
    CheckMenuItem(menu_, kMenuNonStop, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

std::string frmForma::LevelCaption(int index) const
{
    if (index < 0 || index > 2)
        return {};
    wchar_t caption[64];
    const int length = GetMenuStringW(menu_, static_cast<UINT>(kMenuLevel0 + index), caption, 64, MF_BYCOMMAND);
    return length > 0 ? Narrow(std::wstring_view(caption, static_cast<std::size_t>(length))) : std::string();
}

} // namespace tarlina
