// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "about_window.h"
#include "bitmap_resource.h"
#include "dpi.h"
#include "key_map.h"
#include "menus.h"
#include "open_url.h"
#include "resource_ids.h"
#include "speech.h"
#include "spoken_forms.h"
#include "spoken_list.h"
#include "spoken_window.h"
#include "text.h"
#include "zoom_setting.h"

#include <algorithm>

namespace tarlina {
namespace {

// Turns window messages into calls on the game, and the game's requests into Win32 calls on the
// board, list, button, timer and menu. create() registers the classes, makes the window, then its
// children, then lays them out. The message loop must offer messages to preTranslate first; what
// is dispatched reaches handle(), which passes command numbers to command(). Focus notices meet in
// focusChanged, where tabbing_ and disabling_, set around synchronous calls, tell why the focus
// moved.
constexpr UINT_PTR kTimer1 = 1;

// The control starts with zero size; layOut gives it its place. For a child window the menu
// parameter carries the identifier that later comes back in WM_COMMAND.
HWND Child(HWND parent, const wchar_t* cls, std::string_view text, DWORD style, DWORD exStyle, int id)
{
    const std::wstring caption = Widen(text);
    return CreateWindowExW(exStyle, cls, caption.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

void Move(HWND window, const Rect& r, int dpi)
{
    SetWindowPos(window, nullptr, Scaled(r.x, dpi), Scaled(r.y, dpi), Scaled(r.width, dpi), Scaled(r.height, dpi),
        SWP_NOZORDER | SWP_NOACTIVATE);
}

// The client area is zoomed; the title bar, the menu bar and the borders
// are the system's, at the window's own scale.
SIZE FixedSize(int dpi, int zoom)
{
    return OuterSize(Scaled(kMainWindow.clientWidth, dpi * zoom), Scaled(kMainWindow.clientHeight, dpi * zoom),
        frmForma::kStyle, WS_EX_CONTROLPARENT, true, dpi);
}

// The help's box captions its buttons as the engine does: a message box
// comes with OK and Cancel only, so a hook on this thread renames them as
// the box is shown. OK goes on to the next part; Cancel (or Escape) ends.
std::wstring gOkCaption, gCancelCaption;

LRESULT CALLBACK CaptionHelpButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextW(box, IDOK, gOkCaption.c_str());
        SetDlgItemTextW(box, IDCANCEL, gCancelCaption.c_str());
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

// game_ is the last member declared, so it is built after the strip and the board and destroyed
// before them. No window exists until create().
frmForma::frmForma(HINSTANCE instance, RandomSource& random)
    : instance_(instance)
    , pRisunok_(UnpackBitmap(FindBitmap(instance, IDB_STRIP), kStripWidth, kStripHeight))
    , game_(*this, random)
{
}

frmForma::~frmForma()
{
    // The window goes first, while game_ still exists to take late messages and before the fonts
    // and icons in use are freed. If it was closed earlier, WM_NCDESTROY has already set hwnd_ to
    // null.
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
    fixedSize_ = FixedSize(WindowDpi(nullptr), 1);
    const std::wstring title = Widen(kMainWindow.title);
    menu_ = BuildMenuBar();
    hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, title.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
        fixedSize_.cx, fixedSize_.cy, nullptr, menu_, instance_, this);
    if (!hwnd_)
        return false;
    // The title as said: no quotation marks spelled out.
    MakeWindowSpoken(hwnd_, {Widen(SpokenTitle()), L"", 0});
    buildControls();
    layOut(WindowDpi(hwnd_));
    // At the zoom chosen last time, as far as the monitor has room for it.
    fittingZoom_ = true;
    fitZoom();
    game_.ZoomRestored(StoredZoom());
    fittingZoom_ = false;
    return board_.hwnd() && Label1_ && List1_ && Command1_ && announcer_.hwnd();
}

void frmForma::buildControls()
{
    board_.create(hwnd_, kBoardId, game_.board());
    board_.onPress = [this](int button, double x, double y, double time) { game_.PointerDown(0, button, x, y, time); };
    board_.onRelease = [this](int button, double x, double y, double time) { game_.PointerUp(0, button, x, y, time); };
    board_.onCancel = [this] { game_.PointerCancel(0); };
    board_.onFocus = [this](bool gained) { focusChanged(FocusTarget::Board, gained); };
    board_.hintDue = [this] { return game_.helpHintDue(); };
    // The label comes right before the list, so screen readers name the
    // list after it.
    Label1_ = Child(hwnd_, L"STATIC", kMainWindow.labelCaption, SS_LEFT | SS_NOPREFIX, 0, kLabel1Id);
    List1_ = Child(
        hwnd_, L"LISTBOX", "", WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, WS_EX_CLIENTEDGE, kList1Id);
    // Its name and lines as the game says them: no colon, a comma for " - ".
    MakeListSpoken(List1_, [this](int line) {
        const std::vector<std::string>& lines = game_.lines();
        if (line < 0)
            return Widen(SpokenListName());
        return line < static_cast<int>(lines.size()) ? Widen(SpokenLine(lines[static_cast<std::size_t>(line)]))
                                                     : std::wstring();
    });
    Command1_ = Child(hwnd_, L"BUTTON", kMainWindow.nextCaption, WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON | BS_NOTIFY,
        0, kCommand1Id);
    announcer_.create(hwnd_, kAnnouncerId, kAnnounce);
}

void frmForma::layOut(int windowDpi)
{
    dpi_ = windowDpi;
    // The controls and their fonts at the window's scale times the zoom.
    const int dpi = windowDpi * zoom_;
    for (HGDIOBJ font : {formFont_, listFont_})
        if (font)
            DeleteObject(font);
    formFont_ = CreateTableFont(kMainWindow.font, dpi);
    listFont_ = CreateTableFont(kMainWindow.listFont, dpi);
    for (HWND control : {Label1_, Command1_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), FALSE);
    SendMessageW(List1_, WM_SETFONT, reinterpret_cast<WPARAM>(listFont_), FALSE);

    board_.place(Scaled(kMainWindow.board.x, dpi), Scaled(kMainWindow.board.y, dpi), PictureScale(dpi));
    // The label is sized to its text.
    const Rect& label = kMainWindow.label;
    SIZE text{Scaled(label.width, dpi), Scaled(label.height, dpi)};
    if (HDC dc = GetDC(Label1_)) {
        HGDIOBJ old = SelectObject(dc, formFont_);
        const std::wstring caption = Widen(kMainWindow.labelCaption);
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
        SelectObject(dc, old);
        ReleaseDC(Label1_, dc);
    }
    SetWindowPos(
        Label1_, nullptr, Scaled(label.x, dpi), Scaled(label.y, dpi), text.cx, text.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    Move(List1_, kMainWindow.list, dpi);
    Move(Command1_, kMainWindow.next, dpi);

    fixedSize_ = FixedSize(windowDpi, zoom_);
    RECT now;
    GetWindowRect(hwnd_, &now);
    // Grown towards the right and the bottom, the window moves back into
    // its monitor's work area as far as it went out.
    POINT at{now.left, now.top};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        at.x = std::max(work.left, std::min(at.x, work.right - fixedSize_.cx));
        at.y = std::max(work.top, std::min(at.y, work.bottom - fixedSize_.cy));
    }
    if (now.right - now.left != fixedSize_.cx || now.bottom - now.top != fixedSize_.cy || at.x != now.left
        || at.y != now.top)
        SetWindowPos(hwnd_, nullptr, at.x, at.y, fixedSize_.cx, fixedSize_.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

bool frmForma::preTranslate(MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
        if (!IsDialogMessageW(hwnd_, &msg))
            return false;
        return true;
    }
    // Owned windows, such as message boxes, are not children, so their keys do not go to the game.
    if (msg.hwnd == hwnd_ || IsChild(hwnd_, msg.hwnd)) {
        const Key key = KeyFromVirtualKey(msg.wParam);
        const unsigned modifiers = HeldModifiers();
        if (key != Key::None && game_.KeyPress(key, modifiers))
            return true;
        // Space with Ctrl does nothing here, as in every edition: not even
        // the button or the list sees it.
        if (key == Key::Space && (modifiers & kCtrl))
            return true;
    }
    // IsDialogMessageW moves the focus before it returns, so focusChanged sees the flag. Left set,
    // it would make a later mouse click look like Tab. Alt+Tab comes as WM_SYSKEYDOWN and does not
    // count.
    tabbing_ = msg.message == WM_KEYDOWN && msg.wParam == VK_TAB;
    const bool handled = IsDialogMessageW(hwnd_, &msg) != FALSE;
    tabbing_ = false;
    return handled;
}

LRESULT frmForma::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: command(LOWORD(wParam), HIWORD(wParam)); return 0;
    case kFinishStartUp: finishStartUp(); return 0;
    case kAnnounce: announcer_.flush(); return 0;
    case WM_SETFOCUS:
        // The window's focus goes on to the control that had it last, or
        // to the board, once start-up is done.
        if (startedUp_)
            SetFocus(lastFocus_ && IsWindowEnabled(lastFocus_) ? lastFocus_ : board_.hwnd());
        return 0;
    case WM_TIMER:
        if (wParam == kTimer1)
            game_.Timer1Tick();
        return 0;
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    // The size is fixed: no window manager's request changes it.
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (fixedSize_.cx > 0) {
            info->ptMinTrackSize = info->ptMaxTrackSize = {fixedSize_.cx, fixedSize_.cy};
            info->ptMaxSize = {fixedSize_.cx, fixedSize_.cy};
        }
        return 0;
    }
    case WM_SIZING: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        r->right = r->left + fixedSize_.cx;
        r->bottom = r->top + fixedSize_.cy;
        return TRUE;
    }
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        if (fixedSize_.cx > 0 && !(pos->flags & SWP_NOSIZE) && !IsIconic(hwnd_)
            && (pos->cx != fixedSize_.cx || pos->cy != fixedSize_.cy)) {
            pos->cx = fixedSize_.cx;
            pos->cy = fixedSize_.cy;
            if (!sizeBackAsked_)
                sizeBackAsked_ = PostMessageW(hwnd_, kTakeSizeBack, 0, 0) != FALSE;
        }
        return 0;
    }
    // With no window manager any X client can resize the window itself;
    // Wine then hands the game the X window's new size. The Windows size
    // is held above, but Wine takes the X window for already sized and
    // leaves it so: 900 x 500, or too small for the list and "Дальше".
    // Asked again afterwards, from the game's side, Wine sizes it back.
    case kTakeSizeBack:
        sizeBackAsked_ = false;
        SetWindowPos(hwnd_, nullptr, 0, 0, fixedSize_.cx, fixedSize_.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        layOut(HIWORD(wParam));
        fittingZoom_ = true;
        fitZoom();
        fittingZoom_ = false;
        return 0;
    }
    // Another monitor, or another size of this one.
    case WM_EXITSIZEMOVE:
    case WM_DISPLAYCHANGE:
        fittingZoom_ = true;
        fitZoom();
        fittingZoom_ = false;
        break;
    case WM_CLOSE: DestroyWindow(hwnd_); return 0;
    case WM_DESTROY:
        KillTimer(hwnd_, kTimer1);
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void frmForma::fitZoom()
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    const double width = Scaled(kMainWindow.clientWidth, dpi_), height = Scaled(kMainWindow.clientHeight, dpi_);
    const SIZE outer = FixedSize(dpi_, 1);
    game_.ZoomFits(LargestZoom({width, height}, {outer.cx - width, outer.cy - height},
        {static_cast<double>(work.right - work.left), static_cast<double>(work.bottom - work.top)}));
}

void frmForma::SetZoom(int zoom)
{
    zoom_ = zoom;
    layOut(dpi_);
    if (!fittingZoom_)
        StoreZoom(zoom);
}

void frmForma::finishStartUpSoon()
{
    // The message is posted, so the work waits until the current message is done. The flag is set
    // only if posting succeeds, so a later call can try again.
    if (!finishAsked_ && hwnd_)
        finishAsked_ = PostMessageW(hwnd_, kFinishStartUp, 0, 0) != FALSE;
}

void frmForma::finishStartUp()
{
    if (startedUp_)
        return;
    startedUp_ = true;
    // Loaded without LR_SHARED, both icons belong to the form, and the destructor destroys them.
    icon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TARLINA), IMAGE_ICON,
        GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TARLINA), IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    // If the focus has already moved to a control or another program, it is left there.
    if (GetFocus() == hwnd_)
        SetFocus(board_.hwnd());
}

void frmForma::command(int id, int code)
{
    if (const ItemId item = ItemForMenuId(id); item != kNoItem) {
        game_.MenuCommand(item);
        return;
    }
    switch (id) {
    case kCommand1Id:
        // With BS_NOTIFY (for the focus notices) the second press of a
        // double click comes as BN_DOUBLECLICKED: it is a press all the same.
        if (code == BN_CLICKED || code == BN_DOUBLECLICKED)
            game_.Command1Click();
        else if (code == BN_SETFOCUS || code == BN_KILLFOCUS)
            focusChanged(FocusTarget::Next, code == BN_SETFOCUS);
        break;
    case kList1Id:
        if (code == LBN_SELCHANGE)
            game_.ListSelect(static_cast<int>(SendMessageW(List1_, LB_GETCURSEL, 0, 0)));
        else if (code == LBN_SETFOCUS || code == LBN_KILLFOCUS)
            focusChanged(FocusTarget::List, code == LBN_SETFOCUS);
        break;
    default: break;
    }
}

void frmForma::focusChanged(FocusTarget target, bool gained)
{
    // Moving from the list to the button gives two calls: the loss as Other, then the gain with
    // its target.
    if (!gained) {
        if (!disabling_)
            game_.FocusChanged(FocusTarget::Other, false);
        return;
    }
    lastFocus_ = GetFocus();
    game_.FocusChanged(target, tabbing_);
}

void frmForma::ClearBoard()
{
    board_.clear();
}

ConstPixelView frmForma::StripPixels() const
{
    // The view points into pRisunok_, so it must not outlive the form.
    return {pRisunok_.data(), kStripWidth, kStripHeight, kStripWidth};
}

PixelView frmForma::BoardPixels()
{
    // Writing through this view reports nothing by itself; BoardPixelsChanged does that.
    return board_.pixels();
}

void frmForma::BoardPixelsChanged(int x, int y, int w, int h)
{
    board_.changed(x, y, w, h);
}

void frmForma::ListAppend(std::string_view line)
{
    const std::wstring text = Widen(line);
    // The list is unsorted, so the line goes to the end. A negative result means failure, and the
    // scrolling is skipped.
    const LRESULT at = SendMessageW(List1_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0)
        SendMessageW(List1_, LB_SETTOPINDEX, static_cast<WPARAM>(at), 0); // the newest line in view
}

void frmForma::ListClear()
{
    SendMessageW(List1_, LB_RESETCONTENT, 0, 0);
}

void frmForma::SetTimerEnabled(bool on, int intervalMs)
{
    // The game calls this only on a change: enabling starts a full interval.
    if (on)
        SetTimer(hwnd_, kTimer1, static_cast<UINT>(intervalMs), nullptr);
    else
        KillTimer(hwnd_, kTimer1);
}

void frmForma::SetNextEnabled(bool on)
{
    // A disabled button loses the keyboard focus; where it goes next is
    // the game's to say.
    if (!on && GetFocus() == Command1_)
        disabledUnderFocus_ = true;
    disabling_ = !on;
    EnableWindow(Command1_, on);
    disabling_ = false;
    // Off and on again within one step of the game (a question asked from
    // the button): the game still has the focus on it, so it gets it back
    // unless the game has put it elsewhere meanwhile.
    if (on && disabledUnderFocus_ && GetFocus() == nullptr)
        SetFocus(Command1_);
    if (on)
        disabledUnderFocus_ = false;
}

void frmForma::SetNonStopChecked(bool on)
{
    CheckMenuItem(menu_, static_cast<UINT>(MenuCommandId(IdOf(*ItemFor(Command::NonStop)))),
        MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void frmForma::ShowFocusFrame(Cell cell, bool shown)
{
    board_.showFocusFrame(cell, shown);
}

void frmForma::ShowOutline(const std::vector<Cell>& cells)
{
    board_.showOutline(cells);
}

void frmForma::MoveFocus(FocusTarget target)
{
    // For the list and the button, the focus notice arrives inside SetFocus, so the game's
    // FocusChanged can run before this returns.
    switch (target) {
    case FocusTarget::Board: SetFocus(board_.hwnd()); break;
    case FocusTarget::List: SetFocus(List1_); break;
    case FocusTarget::Next: SetFocus(Command1_); break;
    case FocusTarget::Other: break;
    }
}

void frmForma::ShowAbout()
{
    // Without the qualifier the name would find this method instead of the free function.
    tarlina::ShowAbout(instance_, hwnd_, [this] { game_.OpenSite(); });
}

void frmForma::OpenWebAddress(std::string_view address)
{
    OpenURL(hwnd_, address);
}

void frmForma::Exit()
{
    // hwnd_ is null once this returns, as after WM_CLOSE.
    DestroyWindow(hwnd_);
}

void frmForma::ShowHelp()
{
    // One short part a box, each read whole as it opens: "Дальше" (Enter)
    // goes on, "Закрыть" (Escape) ends; the last part has "Закрыть" alone.
    const int parts = HelpPartCount(Edition::Windows);
    for (int part = 0; part < parts; ++part) {
        const bool last = part + 1 == parts;
        const std::wstring title = Widen(HelpPartTitle(Edition::Windows, part));
        const std::wstring text = Widen(HelpPart(Edition::Windows, part));
        gOkCaption = Widen(last ? kHelp.closeCaption : kHelp.nextCaption);
        gCancelCaption = Widen(kHelp.closeCaption);
        HHOOK hook = SetWindowsHookExW(WH_CBT, CaptionHelpButtons, nullptr, GetCurrentThreadId());
        const int chosen = MessageBoxW(hwnd_, text.c_str(), title.c_str(), last ? MB_OK : MB_OKCANCEL);
        if (hook)
            UnhookWindowsHookEx(hook);
        if (last || chosen != IDOK)
            return;
    }
}

void frmForma::Announce(std::string_view text)
{
    announcer_.say(text);
}

} // namespace tarlina
