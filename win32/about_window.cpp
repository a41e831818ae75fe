// SPDX-License-Identifier: MIT
#include "about_window.h"

#include "about_settings.h"
#include "bitmap_resource.h"
#include "dpi.h"
#include "open_url.h"
#include "resource_ids.h"
#include "text.h"
#include "web_address.h"

namespace tarlina {
namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kLinkBlue = RGB(0, 0, 192);
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

struct About {
    HINSTANCE instance = nullptr;
    HWND owner = nullptr;
    HWND link = nullptr;
    HFONT font = nullptr;
    HFONT linkFont = nullptr;
    HBRUSH grey = nullptr;
    HCURSOR hand = nullptr;
    StoredBitmap picture;
    int dpi = kBaseDpi;
    bool waiting = false;
};

// The hourglass for the life of the object, and the default pointer back
// afterwards, also when what runs meanwhile fails.
class WaitPointer {
public:
    explicit WaitPointer(About& about)
        : about_(about)
    {
        about_.waiting = true;
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
    }
    ~WaitPointer()
    {
        about_.waiting = false;
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
    }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    About& about_;
};

void Label1Click(About& about)
{
    WaitPointer wait(about);
    OpenURL(about.owner, TARLINA_SITE); // a failure leaves no trace
}

void Place(HWND control, int x, int y, int w, int h, int dpi)
{
    SetWindowPos(control, nullptr, Scaled(x, dpi), Scaled(y, dpi), w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Init(HWND dialog, About& about)
{
    about.dpi = WindowDpi(dialog);
    const int dpi = about.dpi;
    SetWindowTextW(dialog, L"О программе");
    about.font = SansSerifFont(1200, true, false, dpi);
    about.linkFont = SansSerifFont(1200, true, true, dpi);
    about.grey = CreateSolidBrush(kGrey);
    about.hand = static_cast<HCURSOR>(
        LoadImageW(about.instance, MAKEINTRESOURCEW(IDC_HAND_POINTER), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    about.picture = FindBitmap(about.instance, IDB_ABOUT);

    HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0,
        dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), about.instance, nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(about.font), FALSE);
    Place(ok, 280, 160, Scaled(89, dpi), Scaled(33, dpi), dpi);

    const std::wstring caption = Widen(WebAddressCaption(TARLINA_SITE));
    about.link = CreateWindowExW(0, L"STATIC", caption.c_str(), WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX, 0, 0,
        0, 0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAboutLinkId)), about.instance, nullptr);
    SendMessageW(about.link, WM_SETFONT, reinterpret_cast<WPARAM>(about.linkFont), FALSE);
    SIZE text{Scaled(107, dpi), Scaled(20, dpi)}; // sized to its text
    if (HDC dc = GetDC(about.link)) {
        HGDIOBJ old = SelectObject(dc, about.linkFont);
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
        SelectObject(dc, old);
        ReleaseDC(about.link, dc);
    }
    Place(about.link, 192, 112, text.cx, text.cy, dpi);

    // The client area's size, centred on the screen the owner is on.
    const SIZE outer = OuterSize(Scaled(kAboutWidth, dpi), Scaled(kAboutHeight, dpi), kStyle, kExStyle, false, dpi);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(about.owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - outer.cx) / 2,
        work.top + (work.bottom - work.top - outer.cy) / 2, outer.cx, outer.cy, SWP_NOZORDER);
    SetFocus(ok);
}

void Paint(HWND dialog, const About& about)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    const int dpi = about.dpi;
    auto at = [dpi](int v) { return Scaled(v, dpi); };
    HGDIOBJ oldFont = SelectObject(dc, about.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const auto lines = AboutTextLines();
    for (std::size_t k = 0; k < lines.size(); ++k)
        TextOutW(dc, at(kAboutTextX), at(kAboutTextRows[k]), lines[k].c_str(), static_cast<int>(lines[k].size()));
    SelectObject(dc, oldFont);

    DrawBitmap(dc, about.picture, at(16), at(8), PictureScale(dpi));

    // An engraved separator, then the white, blue and red flag; the corners
    // given are the boxes' first and last pixels.
    auto box = [&](int x0, int y0, int x1, int y1, COLORREF colour) {
        const RECT r{at(x0), at(y0), at(x1 + 1), at(y1 + 1)};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    };
    box(17, 144, 368, 144, RGB(0, 0, 0));
    box(17, 145, 368, 145, RGB(255, 255, 255));
    box(16, 152, 96, 167, RGB(255, 255, 255));
    box(16, 168, 96, 183, RGB(0, 0, 255));
    box(16, 184, 96, 198, RGB(255, 0, 0));
    EndPaint(dialog, &ps);
}

INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* about = reinterpret_cast<About*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        about = reinterpret_cast<About*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        Init(dialog, *about);
        return FALSE; // the focus is set
    }
    if (!about)
        return FALSE;
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(dialog, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, about->grey);
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 1);
        return TRUE;
    }
    case WM_PAINT: Paint(dialog, *about); return TRUE;
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(about->grey);
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, kLinkBlue);
        SetBkColor(dc, kGrey);
        return reinterpret_cast<INT_PTR>(about->grey);
    }
    case WM_CTLCOLORBTN: return reinterpret_cast<INT_PTR>(about->grey);
    case WM_SETCURSOR:
        if (about->waiting || reinterpret_cast<HWND>(wParam) == about->link) {
            SetCursor(about->waiting ? LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)) : about->hand);
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        case kAboutLinkId:
            if (HIWORD(wParam) == STN_CLICKED)
                Label1Click(*about);
            return TRUE;
        default: return FALSE;
        }
    case WM_DESTROY:
        for (HGDIOBJ object : {static_cast<HGDIOBJ>(about->font), static_cast<HGDIOBJ>(about->linkFont),
                 static_cast<HGDIOBJ>(about->grey)})
            if (object)
                DeleteObject(object);
        if (about->hand)
            DestroyCursor(about->hand);
        return FALSE;
    default: return FALSE;
    }
}

} // namespace

std::array<std::wstring, 5> AboutTextLines()
{
    return {
        L"Автор  : " + Widen(TARLINA_AUTHOR),
        L"Версия: 2.0",
        L"Дата    : 8 июля 2008 год",
        L"E - mail :  " + Widen(TARLINA_EMAIL),
        L"Сайт    :",
    };
}

void ShowAbout(HINSTANCE instance, HWND owner)
{
    // An empty dialog template: the controls and the size are set in
    // pixels when the window starts.
    struct alignas(DWORD) Template {
        DLGTEMPLATE dialog;
        WORD menu, windowClass, title;
    } blank{};
    blank.dialog.style = kStyle;
    blank.dialog.dwExtendedStyle = kExStyle;
    About about;
    about.instance = instance;
    about.owner = owner;
    DialogBoxIndirectParamW(instance, &blank.dialog, owner, Proc, reinterpret_cast<LPARAM>(&about));
}

} // namespace tarlina
