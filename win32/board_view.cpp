// SPDX-License-Identifier: MIT
#include "board_view.h"

#include "cell_names.h"
#include "forms.h"
#include "marks.h"
#include "spread_engine.h"
#include "text.h"

#include <windowsx.h>

namespace tarlina {
namespace {

// Shows a picture that callers write straight into a bitmap. After create(), a caller draws
// through pixels() and then calls changed(), which marks that area for paint() to copy to the
// window, enlarged by scale_. The match outline and the focus frame are drawn over the copy and
// never enter the bitmap. Mouse and focus messages leave through the callbacks, with positions
// turned back into picture pixels. Each change of the board or the frame also passes through
// updateName(), which tells screen readers what now reads differently.
Pixel ControlFace()
{
    const COLORREF c = GetSysColor(COLOR_BTNFACE); // 0x00BBGGRR
    // Red and blue trade places and alpha is full: red 0x10, green 0x20, blue 0x30 become
    // 0xFF102030.
    return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

void PaintRings(HDC dc, const std::vector<Ring>& rings)
{
    for (const Ring& ring : rings) {
        HBRUSH brush = CreateSolidBrush(RGB(ring.colour.red, ring.colour.green, ring.colour.blue));
        for (const Rect& band : RingBands(ring)) {
            // FillRect leaves out the right and bottom edges, so x + width gives exactly width
            // pixels.
            const RECT r{band.x, band.y, band.x + band.width, band.y + band.height};
            FillRect(dc, &r, brush);
        }
        DeleteObject(brush);
    }
}

} // namespace

// Must succeed before create(), which names this class. A second registration in the same process
// fails and returns false.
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
    if (accessible_) {
        // Readers may still hold references after our Release, so the object is cut off from this
        // window first.
        accessible_->disconnect();
        accessible_->Release();
    }
    if (memory_) {
        // GDI does not delete a bitmap while it is selected into a DC, so the old one goes back in
        // before dib_ is deleted.
        SelectObject(memory_, oldBitmap_);
        DeleteDC(memory_);
    }
    if (dib_)
        DeleteObject(dib_);
}

// Keeps a pointer to `board`, which must outlive this window's use of it. Returns null when the
// bitmap or the window cannot be made.
HWND BoardWindow::create(HWND parent, int id, const Board& board)
{
    board_ = &board;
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
    FillPixels(pixels(), background_);

    hwnd_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, kBoardWidth, kBoardHeight,
        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
    // The starting names are stored without an event, so updateName() announces only what changes
    // from here on.
    for (int cell = 0; cell < kCellCount; ++cell)
        cellNames_[static_cast<std::size_t>(cell)] = cellName(cell);
    return hwnd_;
}

PixelView BoardWindow::pixels()
{
    GdiFlush(); // nothing of GDI's may still be on its way into the bits
    // Rows of 32-bit pixels need no padding, so the stride equals the width. Before create() the
    // view is empty, 0 x 0.
    return {bits_, bits_ ? kBoardWidth : 0, bits_ ? kBoardHeight : 0, kBoardWidth};
}

// Update the board before calling this: updateName() reads the cells' names from it at once.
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
        // Picture pixels to window pixels: at scale 2, x 10, y 20, w 30, h 40 give the rectangle
        // 20, 40, 80, 120.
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

void BoardWindow::showFocusFrame(Cell cell, bool shown)
{
    invalidateCell(frameCell_);
    // The old cell is invalidated before frameCell_ is overwritten, or its frame would stay on the
    // screen.
    const bool moved = cell.column != frameCell_.column || cell.row != frameCell_.row;
    frameCell_ = cell;
    frameShown_ = shown;
    invalidateCell(frameCell_);
    updateName();
    if (moved && focused_)
        focusCellEvent();
}

void BoardWindow::showOutline(const std::vector<Cell>& cells)
{
    // Both the old and the new cells need repainting: the first to lose their rings, the second to
    // gain them.
    for (Cell cell : outlined_)
        invalidateCell(cell);
    outlined_ = cells;
    for (Cell cell : outlined_)
        invalidateCell(cell);
}

LRESULT BoardWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return 1; // the picture covers the window
    case WM_PAINT: paint(); return 0;
    // The arrows and Space reach the game before the dialog keys do; what
    // the game leaves alone needs nothing of the board.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Set before the calls below, because focusedCell() answers -1 while it is false. onFocus
        // runs first, so a frame it moves is the one announced.
        focused_ = message == WM_SETFOCUS;
        if (onFocus)
            onFocus(focused_);
        // The window's own focus event has gone out: now the cell's.
        if (focused_)
            focusCellEvent();
        return 0;
    case WM_GETOBJECT: return accessibleObject(wParam, lParam);
    case WM_DESTROY:
        // Readers may hold the table longer than the window lives.
        if (accessible_) {
            accessible_->disconnect();
            accessible_->Release();
            // The destructor releases too; null keeps the reference from being dropped twice.
            accessible_ = nullptr;
        }
        break;
    case WM_LBUTTONDOWN: pointer(true, kLeftButton, lParam); return 0;
    case WM_RBUTTONDOWN: pointer(true, kRightButton, lParam); return 0;
    case WM_MBUTTONDOWN: pointer(true, kMiddleButton, lParam); return 0;
    case WM_LBUTTONUP: pointer(false, kLeftButton, lParam); return 0;
    case WM_RBUTTONUP: pointer(false, kRightButton, lParam); return 0;
    case WM_MBUTTONUP: pointer(false, kMiddleButton, lParam); return 0;
    case WM_CAPTURECHANGED:
        // pointer() clears held_ before its own ReleaseCapture, so that release does not count as
        // a cancel; only capture lost with a button still down does.
        if (reinterpret_cast<HWND>(lParam) != hwnd_ && held_) {
            held_ = 0; // the releases go elsewhere now
            if (onCancel)
                onCancel();
        }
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
        // BeginPaint clips to the invalid area, so copying the whole picture changes only that
        // part of the window.
        BitBlt(dc, 0, 0, kBoardWidth, kBoardHeight, memory_, 0, 0, SRCCOPY);
    } else {
        // Whole blocks, no smoothing.
        const int old = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(
            dc, 0, 0, kBoardWidth * scale_, kBoardHeight * scale_, memory_, 0, 0, kBoardWidth, kBoardHeight, SRCCOPY);
        SetStretchBltMode(dc, old);
    }
    // Outlines first, so the focus frame lies on top where they meet.
    for (Cell cell : outlined_)
        PaintRings(dc, MatchOutline(cell, scale_));
    if (frameShown_)
        PaintRings(dc, FocusFrame(frameCell_, scale_));
    EndPaint(hwnd_, &ps);
    if (onPainted)
        onPainted();
}

void BoardWindow::pointer(bool down, int button, LPARAM lParam)
{
    const auto bit = static_cast<unsigned>(button);
    // The coordinates are signed: with the mouse captured they can be negative, left of or above
    // the window. At scale 2, 405 becomes 202.5.
    const double x = static_cast<double>(GET_X_LPARAM(lParam)) / scale_;
    const double y = static_cast<double>(GET_Y_LPARAM(lParam)) / scale_;
    const auto time = static_cast<double>(GetMessageTime());
    if (down) {
        // Taking the focus sends WM_SETFOCUS at once, so onFocus comes before onPress.
        SetFocus(hwnd_);
        held_ |= bit;
        // Keep the release coming here wherever the pointer goes meanwhile.
        SetCapture(hwnd_);
        if (onPress)
            onPress(button, x, y, time);
        return;
    }
    held_ &= ~bit;
    // With two buttons down the capture stays until the last one is released.
    if (!held_ && GetCapture() == hwnd_)
        ReleaseCapture();
    if (onRelease)
        onRelease(button, x, y, time);
}

void BoardWindow::invalidateCell(Cell cell)
{
    // A negative column or row stands for no cell and is ignored.
    if (!hwnd_ || cell.column < 0 || cell.row < 0)
        return;
    const RECT area{kCellPitch * cell.column * scale_, kCellPitch * cell.row * scale_,
        (kCellPitch * cell.column + kCardSize) * scale_, (kCellPitch * cell.row + kCardSize) * scale_};
    InvalidateRect(hwnd_, &area, FALSE);
}

void BoardWindow::updateName()
{
    if (!hwnd_ || !board_)
        return;
    for (int cell = 0; cell < kCellCount; ++cell) {
        std::wstring now = cellName(cell);
        std::wstring& was = cellNames_[static_cast<std::size_t>(cell)];
        if (now != was) {
            was = std::move(now);
            // Child ids start at 1, since 0 is CHILDID_SELF, the board itself: cell 0 is announced
            // as child 1.
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, cell + 1);
        }
    }
    std::wstring name = Widen(CellName(*board_, frameCell_));
    if (name == name_)
        return;
    name_ = std::move(name);
    // The text is set before the event, so a reader that asks on hearing it gets the new name.
    SetWindowTextW(hwnd_, name_.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

void BoardWindow::focusCellEvent()
{
    if (const int cell = focusedCell(); cell >= 0)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, cell + 1);
}

LRESULT BoardWindow::accessibleObject(WPARAM wParam, LPARAM lParam)
{
    // OBJID_CLIENT is negative; the cast to 32 bits makes the comparison hold however lParam was
    // widened.
    if (static_cast<long>(lParam) != OBJID_CLIENT || !hwnd_)
        return DefWindowProcW(hwnd_, WM_GETOBJECT, wParam, lParam);
    const auto lresult = Accessibility().lresultFromObject;
    if (!lresult)
        return DefWindowProcW(hwnd_, WM_GETOBJECT, wParam, lParam);
    // One object serves later requests too; our own reference lasts until WM_DESTROY or the
    // destructor.
    if (!accessible_)
        accessible_ = new BoardAccessible(*this);
    return lresult(__uuidof(IAccessible), wParam, accessible_);
}

std::wstring BoardWindow::cellName(int cell) const
{
    if (!board_ || cell < 0 || cell >= kCellCount)
        return {};
    // Cells count along the rows: cell kColumns is column 0 of row 1. focusedCell() does the
    // reverse.
    return Widen(CellName(*board_, {cell % kColumns, cell / kColumns}));
}

std::wstring BoardWindow::boardDescription() const
{
    return Widen(kHelp.boardDescription);
}

std::wstring BoardWindow::cellDescription(int cell) const
{
    // The test for negatives matters because focusedCell() returns -1 for none, which would
    // otherwise match a cell of -1.
    if (cell < 0 || cell != focusedCell() || !hintDue || !hintDue())
        return {};
    return Widen(kHelp.hint);
}

// Goes by the keyboard focus and the frame's place, not by whether the frame is shown.
int BoardWindow::focusedCell() const
{
    if (!focused_ || frameCell_.column < 0 || frameCell_.row < 0)
        return -1;
    return frameCell_.row * kColumns + frameCell_.column;
}

RECT BoardWindow::cellRect(int cell) const
{
    // Client coordinates in scaled pixels, not screen ones; the cell number is not checked here.
    const int x = kCellPitch * (cell % kColumns) * scale_, y = kCellPitch * (cell / kColumns) * scale_;
    return {x, y, x + kCardSize * scale_, y + kCardSize * scale_};
}

} // namespace tarlina
