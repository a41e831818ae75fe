// SPDX-License-Identifier: MIT
// A screen reader's view of the running game, from another process
// through oleacc, printed one fact a line in UTF-8:
//   tarlina-reader table
//     table ROLE COUNT          the board's role and child count
//     table-description TEXT
//     cell K ROLE STATE L T W H NAME    each child 1..20, its screen rectangle
//     focus K                   the focused child (0: none)
//     disconnected HRESULT      (only with "table quit") a call after the
//                               game's main window closed
//   tarlina-reader watch FILE
//     writes, from the moment it prints "ready" into FILE until the game's
//     main window is gone, the events a reader hears:
//     focus K NAME    EVENT_OBJECT_FOCUS on the board's cell K
//     name K NAME     EVENT_OBJECT_NAMECHANGE on the board's cell K
//     announce TEXT   EVENT_OBJECT_LIVEREGIONCHANGED from the game, with the
//                     name the object then has (line breaks as " | ")
#include "text.h"

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

using namespace tarlina;

namespace {

HANDLE out = nullptr;

void Print(const std::string& line)
{
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    FlushFileBuffers(out);
}

VARIANT Child(long id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::string Name(IAccessible* object, long id)
{
    BSTR name = nullptr;
    std::string text = "-";
    if (SUCCEEDED(object->get_accName(Child(id), &name)) && name)
        text = Narrow(name);
    SysFreeString(name);
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;)
        text.replace(at, 1, " | ");
    return text;
}

long Integer(const VARIANT& v)
{
    return v.vt == VT_I4 ? v.lVal : -1;
}

HWND Board()
{
    HWND main = FindWindowW(L"frmForma", nullptr);
    return main ? FindWindowExW(main, nullptr, L"pPole", nullptr) : nullptr;
}

// The interpretation list as a reader names it and its lines.
int List()
{
    HWND main = FindWindowW(L"frmForma", nullptr);
    HWND list = main ? GetDlgItem(main, 202) : nullptr;
    IAccessible* object = nullptr;
    if (!list
        || FAILED(
            AccessibleObjectFromWindow(list, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object)))
        || !object)
        return 1;
    Print("list-name " + Name(object, CHILDID_SELF));
    long count = 0;
    object->get_accChildCount(&count);
    for (long k = 1; k <= count && k <= 100; ++k)
        Print("item " + Name(object, k));
    object->Release();
    return 0;
}

int Table(bool quit)
{
    HWND board = Board();
    if (!board)
        return 1;
    IAccessible* table = nullptr;
    HRESULT hr
        = AccessibleObjectFromWindow(board, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&table));
    if (FAILED(hr) || !table) {
        Print("error AccessibleObjectFromWindow " + std::to_string(hr));
        return 1;
    }
    VARIANT role;
    VariantInit(&role);
    table->get_accRole(Child(CHILDID_SELF), &role);
    long count = -1;
    table->get_accChildCount(&count);
    Print("table " + std::to_string(Integer(role)) + " " + std::to_string(count));
    BSTR description = nullptr;
    if (SUCCEEDED(table->get_accDescription(Child(CHILDID_SELF), &description)) && description)
        Print("table-description " + Narrow(description));
    SysFreeString(description);
    for (long k = 1; k <= count && k <= 100; ++k) {
        VARIANT cellRole, state;
        VariantInit(&cellRole);
        VariantInit(&state);
        table->get_accRole(Child(k), &cellRole);
        table->get_accState(Child(k), &state);
        long l = 0, t = 0, w = 0, h = 0;
        table->accLocation(&l, &t, &w, &h, Child(k));
        char buf[160];
        std::snprintf(
            buf, sizeof buf, "cell %ld %ld %ld %ld %ld %ld %ld ", k, Integer(cellRole), Integer(state), l, t, w, h);
        Print(buf + Name(table, k));
    }
    VARIANT focus;
    VariantInit(&focus);
    table->get_accFocus(&focus);
    Print("focus " + std::to_string(focus.vt == VT_I4 ? focus.lVal : 0));
    BSTR told = nullptr;
    if (focus.vt == VT_I4 && SUCCEEDED(table->get_accDescription(focus, &told)) && told)
        Print("focus-description " + Narrow(told));
    SysFreeString(told);
    if (quit) {
        // The game goes; the table it handed out must say so, not crash.
        PostMessageW(GetAncestor(board, GA_ROOT), WM_CLOSE, 0, 0);
        for (int k = 0; k < 100 && IsWindow(board); ++k)
            Sleep(100);
        long after = 0;
        Print("disconnected " + std::to_string(table->get_accChildCount(&after)));
    }
    table->Release();
    return 0;
}

HWND watched = nullptr;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    if (object != OBJID_CLIENT || !hwnd)
        return;
    const bool onBoard = hwnd == watched;
    if (onBoard && event != EVENT_OBJECT_FOCUS && event != EVENT_OBJECT_NAMECHANGE)
        return;
    if (!onBoard && event != EVENT_OBJECT_LIVEREGIONCHANGED)
        return;
    if (onBoard && child == CHILDID_SELF)
        return;
    IAccessible* object_ = nullptr;
    VARIANT at;
    VariantInit(&at);
    if (FAILED(AccessibleObjectFromEvent(hwnd, object, child, &object_, &at)) || !object_)
        return;
    const std::string name = Name(object_, Integer(at));
    object_->Release();
    if (!onBoard)
        Print("announce " + name);
    else
        Print(std::string(event == EVENT_OBJECT_FOCUS ? "focus " : "name ") + std::to_string(child) + " " + name);
}

int Watch(const wchar_t* file)
{
    out = CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return 2;
    watched = Board();
    if (!watched)
        return 1;
    DWORD pid = 0;
    GetWindowThreadProcessId(watched, &pid);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Heard, pid, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 1;
    Print("ready");
    SetTimer(nullptr, 0, 200, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && !IsWindow(watched))
            break;
        DispatchMessageW(&msg);
    }
    UnhookWinEvent(hook);
    Print("end");
    CloseHandle(out);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    out = GetStdHandle(STD_OUTPUT_HANDLE);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int rc = 2;
    if (argc >= 2 && std::wstring_view(argv[1]) == L"table")
        rc = Table(argc >= 3 && std::wstring_view(argv[2]) == L"quit");
    else if (argc == 2 && std::wstring_view(argv[1]) == L"list")
        rc = List();
    else if (argc == 3 && std::wstring_view(argv[1]) == L"watch")
        rc = Watch(argv[2]);
    CoUninitialize();
    return rc;
}
