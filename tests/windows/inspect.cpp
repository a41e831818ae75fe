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
//   about-frame L T R B   and the whole window, frame and title bar too
//   work L T R B          the primary screen's work area
//   about-ok L T R B, about-link L T R B, about-link-text TEXT
//   focus-id N            the control number of the window with the focus
//   reader-title TEXT     (with "reader") the main window's name as a
//                         screen reader gets it through oleacc, and with
//                         the About window open:
//   reader-about TEXT     its name, and each control's role and name,
//   reader-about-item ROLE TEXT   in the order a reader meets them
//   menu K TEXT, item K J CHECKED TEXT   every menu caption as Windows
//                         holds it ('&' before the letter, the shortcut
//                         after a tab), read inside the game by
//                         tarlina-menu-reader.dll
// It exits with 1 when the game's main window is not there.
//   tarlina-inspect cells C:A x 20
// prints, for a board holding card C turned A degrees in each cell (row by
// row), each cell's accessible name as "cell-name K TEXT".
//   tarlina-inspect message
// prints the message box the game shows with no main window (what its
// command line answers): "message-title TEXT", its text as
// "message-line TEXT" a line each, and "message-ok L T R B".
//   tarlina-inspect spoken LINE..
// prints each listed line as the game says it, "spoken TEXT", and the
// title, the About window's title and lines and the site as said
// ("title-said", "about-title-said", "about-said" a line each, "site-said").
//   tarlina-inspect marks SCALE C R [C R]
// prints the main window's client size and the board's pitch and card at
// zoom 1 ("client W H", "pitch P", "card S"), then the device pixels of
// the focus frame on the first cell and the outline on the others at
// SCALE device pixels per board pixel, each band as "band X Y W H R G B".

//   tarlina-inspect expect C0 .. C19
// prints instead, for a board holding cards C0 .. C19 (row by row, in the
// order they were dealt), the lines a spread must have listed after its
// question, each as "expect TEXT": the meaning of every symbol a card
// shares with its left and upper neighbours, or "Ничего!!!".
#include "cell_names.h"
#include "deck.h"
#include "forms.h"
#include "marks.h"
#include "speech.h"
#include "spoken_forms.h"
#include "spread_engine.h"
#include "text.h"

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

std::string RectText(const RECT& r)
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
    return RectText(r);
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

// A window's name and role as a screen reader gets them, from its OBJID_
// object through oleacc; role -1 where it has none.
std::pair<long, std::string> ReaderView(HWND window, LONG object)
{
    IAccessible* accessible = nullptr;
    std::pair<long, std::string> out{-1, "-"};
    if (FAILED(AccessibleObjectFromWindow(window, object, __uuidof(IAccessible), reinterpret_cast<void**>(&accessible)))
        || !accessible)
        return out;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name)
        out.second = Narrow(name);
    SysFreeString(name);
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4)
        out.first = role.lVal;
    accessible->Release();
    return out;
}

// The main window's name, and the About window's with its controls', as a
// reader meets them.
void PrintReaderView(HWND main, HWND about)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Print("reader-title " + ReaderView(main, OBJID_WINDOW).second);
    if (about) {
        Print("reader-about " + ReaderView(about, OBJID_WINDOW).second);
        for (HWND control = GetWindow(about, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            const auto [role, name] = ReaderView(control, OBJID_CLIENT);
            Print("reader-about-item " + std::to_string(role) + " " + name);
        }
    }
    CoUninitialize();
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

int CellNames(int argc, wchar_t** argv)
{
    if (argc != 2 + kCellCount)
        return 2;
    Board board;
    for (int k = 0; k < kCellCount; ++k) {
        const std::string text = Narrow(argv[2 + k]);
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos)
            return 2;
        const int card = std::atoi(text.substr(0, colon).c_str());
        const int angle = std::atoi(text.substr(colon + 1).c_str());
        if (card < 0 || card >= kCardCount)
            return 2;
        board.Layout[k % kColumns][k / kColumns] = card + 1;
        board.Angles[k % kColumns][k / kColumns] = angle;
        board.Dealt[static_cast<std::size_t>(card)] = true;
    }
    board.PlacedCount = kCellCount;
    for (int k = 0; k < kCellCount; ++k)
        Print("cell-name " + std::to_string(k) + " " + CellName(board, {k % kColumns, k / kColumns}));
    return 0;
}

std::wstring BesideMe(const wchar_t* name)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring out(path, length);
    const std::size_t slash = out.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : out.substr(0, slash + 1)) + name;
}

// Loads the menu reader into the game and prints what it wrote.
void PrintMenus(HWND main)
{
    const std::wstring library = BesideMe(L"tarlina-menu-reader.dll");
    const std::wstring output = library + L".txt";
    DeleteFileW(output.c_str());
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid);
    if (!process)
        return;
    const SIZE_T bytes = (library.size() + 1) * sizeof(wchar_t);
    void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    if (remote && WriteProcessMemory(process, remote, library.c_str(), bytes, nullptr)) {
        if (HANDLE thread = CreateRemoteThread(process, nullptr, 0, load, remote, 0, nullptr)) {
            WaitForSingleObject(thread, 10000);
            CloseHandle(thread);
        }
    }
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    HANDLE file = CreateFileW(output.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    std::string text(65536, '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    DeleteFileW(output.c_str());
    text.resize(read);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty())
        Print(text);
}

// A message box the game shows before any window of its own (what its
// command line answers): its title, its text a line each, its button.
int PrintMessageBox()
{
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        if (GetWindow(w, GW_OWNER) || !IsWindowVisible(w))
            continue;
        Print("message-title " + WindowText(w));
        // A message box's text is its static control 0xFFFF.
        std::string text = WindowText(GetDlgItem(w, 0xFFFF));
        for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1))
            Print("message-line " + text.substr(0, end - (end > 0 && text[end - 1] == '\r' ? 1 : 0)));
        Print("message-line " + text);
        if (HWND ok = GetDlgItem(w, IDOK))
            Print("message-ok " + ClientOnScreen(ok));
        return 0;
    }
    return 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wstring_view(argv[1]) == L"expect")
        return ExpectLines(argc, argv);
    if (argc > 1 && std::wstring_view(argv[1]) == L"cells")
        return CellNames(argc, argv);
    if (argc > 1 && std::wstring_view(argv[1]) == L"message")
        return PrintMessageBox();
    if (argc > 4 && std::wstring_view(argv[1]) == L"marks") {
        const double scale = _wtof(argv[2]);
        Print("client " + std::to_string(kMainWindow.clientWidth) + " " + std::to_string(kMainWindow.clientHeight));
        Print("pitch " + std::to_string(kCellPitch));
        Print("card " + std::to_string(kCardSize));
        for (int k = 3; k + 1 < argc; k += 2) {
            const Cell cell{_wtoi(argv[k]), _wtoi(argv[k + 1])};
            for (const Ring& ring : k == 3 ? FocusFrame(cell, scale) : MatchOutline(cell, scale))
                for (const tarlina::Rect& b : RingBands(ring))
                    Print("band " + std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(b.width)
                        + " " + std::to_string(b.height) + " " + std::to_string(ring.colour.red) + " "
                        + std::to_string(ring.colour.green) + " " + std::to_string(ring.colour.blue));
        }
        return 0;
    }
    if (argc > 1 && std::wstring_view(argv[1]) == L"spoken") {
        // The lines as said, the spread's end with them, the list's name and
        // the board's help hint, as the engine words them.
        std::vector<std::string> listed;
        for (int k = 2; k < argc; ++k) {
            listed.push_back(Narrow(argv[k]));
            Print("spoken " + SpokenLine(listed.back()));
        }
        Print("end " + SpreadEndPhrase(listed));
        Print("list-name " + SpokenListName());
        Print("hint " + std::string(kHelp.hint));
        Print("title-said " + SpokenTitle());
        Print("about-title-said " + SpokenText(kAboutWindow.title));
        for (int k = 0; k < kAboutLineCount; ++k)
            Print("about-said " + SpokenAboutLine(k));
        Print("site-said " + SpokenSite());
        return 0;
    }
    HWND main = FindWindowW(L"frmForma", nullptr);
    if (!main)
        return 1;
    Print("main " + ClientOnScreen(main));
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    Print("work " + RectText(work));
    Print("title " + WindowText(main));
    if (HWND board = FindWindowExW(main, nullptr, L"pPole", nullptr)) {
        Print("board " + ClientOnScreen(board));
        Print("board-name " + WindowText(board));
    }
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &gui) && gui.hwndFocus) {
        Print("focus " + ClassOf(gui.hwndFocus));
        Print("focus-id " + std::to_string(GetDlgCtrlID(gui.hwndFocus)));
    }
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
    if (argc > 1 && std::wstring_view(argv[1]) == L"menus")
        PrintMenus(main);
    // The About window: the dialog the main window owns.
    HWND about = nullptr;
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        if (GetWindow(w, GW_OWNER) != main || !IsWindowVisible(w))
            continue;
        about = w;
        Print("about " + ClientOnScreen(w));
        RECT frame;
        GetWindowRect(w, &frame);
        Print("about-frame " + RectText(frame));
        Print("about-title " + WindowText(w));
        if (HWND ok = GetDlgItem(w, IDOK))
            Print("about-ok " + ClientOnScreen(ok));
        if (HWND link = GetDlgItem(w, 300)) {
            Print("about-link " + ClientOnScreen(link));
            Print("about-link-text " + WindowText(link));
        }
    }
    if (argc > 1 && std::wstring_view(argv[1]) == L"reader")
        PrintReaderView(main, about);
    return 0;
}
