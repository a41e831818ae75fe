// SPDX-License-Identifier: MIT
// The game as every edition runs it: it owns a spread's state (the board,
// the list, the timer, "Дальше", the mode's check mark), the keyboard
// focus and the selected meaning, takes the window's input as commands,
// pointer presses and releases, keys and focus moves, and pushes every
// change out through Controls. An edition only builds its windows from the
// tables in forms.h, forwards its events here and shows what it is told.
#pragma once

#include "board_keys.h"
#include "controls.h"
#include "forms.h"
#include "keys.h"
#include "random.h"
#include "spread_engine.h"
#include "zoom.h"

#include <string>
#include <vector>

namespace tarlina {

class Game {
public:
    Game(Controls& controls, RandomSource& random);

    // Start-up, once the window is shown: the whole deck laid out in card
    // order, with no dealing and no matching.
    void Start();

    // A menu item chosen (by click, letter or shortcut), by its id.
    void MenuCommand(ItemId item);
    // The handlers of the spread: a question 0..2, the mode item, a tick of
    // the deal timer and a press of "Дальше". A tick or a press that comes
    // while the timer or the button is off (one already queued when it was
    // stopped) deals nothing.
    void MenuLevelClick(int index);
    void MenuNonStopClick();
    void Timer1Tick();
    void Command1Click();

    // A pointer over the board, in board pixels (fractional on a scaled
    // screen; a position inside pixel p belongs to p). `pointer` tells
    // pointers apart (the mouse, each finger); `button` is a MouseButton.
    // A release turns the card under it only when the same pointer pressed
    // the same button on the board before; a touch released within the
    // long-press time turns clockwise, one held longer counter-clockwise
    // (at once, if the window reports it held through PointerHeld).
    void PointerDown(int pointer, int button, double x, double y, double timeMs = 0);
    void PointerHeld(int pointer, double timeMs);
    void PointerUp(int pointer, int button, double x, double y, double timeMs = 0);
    // The pointer went away without a release (a cancelled touch, a grab
    // lost): its presses turn nothing.
    void PointerCancel(int pointer);

    // A key pressed in the main window with the modifiers held, by the
    // key table's rules (key_table.h). Returns whether the game used it; an
    // unused key is the window's to handle; the zoom keys are the game's
    // only once the window has told it what fits (ZoomFits).
    bool KeyPress(Key key, unsigned modifiers);

    // A screen reader's action on a cell: the board's focus goes there, and
    // with `turn` its card turns as Space turns it.
    void CellAction(Cell cell, bool turn);

    // The window reports every move of the keyboard focus, `byKeyboard`
    // when Tab or Shift+Tab made it.
    void FocusChanged(FocusTarget target, bool byKeyboard);

    // A line of the list selected, or -1 for none: the two cards of a
    // meaning are outlined.
    void ListSelect(int line);

    // The window's zoom, in editions that zoom their window: the largest
    // zoom the screen has room for (LargestZoom), told at start and whenever
    // it changes; a zoom above it steps down to it. Until it is told, the
    // zoom keys are not the game's (a browser zooms its page itself).
    void ZoomFits(int largest);
    // The zoom chosen in an earlier run, once the largest is known: kept
    // within 1..largest; a number outside 1..kMaxZoom changes nothing.
    void ZoomRestored(int zoom);

    // The About window's link: the site opens only when it is a web address.
    void OpenSite();

    // State, for the windows' own needs (accessible names) and for tests.
    const SpreadEngine& engine() const { return engine_; }
    const Board& board() const { return engine_.board(); }
    const std::vector<std::string>& lines() const { return engine_.lines(); }
    bool timerEnabled() const { return engine_.timerEnabled(); }
    bool nextEnabled() const { return engine_.nextEnabled(); }
    bool nonStopChecked() const { return engine_.nonStopChecked(); }
    FocusTarget focus() const { return focus_; }
    Cell focusCell() const { return keys_.cell(); }
    bool focusFrameShown() const { return focus_ == FocusTarget::Board && keyboardInUse_; }
    // The help key's hint (kHelp.hint) belongs to the focused cell from the
    // moment the board gets the focus until the first key on it: heard as
    // the window opens and on each return to the board, not on every arrow.
    bool helpHintDue() const { return focus_ == FocusTarget::Board && hintDue_; }
    int selectedLine() const { return selected_; }
    int zoom() const { return zoom_; }
    int largestZoom() const { return largestZoom_; }
    const std::vector<Cell>& outlined() const { return outlined_; }

private:
    struct Press {
        int pointer = 0;
        int button = 0;
        double x = 0, y = 0;
        double timeMs = 0;
        bool held = false; // a long press that has already turned its card
    };
    // Where the controls stood before an input, to tell what it changed.
    struct Before {
        bool next = false;
        std::size_t lines = 0;
        int placed = 0;
        bool nonStop = true;
    };

    Before before() const;
    // After every input: the focus rule and the words for screen readers.
    void settle(const Before& was, bool stepped);
    // Hands words to the screen reader and keeps them for the repeat key.
    void say(std::string words);
    void showFrame();
    void outline(std::vector<Cell> cells);
    void run(Command command, const MenuItem* item);
    void boardKey(BoardKey key);
    void turnFromKey(BoardKey key);
    void setZoom(int zoom);

    Controls& ui_;
    SpreadEngine engine_;
    BoardFocus keys_;
    FocusTarget focus_ = FocusTarget::Other;
    // The frame shows once the player uses the keyboard on the board: not
    // for a focus the window or the game gives it, nor after a click.
    bool keyboardInUse_ = false;
    bool frameShown_ = false;
    bool hintDue_ = false;
    Cell frameCell_{0, 0};
    int selected_ = -1;
    std::vector<Cell> outlined_;
    std::vector<Press> presses_;
    int zoom_ = 1;
    int largestZoom_ = 0; // 0: the window does not zoom
    std::string lastWords_;
};

} // namespace tarlina
