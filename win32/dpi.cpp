// SPDX-License-Identifier: MIT
#include "dpi.h"

#include "text.h"

#include <string>

namespace tarlina {
namespace {

// Calls that exist from Windows 10 on; found at run time so the program
// also starts where they are missing.
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// Measures windows and makes fonts for a given scale, preferring the per-window calls of
// user32.dll and falling back to the older system-wide ones. The lookup gives null where a call
// does not exist, so each caller keeps the result in a static and tests it before use.
template <typename Fn> Fn User32(const char* name)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

int WindowDpi(HWND window)
{
    static const auto forWindow = User32<GetDpiForWindowFn>("GetDpiForWindow");
    if (forWindow && window) {
        const UINT dpi = forWindow(window);
        if (dpi > 0)
            return static_cast<int>(dpi);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : kBaseDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kBaseDpi;
}

SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, bool menu, int dpi)
{
    static const auto adjust = User32<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, width, height};
    // The fallback sizes the frame without regard to dpi.
    if (!adjust || !adjust(&rect, style, menu, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

HFONT CreateTableFont(const Font& font, int dpi)
{
    const std::wstring family = Widen(font.family);
    // A negative height asks for the height of the characters without internal leading: 12 pixels
    // at 144 dpi become -18. The caller owns the font and frees it with DeleteObject.
    return CreateFontW(-Scaled(font.pixels, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, font.underline,
        FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
        family.c_str());
}

} // namespace tarlina
