// SPDX-License-Identifier: MIT
#include "first_frame_probe.h"

#include <windows.h>

#include <cstdio>

namespace tarlina {
namespace {

// Writes start-up timings to standard output as plain bytes, unbuffered, so a reader on the other
// end gets each line as it happens. The two one-time reports flush GDI's queued drawing first, so
// that their times include it.
void Write(const char* text, int length)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(length), &written, nullptr);
}

// Milliseconds since the process was created, in the system's file time.
double SinceCreation()
{
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return -1;
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks
        = [](const FILETIME& t) { return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    // File times count in units of 100 nanoseconds, so 25,000 ticks make 2.5 milliseconds.
    return static_cast<double>(static_cast<long long>(ticks(now) - ticks(created))) / 1e4;
}

} // namespace

void ReportStep(const char* name)
{
    char line[96];
    const int length = std::snprintf(line, sizeof line, "step %s %.2f\n", name, SinceCreation());
    // snprintf returns the length the whole line would need, so a line that was cut short is
    // dropped here.
    if (length > 0 && length < static_cast<int>(sizeof line))
        Write(line, length);
}

void ReportMapped()
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    GdiFlush();
    ReportStep("mapped");
    static const char line[] = "mapped\n";
    Write(line, sizeof line - 1);
}

void ReportFirstFrame()
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    GdiFlush();
    ReportStep("first-frame");
    static const char line[] = "first-frame\n";
    Write(line, sizeof line - 1);
    PostQuitMessage(0);
}

} // namespace tarlina
