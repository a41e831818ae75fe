// SPDX-License-Identifier: MIT
// Emptying the board, putting cards into the next free cell, the
// end-of-spread test and the start-up layout.
#include "spread_engine.h"

#include "forms.h"

#include <algorithm>

namespace tarlina {

void SpreadEngine::ResetBoard()
{
    ui_.ClearBoard();
    board_ = Board{};
    matches_.clear();
}

void SpreadEngine::DrawCard(int column, int row, int card)
{
    if (card < 0 || card >= kCardCount)
        return;
    // The last column's cards stand one pixel past the board's edge, which
    // cuts them off; only what lands on the board is reported.
    const int x = kCellPitch * column, y = kCellPitch * row;
    CopyPixels(ui_.BoardPixels(), x, y, ui_.StripPixels(), kCardSize * card, 0, kCardSize, kCardSize);
    ui_.BoardPixelsChanged(x, y, std::min(kCardSize, kBoardWidth - x), std::min(kCardSize, kBoardHeight - y));
}

Cell SpreadEngine::PlaceCard(int card)
{
    // The grid has room for twenty cards; a call past that, or with no such
    // card, places nothing.
    if (board_.PlacedCount >= kCellCount || card < 0 || card >= kCardCount)
        return {};
    const Cell cell{board_.PlacedCount % kColumns, board_.PlacedCount / kColumns};
    board_.Layout[cell.column][cell.row] = card + 1;
    DrawCard(cell.column, cell.row, card);
    ++board_.PlacedCount;
    return cell;
}

void SpreadEngine::EndSpreadIfFull()
{
    if (board_.PlacedCount != kCellCount)
        return;
    SetTimerEnabled(false);
    SetNextEnabled(false);
    // The question alone in the list means no symbol was completed.
    if (lines_.size() == 1)
        ListAppend(kNothingText);
}

void SpreadEngine::LayOutDeck()
{
    ResetBoard();
    for (int card = 0; card < kCardCount; ++card) {
        PlaceCard(card);
        EndSpreadIfFull();
    }
}

void SpreadEngine::SetTimerEnabled(bool on)
{
    if (timer_ != on) {
        timer_ = on;
        ui_.SetTimerEnabled(on, on ? kMainWindow.dealIntervalMs : 0);
    }
}

void SpreadEngine::SetNextEnabled(bool on)
{
    if (next_ != on) {
        next_ = on;
        ui_.SetNextEnabled(on);
    }
}

void SpreadEngine::SetNonStopChecked(bool on)
{
    if (nonStop_ != on) {
        nonStop_ = on;
        ui_.SetNonStopChecked(on);
    }
}

void SpreadEngine::ListAppend(std::string_view line)
{
    lines_.emplace_back(line);
    ui_.ListAppend(line);
}

void SpreadEngine::ListClear()
{
    lines_.clear();
    matches_.clear();
    ui_.ListClear();
}

bool SpreadEngine::holdsCard(int column, int row) const
{
    return column >= 0 && column < kColumns && row >= 0 && row < kRows && board_.Layout[column][row] > 0;
}

} // namespace tarlina
