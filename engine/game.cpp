// SPDX-License-Identifier: MIT
#include "game.h"

#include "key_table.h"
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

void Game::MenuCommand(ItemId item)
{
    if (const MenuItem* entry = ItemById(item))
        run(entry->command, entry);
}

void Game::run(Command command, const MenuItem* item)
{
    switch (command) {
    case Command::Ask:
        if (item)
            MenuLevelClick(item->question);
        break;
    case Command::NonStop: MenuNonStopClick(); break;
    case Command::Exit: ui_.Exit(); break;
    case Command::About: ui_.ShowAbout(); break;
    case Command::Help:
    case Command::CallHelp: ui_.ShowHelp(); break;
    // At either end the key is still the zoom's, not the list's or the button's.
    case Command::ZoomIn: setZoom(zoom_ + 1); break;
    case Command::ZoomOut: setZoom(zoom_ - 1); break;
    case Command::ZoomReset: setZoom(1); break;
    case Command::Repeat:
        // Said again even when equal to the last, so the words are heard.
        ui_.Announce(lastWords_.empty() ? std::string(kNothingSaidWords) : lastWords_);
        break;
    case Command::Found: say(FoundPhrase(engine_.lines())); break;
    case Command::None: break;
    }
}

void Game::MenuLevelClick(int index)
{
    const MenuItem* item = nullptr;
    for (const Menu& menu : Menus())
        for (const MenuItem& entry : menu.items)
            if (entry.command == Command::Ask && entry.question == index && index >= 0)
                item = &entry;
    if (!item)
        return;
    const Before was = before();
    engine_.SetTimerEnabled(false);
    engine_.SetNextEnabled(false);
    engine_.ListClear();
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

void Game::settle(const Before& was, bool stepped)
{
    const std::vector<std::string>& lines = engine_.lines();
    const int placed = engine_.board().PlacedCount;
    const bool spreadRuns = !lines.empty();
    const bool ended = spreadRuns && placed == kCellCount && was.placed < kCellCount;

    // "Дальше" takes the focus when it comes on, so Space or Enter lays each
    // card. When it goes off with the focus on it, the list has it at the
    // spread's end, where the meanings are and a Space meant for "Дальше"
    // turns no card; the board has it when the mode was switched.
    if (engine_.nextEnabled() && !was.next)
        ui_.MoveFocus(FocusTarget::Next);
    else if (!engine_.nextEnabled() && was.next && focus_ == FocusTarget::Next)
        ui_.MoveFocus(ended ? FocusTarget::List : FocusTarget::Board);

    // One utterance per input, the game's own words first: a new list's
    // question, then the meanings listed, then (in step-by-step play, after
    // a meaning) the card's place, short. A card with no meaning says
    // nothing. The end says the count and every meaning found, so nothing
    // is lost to a player who pressed on before the words ended.
    std::vector<std::string> phrases;
    if (engine_.nonStopChecked() != was.nonStop)
        phrases.push_back(ModePhrase(engine_.nonStopChecked()));
    std::size_t from = was.lines;
    if (from == 0 && spreadRuns) {
        phrases.push_back(SpokenLine(lines.front()));
        from = 1;
    }
    if (ended) {
        phrases.push_back(SpreadEndPhrase(lines));
    } else {
        bool listed = false;
        for (std::size_t k = from; k < lines.size(); ++k)
            if (lines[k] != kNothingText) {
                phrases.push_back(SpokenLine(lines[k]));
                listed = true;
            }
        if (stepped && listed && placed > was.placed)
            phrases.push_back(CardLaidPhrase(placed));
    }
    say(JoinedPhrases(phrases));
}

void Game::say(std::string words)
{
    if (words.empty())
        return;
    lastWords_ = std::move(words);
    ui_.Announce(lastWords_);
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
    const std::optional<KeyRule> rule = RuleFor({key, modifiers}, focus_);
    if (!rule)
        return false;
    // A window that does not zoom leaves the zoom keys to its host (a
    // browser zooms the page).
    const bool zoomKey
        = rule->command == Command::ZoomIn || rule->command == Command::ZoomOut || rule->command == Command::ZoomReset;
    if (zoomKey && largestZoom_ == 0)
        return false;
    if (rule->board)
        boardKey(*rule->board);
    else if (rule->item != kNoItem)
        MenuCommand(rule->item);
    else
        run(rule->command, nullptr);
    return true;
}

void Game::boardKey(BoardKey key)
{
    keyboardInUse_ = true;
    hintDue_ = false;
    if (key == BoardKey::TurnClockwise || key == BoardKey::TurnCounterClockwise)
        turnFromKey(key);
    else if (keys_.press(engine_, key) == BoardFocus::Outcome::Nothing)
        say(std::string(kEdgeWord)); // the focus stays, so a reader would say nothing
    showFrame();
}

void Game::CellAction(Cell cell, bool turn)
{
    if (cell.column < 0 || cell.column >= kColumns || cell.row < 0 || cell.row >= kRows)
        return;
    ui_.MoveFocus(FocusTarget::Board);
    keyboardInUse_ = true;
    keys_.moveTo(cell);
    if (turn)
        turnFromKey(BoardKey::TurnClockwise);
    showFrame();
}

void Game::turnFromKey(BoardKey key)
{
    if (keys_.press(engine_, key) == BoardFocus::Outcome::Turned)
        say(TurnPhrase(key == BoardKey::TurnClockwise, engine_.board(), keys_.cell()));
}

void Game::FocusChanged(FocusTarget target, bool byKeyboard)
{
    if (target == FocusTarget::Board && focus_ != FocusTarget::Board)
        hintDue_ = true;
    focus_ = target;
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

void Game::ZoomFits(int largest)
{
    if (largest < 1)
        return;
    largestZoom_ = std::min(largest, kMaxZoom);
    setZoom(zoom_);
}

void Game::ZoomRestored(int zoom)
{
    if (largestZoom_ > 0 && zoom >= 1 && zoom <= kMaxZoom)
        setZoom(zoom);
}

void Game::setZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, std::max(1, largestZoom_));
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    ui_.SetZoom(zoom_);
}

void Game::OpenSite()
{
    if (IsWebAddress(SiteAddress()))
        ui_.OpenWebAddress(SiteAddress());
}

} // namespace tarlina
