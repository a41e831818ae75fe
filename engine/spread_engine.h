// SPDX-License-Identifier: MIT
// The spread engine: the board state and everything that places, draws,
// turns, deals and matches cards on it.
#pragma once

#include "board.h"
#include "controls.h"
#include "random.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarlina {

// Mouse buttons as the board's release handler receives them.
// Pointer buttons as the board receives them; a finger on a touch screen
// is a button of its own.
enum MouseButton : int { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 4, kTouch = 8 };

inline constexpr std::string_view kNothingText = "Ничего!!!";

// A meaning the matching listed: the list line it stands on, the symbol, and
// the two cells whose cards completed it (the card just placed and its left
// or upper neighbour).
struct ListedMatch {
    int line = -1;
    int symbol = 0;
    Cell placed;
    Cell neighbour;
};

class SpreadEngine {
public:
    SpreadEngine(Controls& controls, RandomSource& random)
        : ui_(controls)
        , random_(random)
    {
    }

    const Board& board() const { return board_; }

    // The spread's controls as the engine has set them: the list's lines,
    // the deal timer, the Next button and the mode's check mark.
    const std::vector<std::string>& lines() const { return lines_; }
    bool timerEnabled() const { return timer_; }
    bool nextEnabled() const { return next_; }
    bool nonStopChecked() const { return nonStop_; }
    void SetTimerEnabled(bool on);
    void SetNextEnabled(bool on);
    void SetNonStopChecked(bool on);
    void ListAppend(std::string_view line);
    void ListClear();

    // The meanings listed in this spread, in list order; a new spread
    // (ResetBoard) starts the record afresh.
    const std::vector<ListedMatch>& matches() const { return matches_; }
    // The match that stands on list line `line`; none for the question,
    // "Ничего!!!" or a line past the end.
    std::optional<ListedMatch> MatchOnLine(int line) const;

    // Placement (placement.cpp).
    void ResetBoard();
    void DrawCard(int column, int row, int card);
    Cell PlaceCard(int card);
    void EndSpreadIfFull();
    // Start-up: the board emptied and the whole deck placed in card order,
    // unturned, with no dealing and no matching.
    void LayOutDeck();

    // Turning (turning.cpp).
    void RotateCard(int column, int row, int card, int delta);
    void TurnCardByMouse(int button, double x, double y);

    // Dealing and matching (dealing.cpp).
    void DealNextCard();
    void CheckNeighbours(int column, int row);
    void ShowMeaning(int symbol);

private:
    bool holdsCard(int column, int row) const;
    void drawTurned(int column, int row, int card, int angle);
    void listMatch(int symbol, Cell placed, Cell neighbour);

    Controls& ui_;
    RandomSource& random_;
    Board board_;
    std::vector<ListedMatch> matches_;
    std::vector<std::string> lines_;
    bool timer_ = false; // Timer1 and Command1 are disabled at start
    bool next_ = false;
    bool nonStop_ = true; // MenuNonStop carries its mark at start
};

} // namespace tarlina
