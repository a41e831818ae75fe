// SPDX-License-Identifier: MIT
#include "zoom_setting.h"

#include "zoom.h"

#include <windows.h>

namespace tarlina {
namespace {

using RegGetValueFn = LSTATUS(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);
using RegSetKeyValueFn = LSTATUS(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPCVOID, DWORD);

template <typename Fn> Fn Advapi32(const char* name)
{
    static const HMODULE dll = LoadLibraryW(L"advapi32.dll");
    return dll ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(dll, name))) : nullptr;
}

} // namespace

int StoredZoom()
{
    static const auto get = Advapi32<RegGetValueFn>("RegGetValueW");
    DWORD zoom = 0, size = sizeof zoom;
    if (!get
        || get(HKEY_CURRENT_USER, kSettingsKey, kZoomValue, RRF_RT_REG_DWORD, nullptr, &zoom, &size) != ERROR_SUCCESS)
        return 1;
    return zoom >= 1 && zoom <= static_cast<DWORD>(kMaxZoom) ? static_cast<int>(zoom) : 1;
}

void StoreZoom(int zoom)
{
    static const auto set = Advapi32<RegSetKeyValueFn>("RegSetKeyValueW");
    const DWORD value = static_cast<DWORD>(zoom);
    if (set) // a registry that refuses leaves the next run at 1 ×
        set(HKEY_CURRENT_USER, kSettingsKey, kZoomValue, REG_DWORD, &value, sizeof value);
}

} // namespace tarlina
