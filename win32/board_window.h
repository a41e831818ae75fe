// SPDX-License-Identifier: MIT
// pPole, the board surface: a child window that keeps its 403 x 324
// picture in a DIB section, 32 bits per pixel in the engine's own layout,
// so the engine writes straight into what the window shows. On scaled
// screens each picture pixel becomes a whole block of screen pixels.
//
// It is also a tab stop: the arrow keys, Home and End move a focus frame
// over the cells and Space and Shift+Space turn the framed card, and the
// window's text is the framed cell's name (row, column and the four
// half-symbols where they now lie), which screen readers read as the
// board's name; every change of it is announced with
// EVENT_OBJECT_NAMECHANGE.
#pragma once

#include "window_proc.h"

#include "board.h"
#include "board_keys.h"
#include "pixels.h"

#include <windows.h>

#include <functional>
#include <string>

namespace tarlina {

class SpreadEngine;

class BoardWindow {
public:
    static constexpr const wchar_t* kClassName = L"pPole";
    static bool Register(HINSTANCE instance);

    BoardWindow() = default;
    ~BoardWindow();
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    HWND create(HWND parent, int id, SpreadEngine& engine);
    HWND hwnd() const { return hwnd_; }

    PixelView pixels();
    Pixel background() const { return background_; }
    void clear();
    void changed(int x, int y, int w, int h);

    // Whole screen pixels per picture pixel, and where the window lies.
    void place(int x, int y, int scale);
    int scale() const { return scale_; }

    const BoardFocus& focus() const { return focus_; }

    // A mouse-button release inside the board, after a press on it: the
    // button and the position in picture pixels.
    std::function<void(int button, double x, double y)> onRelease;
    // Called after every paint.
    std::function<void()> onPainted;

private:
    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void press(int button);
    void release(int button, LPARAM lParam);
    bool key(WPARAM virtualKey);
    void invalidateCell(Cell cell);
    void updateName();

    HWND hwnd_ = nullptr;
    HBITMAP dib_ = nullptr;
    HDC memory_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    Pixel* bits_ = nullptr;
    Pixel background_ = 0xFFF0F0F0u;
    int scale_ = 1;
    SpreadEngine* engine_ = nullptr;
    BoardFocus focus_;
    bool focusCues_ = false; // shown once the keyboard has been used on the board
    unsigned pressed_ = 0; // the buttons pressed on the board and not yet released
    std::wstring name_;
};

} // namespace tarlina
