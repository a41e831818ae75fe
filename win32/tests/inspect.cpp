// SPDX-License-Identifier: MIT
// Reads the running game's windows from outside, through the messages and
// calls any Windows program may use on another's windows (menus are out
// of reach that way under Wine, so the tests work them by keyboard), and prints what
// it finds, one fact a line, in UTF-8:
//   main L T R B          the main window's client area on the screen
//   title TEXT
//   board L T R B         the board's client area on the screen
//   board-name TEXT       the board's accessible name: the framed cell
//   focus CLASS           the class of the window with the keyboard focus
//   list N                the interpretation list's line count, then
//   line K TEXT           each line
//   next 0|1              whether "Дальше" is enabled
//   next-rect L T R B     where it is
//   about L T R B         the About window's client area, when it is open
//   about-ok L T R B, about-link L T R B, about-link-text TEXT
// It exits with 1 when the game's main window is not there.
//   tarlina-inspect expect C0 .. C19
// prints instead, for a board holding cards C0 .. C19 (row by row, in the
// order they were dealt), the lines a spread must have listed after its
// question, each as "expect TEXT": the meaning of every symbol a card
// shares with its left and upper neighbours, or "Ничего!!!".
#include "deck.h"
#include "spread_engine.h"
#include "text.h"

#include <windows.h>

#include <cstdio>
#include <string>

using namespace tarlina;

namespace {

void Print(const std::string& line)
{
    const std::string out = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
}

// A message to the game that gives up after a while rather than hang
// with a game that does not answer.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result))
        return -1;
    return static_cast<LRESULT>(result);
}

std::string Rect(const RECT& r)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
    return buf;
}

std::string ClientOnScreen(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return Rect(r);
}

std::string WindowText(HWND window)
{
    wchar_t buf[1024];
    const LRESULT length = Ask(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf));
    return Narrow(std::wstring_view(buf, static_cast<std::size_t>(length > 0 ? length : 0)));
}

std::string ClassOf(HWND window)
{
    wchar_t buf[256];
    const int length = GetClassNameW(window, buf, 256);
    return Narrow(std::wstring_view(buf, static_cast<std::size_t>(length > 0 ? length : 0)));
}

// An account of the matching independent of the engine's own.
int ExpectLines(int argc, wchar_t** argv)
{
    if (argc != 2 + kCardCount)
        return 2;
    int cards[kCardCount];
    for (int k = 0; k < kCardCount; ++k)
        cards[k] = _wtoi(argv[2 + k]);
    auto shared = [](int a, int b) {
        for (int s : CardEdges(a))
            for (int t : CardEdges(b))
                if (s == t)
                    return s;
        return 0;
    };
    int listed = 0;
    for (int k = 0; k < kCardCount; ++k) {
        const int c = k % 5, r = k / 5;
        for (int other : {c > 0 ? k - 1 : -1, r > 0 ? k - 5 : -1}) {
            const int symbol = other >= 0 ? shared(cards[k], cards[other]) : 0;
            if (symbol) {
                Print("expect " + std::string(SymbolText(symbol)));
                ++listed;
            }
        }
    }
    if (!listed)
        Print("expect " + std::string(kNothingText));
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wstring_view(argv[1]) == L"expect")
        return ExpectLines(argc, argv);
    HWND main = FindWindowW(L"frmForma", nullptr);
    if (!main)
        return 1;
    Print("main " + ClientOnScreen(main));
    Print("title " + WindowText(main));
    if (HWND board = FindWindowExW(main, nullptr, L"pPole", nullptr)) {
        Print("board " + ClientOnScreen(board));
        Print("board-name " + WindowText(board));
    }
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &gui) && gui.hwndFocus)
        Print("focus " + ClassOf(gui.hwndFocus));
    if (HWND list = FindWindowExW(main, nullptr, L"LISTBOX", nullptr)) {
        const LRESULT count = Ask(list, LB_GETCOUNT, 0, 0);
        Print("list " + std::to_string(count));
        for (LRESULT k = 0; k < count; ++k) {
            wchar_t buf[512];
            const LRESULT length = Ask(list, LB_GETTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(buf));
            Print("line " + std::to_string(k) + " "
                + Narrow(std::wstring_view(buf, static_cast<std::size_t>(length > 0 ? length : 0))));
        }
    }
    if (HWND next = FindWindowExW(main, nullptr, L"BUTTON", nullptr)) {
        Print("next " + std::to_string(IsWindowEnabled(next) ? 1 : 0));
        Print("next-rect " + ClientOnScreen(next));
    }
    // The About window: the dialog the main window owns.
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        if (GetWindow(w, GW_OWNER) != main || !IsWindowVisible(w))
            continue;
        Print("about " + ClientOnScreen(w));
        Print("about-title " + WindowText(w));
        if (HWND ok = GetDlgItem(w, IDOK))
            Print("about-ok " + ClientOnScreen(ok));
        if (HWND link = GetDlgItem(w, 300)) {
            Print("about-link " + ClientOnScreen(link));
            Print("about-link-text " + WindowText(link));
        }
    }
    return 0;
}
