// SPDX-License-Identifier: MIT
// The window's zoom as the player last chose it, kept between runs in the
// registry: the DWORD value Zoom under HKEY_CURRENT_USER\Software\Tarlina.
// advapi32, which holds the registry calls, is found at run time, so the
// program names no DLL beyond kernel32, user32, gdi32 and msvcrt.
#pragma once

namespace tarlina {

inline constexpr const wchar_t* kSettingsKey = L"Software\\Tarlina";
inline constexpr const wchar_t* kZoomValue = L"Zoom";

// The stored zoom; 1 when none is stored or the value is no zoom (zoom.h).
int StoredZoom();
void StoreZoom(int zoom);

} // namespace tarlina
