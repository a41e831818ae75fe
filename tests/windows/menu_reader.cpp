// SPDX-License-Identifier: MIT
// Loaded into the running game by tarlina-inspect, since a menu can only
// be read from inside the process that made it: writes every caption of
// the main window's menu bar, and each item's checked state, to a file
// next to this library (its own path with ".txt" added), one a line:
//   menu K TEXT
//   item K J CHECKED TEXT    CHECKED is 0 or 1; a separator has no text
// and then declines to stay loaded, so each load reads the menus anew.
#include "text.h"

#include <windows.h>

#include <string>

namespace {

HWND OwnMainWindow()
{
    for (HWND w = FindWindowExW(nullptr, nullptr, L"frmForma", nullptr); w;
         w = FindWindowExW(nullptr, w, L"frmForma", nullptr)) {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        if (pid == GetCurrentProcessId())
            return w;
    }
    return nullptr;
}

std::string Caption(HMENU menu, int at)
{
    wchar_t text[256];
    const int length = GetMenuStringW(menu, static_cast<UINT>(at), text, 256, MF_BYPOSITION);
    return tarlina::Narrow(std::wstring_view(text, static_cast<std::size_t>(length > 0 ? length : 0)));
}

void Write(HMODULE self)
{
    wchar_t path[MAX_PATH + 8];
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    if (!length || length >= MAX_PATH)
        return;
    lstrcatW(path, L".txt");
    std::string out;
    HWND main = OwnMainWindow();
    HMENU bar = main ? GetMenu(main) : nullptr;
    const int menus = bar ? GetMenuItemCount(bar) : 0;
    for (int k = 0; k < menus; ++k) {
        out += "menu " + std::to_string(k) + " " + Caption(bar, k) + "\n";
        HMENU popup = GetSubMenu(bar, k);
        const int items = popup ? GetMenuItemCount(popup) : 0;
        for (int j = 0; j < items; ++j) {
            const UINT state = GetMenuState(popup, static_cast<UINT>(j), MF_BYPOSITION);
            out += "item " + std::to_string(k) + " " + std::to_string(j) + " " + ((state & MF_CHECKED) ? "1" : "0")
                + " " + Caption(popup, j) + "\n";
        }
    }
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    CloseHandle(file);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    Write(self);
    return FALSE; // read once: unloaded again at once
}
