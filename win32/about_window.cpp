// SPDX-License-Identifier: MIT
#include "about_window.h"

#include "bitmap_resource.h"
#include "dpi.h"
#include "forms.h"
#include "link_control.h"
#include "resource_ids.h"
#include "spoken_forms.h"
#include "spoken_window.h"
#include "text.h"

#include <oleacc.h>

#include <string>

namespace tarlina {
namespace {

// Used both for the dialog template in ShowAbout and for OuterSize in Init, so the frame that is
// measured is the frame the window gets. A style changed in only one of the two places could leave
// the client area the wrong size.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

COLORREF Colorref(const Colour& c)
{
    return RGB(c.red, c.green, c.blue);
}

// State of one open window. It sits on ShowAbout's stack for the whole modal loop, and Proc
// reaches it through DWLP_USER. The fonts, the brush and the cursor are null until Init creates
// them and are released on WM_DESTROY.
struct About {
    HINSTANCE instance = nullptr;
    HWND owner = nullptr;
    HWND link = nullptr;
    std::function<void()> openSite;
    HFONT font = nullptr;
    HFONT linkFont = nullptr;
    HBRUSH background = nullptr;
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
        // SetCursor alone lasts only until the next WM_SETCURSOR; the flag makes Proc put the
        // hourglass back if messages are handled while the object lives.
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

// An empty openSite is skipped, because calling an empty std::function throws.
void Label1Click(About& about)
{
    WaitPointer wait(about);
    if (about.openSite)
        about.openSite(); // a failure leaves no trace
}

// Runs once, from WM_INITDIALOG. The DPI comes first because every later size is scaled by it, and
// the fonts come before the controls, whose sizes are measured with them. Tab order follows
// creation order: OK, then the link.
void Init(HWND dialog, About& about)
{
    const AboutForm& form = kAboutWindow;
    about.dpi = WindowDpi(dialog);
    const int dpi = about.dpi;
    auto at = [dpi](int v) { return Scaled(v, dpi); };
    const std::wstring title = Widen(form.title);
    SetWindowTextW(dialog, title.c_str());
    about.font = CreateTableFont(form.font, dpi);
    about.linkFont = CreateTableFont(form.linkFont, dpi);
    about.background = CreateSolidBrush(Colorref(form.background));
    // Loaded without LR_SHARED, so this window owns the cursor and has to destroy it.
    about.hand = static_cast<HCURSOR>(
        LoadImageW(about.instance, MAKEINTRESOURCEW(IDC_HAND_POINTER), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    about.picture = FindBitmap(about.instance, IDB_ABOUT);

    // The dialog and its lines named as said: no colons, the e-mail
    // address and the site in words. The lines are static controls, which
    // a screen reader reads as the dialog's text when it opens.
    MakeWindowSpoken(dialog, {Widen(SpokenText(form.title)), L"", ROLE_SYSTEM_DIALOG});
    // The fallback is a by-value copy that a successful measurement overwrites, so it comes back
    // unchanged when there is no device context. The font is selected explicitly because
    // WM_SETFONT does not affect what GetDC returns.
    auto sizedToText = [](HWND control, HFONT font, const std::wstring& text, SIZE fallback) {
        if (HDC dc = GetDC(control)) {
            HGDIOBJ old = SelectObject(dc, font);
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &fallback);
            SelectObject(dc, old);
            ReleaseDC(control, dc);
        }
        return fallback;
    };
    for (int k = 0; k < kAboutLineCount; ++k) {
        const std::wstring line = Widen(AboutLine(k));
        // Created with no size, then fitted to its measured text. SS_NOPREFIX shows an ampersand
        // as written, and the no-wrap style keeps the line single, as it was measured.
        HWND control
            = CreateWindowExW(0, L"STATIC", line.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0,
                0, 0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAboutLineId + k)), about.instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(about.font), FALSE);
        const SIZE text = sizedToText(control, about.font, line, {0, 0});
        SetWindowPos(
            control, nullptr, at(form.textX), at(form.textRows[k]), text.cx, text.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        MakeWindowSpoken(control, {Widen(SpokenAboutLine(k)), L"", ROLE_SYSTEM_STATICTEXT});
    }

    const std::wstring okCaption = Widen(form.okCaption);
    // With the id IDOK and the default-button style, Enter reaches the same WM_COMMAND branch as a
    // click.
    HWND ok = CreateWindowExW(0, L"BUTTON", okCaption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        at(form.ok.x), at(form.ok.y), at(form.ok.width), at(form.ok.height), dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), about.instance, nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(about.font), FALSE);
    // Each control says its role itself: Wine's standard objects give
    // every control the client area's.
    MakeWindowSpoken(ok, {Widen(SpokenText(form.okCaption)), L"", ROLE_SYSTEM_PUSHBUTTON});

    const std::wstring caption = Widen(SiteCaption());
    // The class has to be registered before a window of it can be created.
    RegisterLinkControl(about.instance);
    about.link = CreateWindowExW(0, kLinkClassName, caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
        dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAboutLinkId)), about.instance, nullptr);
    SendMessageW(about.link, WM_SETFONT, reinterpret_cast<WPARAM>(about.linkFont), FALSE);
    SetLinkLook(about.link, Colorref(form.linkColour), Colorref(form.background), about.hand);
    MakeWindowSpoken(about.link, {Widen(SpokenSite()), L"", ROLE_SYSTEM_LINK});
    const SIZE text = sizedToText(about.link, about.linkFont, caption, {at(form.link.width), at(form.link.height)});
    SetWindowPos(
        about.link, nullptr, at(form.link.x), at(form.link.y), text.cx, text.cy, SWP_NOZORDER | SWP_NOACTIVATE);

    // The client area's size, centred on the screen the owner is on.
    const SIZE outer = OuterSize(at(form.clientWidth), at(form.clientHeight), kStyle, kExStyle, false, dpi);
    // GetMonitorInfoW fails unless cbSize is filled in first.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(about.owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // Adding work.left keeps the centring right on a second screen: with a work area from 1920 to
    // 3840 and a window 400 wide, the left edge is 1920 + (1920 - 400) / 2 = 2680.
    SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - outer.cx) / 2,
        work.top + (work.bottom - work.top - outer.cy) / 2, outer.cx, outer.cy, SWP_NOZORDER);
    SetFocus(ok);
}

// Draws only the picture, the separator and the flag; text and buttons are child windows that
// paint themselves. BeginPaint also validates the window, without which WM_PAINT would keep
// coming.
void Paint(HWND dialog, const About& about)
{
    const AboutForm& form = kAboutWindow;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    const int dpi = about.dpi;
    auto at = [dpi](int v) { return Scaled(v, dpi); };
    DrawBitmap(dc, about.picture, at(form.picture.x), at(form.picture.y), PictureScale(dpi));

    // An engraved separator, then the white, blue and red flag; the ends
    // and corners given are the first and last pixels drawn.
    auto box = [&](int x0, int y0, int x1, int y1, const Colour& colour) {
        // FillRect leaves out the right and bottom edges, hence the + 1, added before scaling. A
        // box over rows 10 to 11 ends at at(12), exactly where one starting at row 12 begins, so
        // rounding opens no gap between stripes.
        const RECT r{at(x0), at(y0), at(x1 + 1), at(y1 + 1)};
        HBRUSH brush = CreateSolidBrush(Colorref(colour));
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    };
    for (const Line& line : form.separator)
        box(line.x1, line.y1, line.x2, line.y2, line.colour);
    for (const Box& stripe : form.flag)
        box(stripe.left, stripe.top, stripe.right, stripe.bottom, stripe.colour);
    EndPaint(dialog, &ps);
}

INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* about = reinterpret_cast<About*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        about = reinterpret_cast<About*>(lParam);
        // Stored before Init runs, because creating and sizing controls sends messages back to
        // this procedure, which needs the pointer.
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        Init(dialog, *about);
        return FALSE; // the focus is set
    }
    // Messages that arrive before WM_INITDIALOG find no state yet and get the default handling.
    if (!about)
        return FALSE;
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(dialog, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, about->background);
        // TRUE only says the message was handled; the value the sender sees, here "background
        // erased", goes through DWLP_MSGRESULT.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 1);
        return TRUE;
    }
    case WM_PAINT: Paint(dialog, *about); return TRUE;
    case WM_CTLCOLORSTATIC: // the text lines, drawn over the window's background
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        SetTextColor(reinterpret_cast<HDC>(wParam), Colorref(kAboutWindow.foreground));
        // The colour messages are an exception: their brush is returned directly. It stays owned
        // by About.
        return reinterpret_cast<INT_PTR>(about->background);
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN: return reinterpret_cast<INT_PTR>(about->background);
    case WM_SETCURSOR:
        if (about->waiting) {
            SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        // Escape and the close box arrive as IDCANCEL, though no control has that id.
        case IDCANCEL: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        case kAboutLinkId:
            if (HIWORD(wParam) == BN_CLICKED)
                Label1Click(*about);
            return TRUE;
        default: return FALSE;
        }
    case WM_DESTROY:
        for (HGDIOBJ object : {static_cast<HGDIOBJ>(about->font), static_cast<HGDIOBJ>(about->linkFont),
                 static_cast<HGDIOBJ>(about->background)})
            if (object)
                DeleteObject(object);
        // A cursor is not a GDI object, so it needs its own call instead of DeleteObject.
        if (about->hand)
            DestroyCursor(about->hand);
        return FALSE;
    default: return FALSE;
    }
}

} // namespace

// Returns only once the window is closed, which is why a local About can be handed to Proc by
// address.
void ShowAbout(HINSTANCE instance, HWND owner, std::function<void()> openSite)
{
    // An empty dialog template: the controls and the size are set in
    // pixels when the window starts.
    struct alignas(DWORD) Template {
        DLGTEMPLATE dialog;
        // These words must directly follow DLGTEMPLATE. Zeros mean no menu, the standard dialog
        // class and an empty title; no font data follows, as kStyle lacks DS_SETFONT.
        WORD menu, windowClass, title;
    } blank{};
    blank.dialog.style = kStyle;
    blank.dialog.dwExtendedStyle = kExStyle;
    About about;
    about.instance = instance;
    about.owner = owner;
    about.openSite = std::move(openSite);
    DialogBoxIndirectParamW(instance, &blank.dialog, owner, Proc, reinterpret_cast<LPARAM>(&about));
}

} // namespace tarlina
