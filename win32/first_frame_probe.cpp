// SPDX-License-Identifier: MIT
#include "first_frame_probe.h"

#include <windows.h>

namespace tarlina {

void ReportFirstFrame()
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    GdiFlush();
    static const char line[] = "first-frame\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, sizeof line - 1, &written, nullptr);
    PostQuitMessage(0);
}

} // namespace tarlina
