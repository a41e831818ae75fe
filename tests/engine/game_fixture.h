// SPDX-License-Identifier: MIT
// The game on memory controls with the real card strip and a scripted
// random source, as every edition runs it.
#pragma once

#include "embedded_strip.h"
#include "game.h"
#include "memory_controls.h"
#include "scripted_random.h"

namespace tarlina::test {

// The id of the first item that carries a command; of the item asking
// question 0..2.
inline ItemId ItemWith(Command command)
{
    const MenuItem* item = ItemFor(command);
    return item ? IdOf(*item) : kNoItem;
}
inline ItemId QuestionItem(int question)
{
    for (const Menu& menu : Menus())
        for (const MenuItem& item : menu.items)
            if (item.command == Command::Ask && item.question == question)
                return IdOf(item);
    return kNoItem;
}

struct GameFixture {
    GameFixture() { LoadStrip(controls); }
    MemoryControls controls;
    ScriptedRandom random;
    Game game{controls, random};

    const Board& board() const { return game.board(); }
    // The middle of a cell, in board pixels.
    static double middleX(int column) { return kCellPitch * column + kCardSize / 2.0; }
    static double middleY(int row) { return kCellPitch * row + kCardSize / 2.0; }
    // A mouse click: press and release of one button at one place.
    void click(int button, double x, double y)
    {
        game.PointerDown(0, button, x, y);
        game.PointerUp(0, button, x, y);
    }
    void stepMode()
    {
        if (game.nonStopChecked())
            game.MenuNonStopClick();
    }
};

} // namespace tarlina::test
