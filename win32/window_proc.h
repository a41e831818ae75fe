// SPDX-License-Identifier: MIT
// Routes a window's messages to the C++ object that made it. The object
// passes itself as CreateWindowExW's last parameter, keeps the window in
// hwnd_ and declares this procedure a friend; its handle() sees every
// message from WM_NCCREATE on but the last, WM_NCDESTROY, after which the
// window is gone for it.
#pragma once

#include <windows.h>

namespace tarlina {

template <typename Owner> LRESULT CALLBACK OwnedWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        owner->hwnd_ = hwnd;
    }
    if (!owner)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        owner->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return owner->handle(message, wParam, lParam);
}

} // namespace tarlina
