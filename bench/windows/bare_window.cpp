// SPDX-License-Identifier: MIT
// The floors for start-up: a bare Win32 window of the game's size with a
// menu bar, a list and a button, built like the game and reporting its
// first frame the same way as tarlina_probed.exe, with nothing of the game
// in it. Built with TARLINA_DIB_FLOOR it also has a child window of the
// board's size that shows a DIB section holding the twenty cards of the
// strip, the strip read from its bitmap resource the way the game reads it.
#include "first_frame_probe.h"

#include <windows.h>

#ifdef TARLINA_DIB_FLOOR
#include "bitmap_resource.h"
#include "board.h"
#include "resource_ids.h"

#include <cstring>
#endif

namespace {

#ifdef TARLINA_DIB_FLOOR
HDC memory = nullptr;

// The board's picture: the cards in strip order, row by row.
bool MakeBoard(HINSTANCE instance)
{
    using namespace tarlina;
    const std::vector<Pixel> strip = UnpackBitmap(FindBitmap(instance, IDB_STRIP), kStripWidth, kStripHeight);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kBoardWidth;
    info.bmiHeader.biHeight = -kBoardHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib || !bits)
        return false;
    auto* board = static_cast<Pixel*>(bits);
    std::memset(board, 0xF0, sizeof(Pixel) * kBoardWidth * kBoardHeight);
    for (int card = 0; card < kCellCount; ++card) {
        const int x = kCellPitch * (card % kColumns), y = kCellPitch * (card / kColumns);
        for (int row = 0; row < kCardSize; ++row)
            std::memcpy(board + (y + row) * kBoardWidth + x, strip.data() + row * kStripWidth + card * kCardSize,
                sizeof(Pixel) * kCardSize);
    }
    memory = CreateCompatibleDC(nullptr);
    SelectObject(memory, dib);
    return true;
}

LRESULT CALLBACK BoardProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        BitBlt(dc, 0, 0, tarlina::kBoardWidth, tarlina::kBoardHeight, memory, 0, 0, SRCCOPY);
        EndPaint(hwnd, &ps);
        tarlina::ReportFirstFrame();
        return 0;
    }
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
#endif

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
#ifndef TARLINA_DIB_FLOOR
        tarlina::ReportFirstFrame();
#endif
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    tarlina::ReportStep("entry");
#ifdef TARLINA_DIB_FLOOR
    if (!MakeBoard(instance))
        return 1;
    tarlina::ReportStep("constructed");
#endif
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"BareWindow";
    RegisterClassExW(&wc);
    HMENU bar = CreateMenu(), menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, L"Выход");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), L"Меню");
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT outer{0, 0, 628, 336};
    AdjustWindowRectEx(&outer, style, TRUE, 0);
    HWND hwnd = CreateWindowExW(0, L"BareWindow", L"Bare", style, CW_USEDEFAULT, CW_USEDEFAULT,
        outer.right - outer.left, outer.bottom - outer.top, nullptr, bar, instance, nullptr);
#ifdef TARLINA_DIB_FLOOR
    WNDCLASSEXW board{};
    board.cbSize = sizeof board;
    board.lpfnWndProc = BoardProc;
    board.hInstance = instance;
    board.hCursor = wc.hCursor;
    board.lpszClassName = L"DibBoard";
    RegisterClassExW(&board);
    CreateWindowExW(0, L"DibBoard", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, tarlina::kBoardWidth,
        tarlina::kBoardHeight, hwnd, nullptr, instance, nullptr);
#endif
    CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 412,
        24, 213, 264, hwnd, nullptr, instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"Дальше", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 416, 296, 89, 33, hwnd, nullptr,
        instance, nullptr);
    tarlina::ReportStep("created");
    ShowWindow(hwnd, show);
    tarlina::ReportMapped();
    UpdateWindow(hwnd);
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
