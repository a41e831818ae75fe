// SPDX-License-Identifier: MIT
#include "board_window.h"

#include "cell_names.h"
#include "spread_engine.h"
#include "text.h"

#include <windowsx.h>

namespace tarlina {
namespace {

// Shows the board from a picture held in memory: callers write into the bitmap through pixels()
// and report the area to changed(), which marks the matching screen area for WM_PAINT to copy at
// the current scale. The focus frame is never part of that picture; it is drawn over each fresh
// copy, so moving it only takes repainting the cells it leaves and enters. Keys go to the focus
// object along with the engine, while mouse releases go out through onRelease. create() has to
// come first, as it makes both the bitmap and the window.
Pixel ControlFace()
{
    const COLORREF c = GetSysColor(COLOR_BTNFACE); // 0x00BBGGRR
    // COLORREF has red in its low byte where a Pixel has blue, so the two swap and the top byte is
    // filled: 0x00332211 becomes 0xFF112233.
    return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

} // namespace

// The class has no CS_DBLCLKS style, so the second press of a quick pair arrives as another
// button-down message and counts like the first.
bool BoardWindow::Register(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = OwnedWindowProc<BoardWindow>;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
}

BoardWindow::~BoardWindow()
{
    if (memory_) {
        // A bitmap cannot be deleted while a DC holds it, so the DC gets its first bitmap back
        // before both are deleted.
        SelectObject(memory_, oldBitmap_);
        DeleteDC(memory_);
    }
    if (dib_)
        DeleteObject(dib_);
}

HWND BoardWindow::create(HWND parent, int id, SpreadEngine& engine)
{
    engine_ = &engine;
    background_ = ControlFace();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kBoardWidth;
    info.bmiHeader.biHeight = -kBoardHeight; // top row first, as the engine counts
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib_ || !bits)
        return nullptr;
    bits_ = static_cast<Pixel*>(bits);
    memory_ = CreateCompatibleDC(nullptr);
    oldBitmap_ = SelectObject(memory_, dib_);
    // Filled before the window exists, so even its first paint finds a whole picture.
    FillPixels(pixels(), background_);

    hwnd_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, kBoardWidth, kBoardHeight,
        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
    return hwnd_;
}

PixelView BoardWindow::pixels()
{
    GdiFlush(); // nothing of GDI's may still be on its way into the bits
    return {bits_, bits_ ? kBoardWidth : 0, bits_ ? kBoardHeight : 0, kBoardWidth};
}

void BoardWindow::clear()
{
    FillPixels(pixels(), background_);
    if (hwnd_)
        InvalidateRect(hwnd_, nullptr, FALSE);
    updateName();
}

void BoardWindow::changed(int x, int y, int w, int h)
{
    if (hwnd_) {
        // At scale 2 a change 5 wide at x 10 covers screen pixels 20 up to, but not including, 30.
        const RECT area{x * scale_, y * scale_, (x + w) * scale_, (y + h) * scale_};
        InvalidateRect(hwnd_, &area, FALSE);
    }
    updateName();
}

void BoardWindow::place(int x, int y, int scale)
{
    scale_ = scale < 1 ? 1 : scale;
    SetWindowPos(hwnd_, nullptr, x, y, kBoardWidth * scale_, kBoardHeight * scale_, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT BoardWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return 1; // the picture covers the window
    case WM_PAINT: paint(); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        // Arriving by Tab shows the frame at once, while a click alone does not turn it on. Once
        // on, it stays on for the life of the object.
        if (GetKeyState(VK_TAB) < 0)
            focusCues_ = true;
        updateName();
        invalidateCell(focus_.cell());
        return 0;
    case WM_KILLFOCUS: invalidateCell(focus_.cell()); return 0;
    case WM_KEYDOWN:
        if (key(wParam))
            return 0;
        break;
    case WM_LBUTTONDOWN: press(kLeftButton); return 0;
    case WM_RBUTTONDOWN: press(kRightButton); return 0;
    case WM_MBUTTONDOWN: press(kMiddleButton); return 0;
    case WM_LBUTTONUP: release(kLeftButton, lParam); return 0;
    case WM_RBUTTONUP: release(kRightButton, lParam); return 0;
    case WM_MBUTTONUP: release(kMiddleButton, lParam); return 0;
    case WM_CAPTURECHANGED:
        // Pressing a second button calls SetCapture again, so a change that names this window
        // itself must leave the held buttons alone.
        if (reinterpret_cast<HWND>(lParam) != hwnd_)
            pressed_ = 0; // the releases go elsewhere now
        return 0;
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void BoardWindow::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (scale_ == 1) {
        BitBlt(dc, 0, 0, kBoardWidth, kBoardHeight, memory_, 0, 0, SRCCOPY);
    } else {
        // Whole blocks, no smoothing.
        const int old = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(
            dc, 0, 0, kBoardWidth * scale_, kBoardHeight * scale_, memory_, 0, 0, kBoardWidth, kBoardHeight, SRCCOPY);
        SetStretchBltMode(dc, old);
    }
    if (focusCues_ && GetFocus() == hwnd_) {
        const Cell cell = focus_.cell();
        RECT frame{kCellPitch * cell.column * scale_, kCellPitch * cell.row * scale_,
            (kCellPitch * cell.column + kCardSize) * scale_, (kCellPitch * cell.row + kCardSize) * scale_};
        // DrawFocusRect inverts pixels, so it relies on the copy above having just restored the
        // picture; BeginPaint clips both to the same area. Each ring is one screen pixel: at scale
        // 2, four rings make a frame two picture pixels thick.
        for (int ring = 0; ring < 2 * scale_; ++ring) {
            DrawFocusRect(dc, &frame);
            InflateRect(&frame, -1, -1);
        }
    }
    EndPaint(hwnd_, &ps);
    if (onPainted)
        onPainted();
}

void BoardWindow::press(int button)
{
    SetFocus(hwnd_);
    pressed_ |= static_cast<unsigned>(button);
    // Keep the release coming here wherever the pointer goes meanwhile.
    SetCapture(hwnd_);
}

void BoardWindow::release(int button, LPARAM lParam)
{
    // Read before ReleaseCapture, which sends WM_CAPTURECHANGED back into handle() and clears
    // every pressed bit. The capture is kept until the last held button is up.
    const bool pressedHere = (pressed_ & static_cast<unsigned>(button)) != 0;
    pressed_ &= ~static_cast<unsigned>(button);
    if (!pressed_ && GetCapture() == hwnd_)
        ReleaseCapture();
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT client;
    GetClientRect(hwnd_, &client);
    // A release outside the board, or without a press on it, turns nothing.
    if (!pressedHere || !PtInRect(&client, at) || !onRelease)
        return;
    // Whole-number division finds the picture pixel under the pointer: at scale 2, screen x 101
    // gives 50.
    onRelease(button, at.x / scale_, at.y / scale_);
}

bool BoardWindow::key(WPARAM virtualKey)
{
    BoardKey pressed;
    switch (virtualKey) {
    case VK_LEFT: pressed = BoardKey::Left; break;
    case VK_RIGHT: pressed = BoardKey::Right; break;
    case VK_UP: pressed = BoardKey::Up; break;
    case VK_DOWN: pressed = BoardKey::Down; break;
    case VK_HOME: pressed = BoardKey::First; break;
    case VK_END: pressed = BoardKey::Last; break;
    case VK_SPACE:
        pressed = GetKeyState(VK_SHIFT) < 0 ? BoardKey::TurnCounterClockwise : BoardKey::TurnClockwise;
        break;
    default: return false;
    }
    const Cell before = focus_.cell();
    // Remembered because the first key may leave the frame where it was, as Space does, and the
    // frame must still be painted then.
    const bool cuesWereShown = focusCues_;
    focusCues_ = true;
    if (!engine_)
        return true;
    focus_.press(*engine_, pressed);
    if (!(before == focus_.cell()) || !cuesWereShown) {
        invalidateCell(before);
        invalidateCell(focus_.cell());
    }
    updateName();
    return true;
}

void BoardWindow::invalidateCell(Cell cell)
{
    if (!hwnd_)
        return;
    const RECT area{kCellPitch * cell.column * scale_, kCellPitch * cell.row * scale_,
        (kCellPitch * cell.column + kCardSize) * scale_, (kCellPitch * cell.row + kCardSize) * scale_};
    InvalidateRect(hwnd_, &area, FALSE);
}

// Runs after anything that may alter the framed cell or its card. Comparing with the last name
// keeps repeated calls from announcing the same text again, and the window text is set before the
// event so that a listener reads the new name.
void BoardWindow::updateName()
{
    if (!hwnd_ || !engine_)
        return;
    std::wstring name = Widen(CellName(engine_->board(), focus_.cell()));
    if (name == name_)
        return;
    name_ = std::move(name);
    SetWindowTextW(hwnd_, name_.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace tarlina
