// SPDX-License-Identifier: MIT
#include "game.h"

#include "speech.h"
#include "web_address.h"

#include <algorithm>
#include <cmath>

namespace tarlina {
namespace {

// Presses held at once beyond this many are forgotten, oldest first: no
// sequence of downs without ups can make the record grow without end.
constexpr std::size_t kMaxPresses = 16;

// The upper bounds are exclusive, so x equal to kBoardWidth is already outside. NaN and infinity
// are refused, which keeps stored press positions finite.
bool OnBoard(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 && x < kBoardWidth && y < kBoardHeight;
}

} // namespace

// The engine and the game push to the same Controls. ui_ is a reference, so the controls must
// outlive this object.
Game::Game(Controls& controls, RandomSource& random)
    : ui_(controls)
    , engine_(controls, random)
{
}

void Game::Start()
{
    engine_.LayOutDeck();
}

// Has to be taken before the engine is touched, since settle finds what changed by comparing this
// snapshot with the engine's state afterwards.
Game::Before Game::before() const
{
    return {engine_.nextEnabled(), engine_.lines().size(), engine_.board().PlacedCount, engine_.nonStopChecked()};
}

void Game::MenuCommand(Command command)
{
    switch (command) {
    case Command::Level0: MenuLevelClick(0); break;
    case Command::Level1: MenuLevelClick(1); break;
    case Command::Level2: MenuLevelClick(2); break;
    case Command::NonStop: MenuNonStopClick(); break;
    case Command::Exit: ui_.Exit(); break;
    case Command::About: ui_.ShowAbout(); break;
    case Command::CallHelp: // no action is attached
    case Command::None: break;
    }
}

void Game::MenuLevelClick(int index)
{
    const MenuItem* item = ItemFor(static_cast<Command>(index));
    // The range check is needed besides the null check: index 3 would find the "Без остановки"
    // item.
    if (index < 0 || index > 2 || !item)
        return;
    const Before was = before();
    // Both ways of dealing are switched off before the list and the board are emptied.
    engine_.SetTimerEnabled(false);
    engine_.SetNextEnabled(false);
    engine_.ListClear();
    // The selected line and the outlined cards belong to the list just cleared.
    selected_ = -1;
    outline({});
    engine_.ListAppend(item->caption);
    engine_.ResetBoard();
    if (engine_.nonStopChecked()) {
        engine_.SetTimerEnabled(true); // the first card falls at the first tick
    } else {
        engine_.SetNextEnabled(true);
        engine_.DealNextCard();
        engine_.DealNextCard();
    }
    // The line and card counts are passed as 0 because the old spread is gone. With the old
    // counts, say 6 lines against 1 now, settle would take the new question for something already
    // said.
    settle({was.next, 0, 0, was.nonStop}, !engine_.nonStopChecked());
}

// In the middle of a spread this swaps the timer and "Дальше", so dealing goes on in the other
// mode. With both off, only the check mark changes.
void Game::MenuNonStopClick()
{
    const Before was = before();
    engine_.SetNonStopChecked(!engine_.nonStopChecked());
    if (engine_.timerEnabled()) {
        engine_.SetTimerEnabled(false);
        engine_.SetNextEnabled(true);
    } else if (engine_.nextEnabled()) {
        engine_.SetTimerEnabled(true);
        engine_.SetNextEnabled(false);
    }
    settle(was, false);
}

void Game::Timer1Tick()
{
    if (!engine_.timerEnabled())
        return;
    const Before was = before();
    engine_.DealNextCard();
    settle(was, false);
}

void Game::Command1Click()
{
    if (!engine_.nextEnabled())
        return;
    const Before was = before();
    engine_.DealNextCard();
    settle(was, true);
}

// Only asks the window to move the focus; focus_ itself changes when the window reports back
// through FocusChanged.
void Game::settle(const Before& was, bool stepped)
{
    // "Дальше" takes the focus when it comes on, so Space or Enter lays each
    // card; when it goes off with the focus on it, the board has it back.
    if (engine_.nextEnabled() && !was.next)
        ui_.MoveFocus(FocusTarget::Next);
    else if (!engine_.nextEnabled() && was.next && focus_ == FocusTarget::Next)
        ui_.MoveFocus(FocusTarget::Board);

    if (engine_.nonStopChecked() != was.nonStop)
        ui_.Announce(ModePhrase(engine_.nonStopChecked()));
    const std::vector<std::string>& lines = engine_.lines();
    const int placed = engine_.board().PlacedCount;
    // The list is empty until a question is asked, so a board without a question announces no
    // cards and no end.
    const bool spreadRuns = !lines.empty();
    // A new list starts with the question; in step-by-step play each card
    // laid is said before the meanings it made.
    std::size_t from = was.lines;
    if (from == 0 && spreadRuns) {
        ui_.Announce(SpokenLine(lines.front()));
        from = 1;
    }
    if (stepped && spreadRuns && placed > was.placed && placed > 0) {
        // Cards fill the rows from left to right. With five columns, 7 placed cards give last = 6,
        // which is column 1 and row 1, counted from 0.
        const int last = placed - 1;
        ui_.Announce(CardLaidPhrase(placed, {last % kColumns, last / kColumns}));
    }
    for (std::size_t k = from; k < lines.size(); ++k)
        if (lines[k] != kNothingText)
            ui_.Announce(SpokenLine(lines[k]));
    // Comparing with the earlier count makes the end heard once, on the input that lays the last
    // card.
    if (spreadRuns && placed == kCellCount && was.placed < kCellCount)
        ui_.Announce(SpreadEndPhrase(static_cast<int>(engine_.matches().size())));
}

void Game::PointerDown(int pointer, int button, double x, double y, double timeMs)
{
    if (button != kLeftButton && button != kRightButton && button != kMiddleButton && button != kTouch)
        return;
    if (!OnBoard(x, y))
        return;
    // The mouse player sees the picture alone.
    keyboardInUse_ = false;
    showFrame();
    // A repeated press of the same button replaces the earlier one, so a pointer and button pair
    // has at most one record.
    std::erase_if(presses_, [&](const Press& p) { return p.pointer == pointer && p.button == button; });
    if (presses_.size() >= kMaxPresses)
        presses_.erase(presses_.begin());
    // A time that is not finite is stored as 0, so the later subtractions still work.
    presses_.push_back({pointer, button, x, y, std::isfinite(timeMs) ? timeMs : 0, false});
}

void Game::PointerHeld(int pointer, double timeMs)
{
    for (Press& p : presses_)
        if (p.pointer == pointer && p.button == kTouch && !p.held && timeMs - p.timeMs >= kMainWindow.longPressMs) {
            // The mark stays on the record so that PointerUp turns nothing more for this touch.
            // The turn uses the place where the finger went down.
            p.held = true;
            engine_.TurnCardByMouse(kRightButton, p.x, p.y);
        }
}

void Game::PointerUp(int pointer, int button, double x, double y, double timeMs)
{
    const auto press = std::find_if(
        presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == pointer && p.button == button; });
    if (press == presses_.end())
        return; // pressed elsewhere, or already released
    // Copied first, because erasing invalidates the iterator.
    const Press p = *press;
    presses_.erase(press);
    if (button == kTouch) {
        if (p.held)
            return; // the long press has turned its card already
        // With the limit at 500 ms, a release after 499 ms turns clockwise and one after 500 ms
        // counter-clockwise. The turn uses the release position, and a time that is not finite
        // counts as short.
        const bool longPress = std::isfinite(timeMs) && timeMs - p.timeMs >= kMainWindow.longPressMs;
        engine_.TurnCardByMouse(longPress ? kRightButton : kLeftButton, x, y);
        return;
    }
    engine_.TurnCardByMouse(button, x, y);
}

void Game::PointerCancel(int pointer)
{
    std::erase_if(presses_, [&](const Press& p) { return p.pointer == pointer; });
}

bool Game::KeyPress(Key key, unsigned modifiers)
{
    // Shortcuts are compared exactly, so an unknown bit left in would stop Ctrl+1 from matching.
    modifiers &= kShift | kCtrl | kAlt | kMeta;
    if (const Command command = CommandForShortcut({key, modifiers}); command != Command::None) {
        MenuCommand(command);
        return true;
    }
    if (key == Key::F1 && modifiers == kNoModifier) {
        ui_.ShowHelp();
        return true;
    }
    if (focus_ != FocusTarget::Board)
        return false;
    BoardKey boardKey;
    switch (key) {
    case Key::Left: boardKey = BoardKey::Left; break;
    case Key::Right: boardKey = BoardKey::Right; break;
    case Key::Up: boardKey = BoardKey::Up; break;
    case Key::Down: boardKey = BoardKey::Down; break;
    case Key::Home: boardKey = BoardKey::First; break;
    case Key::End: boardKey = BoardKey::Last; break;
    case Key::Space: boardKey = modifiers == kShift ? BoardKey::TurnCounterClockwise : BoardKey::TurnClockwise; break;
    // Returns before keyboardInUse_ is set, so a key the board does not use cannot bring up the
    // frame.
    default: return false;
    }
    // Shift belongs to the counter-clockwise turn; any other modifier makes
    // the key someone else's (the desktop's, the browser's).
    if (modifiers != kNoModifier && !(key == Key::Space && modifiers == kShift))
        return false;
    keyboardInUse_ = true;
    if (boardKey == BoardKey::TurnClockwise || boardKey == BoardKey::TurnCounterClockwise)
        turnFromKey(boardKey);
    else if (keys_.press(engine_, boardKey) == BoardFocus::Outcome::Nothing)
        ui_.Announce(kEdgeWord); // the focus stays, so a reader would say nothing

    // Comes after the key is handled, because an arrow may have moved the focused cell.
    showFrame();
    return true;
}

void Game::turnFromKey(BoardKey key)
{
    // A turn that did not happen is not announced.
    if (keys_.press(engine_, key) == BoardFocus::Outcome::Turned)
        ui_.Announce(TurnPhrase(key == BoardKey::TurnClockwise, engine_.board(), keys_.cell()));
}

void Game::FocusChanged(FocusTarget target, bool byKeyboard)
{
    focus_ = target;
    // A focus that came another way leaves the flag as it was.
    if (target == FocusTarget::Board && byKeyboard)
        keyboardInUse_ = true;
    showFrame();
}

void Game::showFrame()
{
    const bool shown = focusFrameShown();
    // The window is told only when the visibility or the cell differs from what it was last told.
    if (shown == frameShown_ && keys_.cell() == frameCell_)
        return;
    frameShown_ = shown;
    frameCell_ = keys_.cell();
    ui_.ShowFocusFrame(frameCell_, frameShown_);
}

void Game::ListSelect(int line)
{
    const std::optional<ListedMatch> match = engine_.MatchOnLine(line);
    // A line without a match, such as the question, can still be selected; it just clears the
    // outline.
    selected_ = line >= 0 && line < static_cast<int>(engine_.lines().size()) ? line : -1;
    outline(match ? std::vector<Cell>{match->placed, match->neighbour} : std::vector<Cell>{});
}

void Game::outline(std::vector<Cell> cells)
{
    if (cells == outlined_)
        return;
    outlined_ = std::move(cells);
    ui_.ShowOutline(outlined_);
}

void Game::OpenSite()
{
    if (IsWebAddress(SiteAddress()))
        ui_.OpenWebAddress(SiteAddress());
}

} // namespace tarlina
