// SPDX-License-Identifier: MIT
// pPole, the board surface: a child window that keeps its 403 x 324
// picture in a DIB section, 32 bits per pixel in the engine's own layout,
// so the engine writes straight into what the window shows. On scaled
// screens each picture pixel becomes a whole block of screen pixels, and
// the focus frame and the match outline are painted over the picture in
// whole screen pixels.
//
// It is a tab stop. Its presses, releases and focus moves go to whoever
// set the callbacks (the main window, which hands them to the game); its
// keys reach the game before the window sees them. Its window text is the
// framed cell's name (row, column and the four half-symbols where they
// now lie); every change of it is announced with EVENT_OBJECT_NAMECHANGE.
// For screen readers it is a table of twenty cells (board_accessible.h):
// the focus moving from cell to cell raises EVENT_OBJECT_FOCUS for the
// cell, a cell whose card comes or turns EVENT_OBJECT_NAMECHANGE.
#pragma once

#include "board_accessible.h"
#include "window_proc.h"

#include "board.h"
#include "pixels.h"

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tarlina {

class BoardWindow final : private BoardAccessSource {
public:
    static constexpr const wchar_t* kClassName = L"pPole";
    static bool Register(HINSTANCE instance);

    BoardWindow() = default;
    ~BoardWindow();
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    // `board` is read for the framed cell's name.
    HWND create(HWND parent, int id, const Board& board);
    HWND hwnd() const { return hwnd_; }

    PixelView pixels();
    void clear();
    void changed(int x, int y, int w, int h);

    // Whole screen pixels per picture pixel, and where the window lies.
    void place(int x, int y, int scale);

    // The marks over the picture.
    void showFocusFrame(Cell cell, bool shown);
    void showOutline(const std::vector<Cell>& cells);

    // A button pressed or released over the window (releases also outside
    // it while the button is held): the button and the position in picture
    // pixels, fractional on a scaled screen, with the message's time.
    std::function<void(int button, double x, double y, double timeMs)> onPress;
    std::function<void(int button, double x, double y, double timeMs)> onRelease;
    // The releases will not come (the capture went elsewhere).
    std::function<void()> onCancel;
    // The keyboard focus came (true) or went (false).
    std::function<void(bool)> onFocus;
    // Whether the focused cell tells the help key now (Game::helpHintDue).
    std::function<bool()> hintDue;
    // Called after every paint.
    std::function<void()> onPainted;

private:
    template <typename Owner> friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void pointer(bool down, int button, LPARAM lParam);
    void invalidateCell(Cell cell);
    void updateName();
    void focusCellEvent();
    LRESULT accessibleObject(WPARAM wParam, LPARAM lParam);

    // BoardAccessSource.
    HWND accessibleWindow() const override { return hwnd_; }
    std::wstring cellName(int cell) const override;
    std::wstring boardDescription() const override;
    std::wstring cellDescription(int cell) const override;
    int focusedCell() const override;
    RECT cellRect(int cell) const override;

    HWND hwnd_ = nullptr;
    HBITMAP dib_ = nullptr;
    HDC memory_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    Pixel* bits_ = nullptr;
    Pixel background_ = 0xFFF0F0F0u;
    int scale_ = 1;
    const Board* board_ = nullptr;
    Cell frameCell_{0, 0};
    bool frameShown_ = false;
    std::vector<Cell> outlined_;
    unsigned held_ = 0; // the buttons pressed over the window and not yet released
    std::wstring name_;
    bool focused_ = false; // the board has the keyboard focus
    std::array<std::wstring, kCellCount> cellNames_; // as last announced
    BoardAccessible* accessible_ = nullptr; // made on a reader's first request
};

} // namespace tarlina
