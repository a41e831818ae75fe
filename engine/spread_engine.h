// The spread engine: the board state and everything that places, draws,
// turns, deals and matches cards on it.
#pragma once

#include "board.h"
#include "controls.h"
#include "random.h"

namespace tarlina {

// Mouse buttons as the board's release handler receives them.
enum MouseButton : int { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

inline constexpr std::string_view kNothingText = "Ничего!!!";

class SpreadEngine {
public:
    SpreadEngine(Controls& controls, RandomSource& random)
        : ui_(controls)
        , random_(random)
    {
    }

    const Board& board() const { return board_; }

    // Placement (placement.cpp).
    void ResetBoard();
    void DrawCard(int column, int row, int card);
    Cell PlaceCard(int card);
    void EndSpreadIfFull();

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

    Controls& ui_;
    RandomSource& random_;
    Board board_;
};

} // namespace tarlina
