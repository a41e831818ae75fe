// SPDX-License-Identifier: MIT
#include "link_control.h"

#include <windowsx.h>

#include <string>

namespace tarlina {
namespace {

// Implements the link as a window class whose state is a heap object kept in the window's user
// data, made at WM_NCCREATE and deleted at WM_NCDESTROY. Mouse and keyboard both end in Click(),
// which notifies the parent, and changes of look or focus just invalidate the window so that
// Paint() draws it anew.
struct Link {
    HFONT font = nullptr;
    COLORREF text = RGB(0, 0, 0);
    COLORREF background = RGB(255, 255, 255);
    HCURSOR hand = nullptr;
    bool pressed = false;
};

Link* Of(HWND hwnd)
{
    return reinterpret_cast<Link*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// SendMessageW returns only after the parent has handled the click, and that handler may destroy
// the link, so callers must not touch the Link afterwards.
void Click(HWND hwnd)
{
    SendMessageW(
        GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
}

void Paint(HWND hwnd, const Link& link)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH background = CreateSolidBrush(link.background);
    FillRect(dc, &client, background);
    DeleteObject(background);
    // Text beyond 255 characters is not drawn, as the buffer also holds the closing null.
    wchar_t text[256];
    const int length = GetWindowTextW(hwnd, text, 256);
    HGDIOBJ old = link.font ? SelectObject(dc, link.font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, link.text);
    TextOutW(dc, 0, 0, text, length);
    if (old)
        SelectObject(dc, old);
    if (GetFocus() == hwnd)
        DrawFocusRect(dc, &client);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Link* link = Of(hwnd);
    switch (message) {
    case WM_NCCREATE: SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Link)); break;
    case WM_NCDESTROY:
        delete link;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        break;
    default:
        // Messages can arrive before WM_NCCREATE or after WM_NCDESTROY, when there is no state to
        // work on; they get the default handling.
        if (!link)
            break;
        switch (message) {
        case WM_SETFONT:
            // The font is only borrowed: whoever sent it must keep it alive while the link uses it
            // and delete it afterwards.
            link->font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam))
                InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(link->font);
        // Paint() fills the whole client area itself, so erasing first would only add flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(hwnd, *link); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        // Enter is the link's own while it has the focus, not the default
        // button's.
        case WM_GETDLGCODE:
            // The dialog code asks with the message at hand, or with a null lParam when it wants
            // the general kind of control. Claiming only Enter leaves Tab to move the focus as
            // usual.
            if (lParam && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN
                && reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN)
                return DLGC_WANTMESSAGE;
            return DLGC_BUTTON;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_SPACE) {
                Click(hwnd);
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            SetCapture(hwnd);
            link->pressed = true;
            return 0;
        case WM_LBUTTONUP: {
            // Taken before ReleaseCapture, whose WM_CAPTURECHANGED clears the flag. Thanks to the
            // capture the release arrives even from outside, where sliding off the link cancels
            // the click.
            const bool pressed = link->pressed;
            link->pressed = false;
            if (GetCapture() == hwnd)
                ReleaseCapture();
            RECT client;
            GetClientRect(hwnd, &client);
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (pressed && PtInRect(&client, at))
                Click(hwnd);
            return 0;
        }
        case WM_CAPTURECHANGED: link->pressed = false; return 0;
        case WM_SETCURSOR:
            if (link->hand) {
                SetCursor(link->hand);
                // TRUE ends the cursor handling; passing the message on would let the class's
                // arrow replace the hand.
                return TRUE;
            }
            break;
        default: break;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

bool RegisterLinkControl(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    // A class can be registered only once per module, so a repeated call succeeds here without
    // trying again.
    if (GetClassInfoExW(instance, kLinkClassName, &wc))
        return true;
    wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = kLinkClassName;
    return RegisterClassExW(&wc) != 0;
}

void SetLinkLook(HWND hwnd, COLORREF text, COLORREF background, HCURSOR hand)
{
    if (Link* link = Of(hwnd)) {
        link->text = text;
        link->background = background;
        link->hand = hand;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

} // namespace tarlina
