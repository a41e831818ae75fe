// SPDX-License-Identifier: MIT
// tarlina-deal --seed N: plays, on the engine alone, the spread every
// edition's seed test plays (start-up, "Без остановки" off, "Что будет?",
// then "Дальше" until the spread is over) and prints the list, a line
// each, then "--" and the board row by row as card:angle. An edition
// started with the same seed must show exactly this.
#include "game.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class NoScreen final : public tarlina::Controls {
public:
    void ClearBoard() override { }
    tarlina::ConstPixelView StripPixels() const override { return {}; }
    tarlina::PixelView BoardPixels() override { return {}; }
    void BoardPixelsChanged(int, int, int, int) override { }
    void ListAppend(std::string_view) override { }
    void ListClear() override { }
    void SetTimerEnabled(bool, int) override { }
    void SetNextEnabled(bool) override { }
    void SetNonStopChecked(bool) override { }
    void ShowFocusFrame(tarlina::Cell, bool) override { }
    void ShowOutline(const std::vector<tarlina::Cell>&) override { }
    void MoveFocus(tarlina::FocusTarget) override { }
    void ShowAbout() override { }
    void OpenWebAddress(std::string_view) override { }
    void Exit() override { }
    void ShowHelp() override { }
    void SetZoom(int) override { }
    void Announce(std::string_view) override { }
};

} // namespace

int main(int argc, char** argv)
{
    using namespace tarlina;
    const std::optional<std::uint64_t> seed
        = argc == 3 && std::strcmp(argv[1], "--seed") == 0 ? ParseSeed(argv[2]) : std::nullopt;
    if (!seed) {
        std::fprintf(stderr, "usage: tarlina-deal --seed N\n");
        return 2;
    }
    NoScreen screen;
    SeededRandom random(*seed);
    Game game(screen, random);
    game.Start();
    game.MenuCommand(ItemNamed("MenuNonStop"));
    game.MenuCommand(ItemNamed("MenuLevel2"));
    while (game.nextEnabled())
        game.Command1Click();
    for (const std::string& line : game.lines())
        std::printf("%s\n", line.c_str());
    std::printf("--\n");
    const Board& board = game.board();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            std::printf("%d:%d%c", board.Layout[column][row] - 1, board.Angles[column][row],
                column == kColumns - 1 ? '\n' : ' ');
    return 0;
}
