// SPDX-License-Identifier: MIT
// The tests' stand-in for a browser, registered in the Wine prefix for
// the schemes a link might open:   tarlina-stand-in-browser FILE ADDRESS...
// appends the addresses to FILE, one line. A windowed program with no
// window, so that starting it neither opens a console nor keeps the shell
// waiting.
#include "text.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 2)
        return 2;
    std::string line;
    for (int k = 2; k < argc; ++k)
        line += (k > 2 ? " " : "") + tarlina::Narrow(argv[k]);
    line += "\n";
    HANDLE file = CreateFileW(argv[1], FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
    LocalFree(argv);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
