// SPDX-License-Identifier: MIT
#include "open_url.h"

#include "text.h"

#include <shellapi.h>

#include <string>

namespace tarlina {
namespace {

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    while (length == path.size()) {
        path.resize(path.size() * 2);
        length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    }
    path.resize(length);
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

} // namespace

void OpenURL(HWND owner, std::string_view address)
{
    // The shell's library is large and only this needs it: it is loaded on
    // the first click, not at start-up.
    static HMODULE shell = LoadLibraryW(L"shell32.dll");
    using ShellExecuteFn = decltype(&ShellExecuteW);
    const auto execute = shell
        ? reinterpret_cast<ShellExecuteFn>(reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteW")))
        : nullptr;
    if (!execute)
        return;
    const std::wstring file = Widen(address), folder = ProgramFolder();
    execute(owner, L"open", file.c_str(), L"", folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL);
}

} // namespace tarlina
