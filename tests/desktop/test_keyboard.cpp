// SPDX-License-Identifier: MIT
// The game from the keyboard, on Qt's offscreen platform: the board's
// focus frame and the keys that turn cards, the list's meanings outlined
// on the board, the focus handed to "Дальше" and back, and the menus'
// letters and shortcuts.
#include "board_view.h"
#include "cell_names.h"
#include "marks.h"
#include "memory_controls.h"
#include "menu_keys.h"
#include "support.h"
#include "window_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <map>
#include <set>

using namespace tarlina;
using namespace tarlina::test;

namespace {

// A game dealing from a fixed generator.
struct SeededGame {
    explicit SeededGame(std::uint64_t seed)
        : random(seed)
        , form(std::make_unique<frmForma>(nullptr, &random))
    {
        Main(*form);
    }
    ScriptedRandom random;
    std::unique_ptr<frmForma> form;
};

// A step-by-step spread played to its end with "Дальше".
void PlayStepByStep(frmForma& f, int question = 0)
{
    if (f.item(tarlina::Command::NonStop)->isChecked())
        f.item(tarlina::Command::NonStop)->trigger();
    f.question(question)->trigger();
    while (f.Command1->isEnabled())
        QTest::mouseClick(f.Command1, Qt::LeftButton);
}

bool Touch(Cell placed, Cell neighbour)
{
    return (neighbour.row == placed.row && neighbour.column == placed.column - 1)
        || (neighbour.column == placed.column && neighbour.row == placed.row - 1);
}

bool Carries(const Board& board, Cell cell, int symbol)
{
    const int card = board.Layout[cell.column][cell.row] - 1;
    if (card < 0)
        return false;
    for (int edge : CardEdges(card))
        if (edge == symbol)
            return true;
    return false;
}

// The board as the screen shows it at this scale, focus frame and all.
QImage Shown(BoardView& view, qreal scale)
{
    QImage shown(qCeil(kBoardWidth * scale), qCeil(kBoardHeight * scale), QImage::Format_RGB32);
    shown.setDevicePixelRatio(scale);
    shown.fill(Qt::magenta);
    view.render(&shown);
    return shown;
}

// The device pixels a set of rings covers, with their colour.
std::map<std::pair<int, int>, QRgb> RingPixels(const std::vector<Ring>& rings)
{
    std::map<std::pair<int, int>, QRgb> out;
    for (const Ring& ring : rings) {
        const QRect outer(ring.outer.x, ring.outer.y, ring.outer.width, ring.outer.height);
        for (int y = outer.top(); y <= outer.bottom(); ++y)
            for (int x = outer.left(); x <= outer.right(); ++x) {
                const bool inBand = x < outer.left() + ring.width || x > outer.right() - ring.width
                    || y < outer.top() + ring.width || y > outer.bottom() - ring.width;
                if (inBand)
                    out[{x, y}] = qRgb(ring.colour.red, ring.colour.green, ring.colour.blue);
            }
    }
    return out;
}

// Every device pixel shows the picture, except those the rings cover,
// which show exactly the ring's colour.
void CheckMarks(const QImage& shown, const QImage& picture, qreal scale, const std::vector<Ring>& rings)
{
    const auto marks = RingPixels(rings);
    for (int y = 0; y < shown.height() - 1; ++y)
        for (int x = 0; x < shown.width() - 1; ++x) {
            const auto mark = marks.find({x, y});
            if (mark != marks.end()) {
                if (shown.pixel(x, y) != mark->second)
                    QFAIL(qPrintable(QStringLiteral("mark pixel %1,%2 at scale %3").arg(x).arg(y).arg(scale)));
                continue;
            }
            const int px = std::min(kBoardWidth - 1, int(x / scale)), py = std::min(kBoardHeight - 1, int(y / scale));
            // Pixels on a picture pixel's border may show either neighbour.
            const int qx = std::min(kBoardWidth - 1, int((x + 1) / scale - 1e-9));
            const int qy = std::min(kBoardHeight - 1, int((y + 1) / scale - 1e-9));
            const QRgb got = shown.pixel(x, y);
            if (got != picture.pixel(px, py) && got != picture.pixel(qx, qy) && got != picture.pixel(px, qy)
                && got != picture.pixel(qx, py))
                QFAIL(qPrintable(QStringLiteral("picture pixel %1,%2 at scale %3").arg(x).arg(y).arg(scale)));
        }
}

void SendKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QTest::sendKeyEvent(QTest::Press, w, key, text, mods);
    QTest::sendKeyEvent(QTest::Release, w, key, text, mods);
}

QMenu* OpenPopup()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void listedCellsAgreeWithTheBoard();
    void selectingALineOutlinesItsCards();
    void nothingAndTheQuestionOutlineNothing();
    void focusFrameOverThePicture_data();
    void focusFrameOverThePicture();
    void focusFrameOnlyWhileTheBoardHasTheKeyboard();
    void keyTurnIsAMouseRelease();
    void keysOutsideTheBoardsAreLeftAlone();
    void nextTakesTheFocusAndGivesItBack();
    void menuLetters();
    void menuShortcuts();
    void shortcutsOnANonLatinLayout();
    void menuLettersAreUnderlined();
};

void TestKeyboard::listedCellsAgreeWithTheBoard()
{
    int checked = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededGame game(seed);
        frmForma& f = *game.form;
        PlayStepByStep(f, int(seed % 3));
        const QStringList lines = ListLines(f);
        const auto& matches = f.engine().matches();
        for (int line = 0; line < lines.size(); ++line) {
            const std::optional<ListedMatch> m = f.engine().MatchOnLine(line);
            if (!m) {
                QVERIFY(line == 0 || lines[line] == QStringLiteral("Ничего!!!"));
                continue;
            }
            QCOMPARE(m->line, line);
            QCOMPARE(lines[line], QString::fromUtf8(SymbolText(m->symbol).data()));
            QVERIFY2(Touch(m->placed, m->neighbour), qPrintable(lines[line]));
            QVERIFY(Carries(f.engine().board(), m->placed, m->symbol));
            QVERIFY(Carries(f.engine().board(), m->neighbour, m->symbol));
            ++checked;
        }
        QCOMPARE(int(matches.size()), int(lines.size()) - 1 - (lines.value(1) == QStringLiteral("Ничего!!!")));
    }
    QVERIFY(checked > 40);
}

void TestKeyboard::selectingALineOutlinesItsCards()
{
    // A spread with at least two meanings.
    std::unique_ptr<SeededGame> game;
    for (std::uint64_t seed = 1; !game || game->form->engine().matches().size() < 2; ++seed) {
        game = std::make_unique<SeededGame>(seed);
        PlayStepByStep(*game->form);
    }
    frmForma& f = *game->form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const auto& matches = f.engine().matches();
    const ListedMatch first = matches[0], second = matches[1];
    QVERIFY(f.pPole->outlined().empty());

    // By keyboard: Tab reaches the list (after the board); Down walks it.
    f.pPole->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.pPole, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.List1);
    f.List1->setCurrentRow(0);
    for (int k = 0; k < first.line; ++k)
        QTest::keyClick(f.List1, Qt::Key_Down);
    QCOMPARE(f.List1->currentRow(), first.line);
    QCOMPARE(f.pPole->outlined(), (std::vector<Cell>{first.placed, first.neighbour}));

    // By mouse.
    const QRect line = f.List1->visualItemRect(f.List1->item(second.line));
    QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(f.pPole->outlined(), (std::vector<Cell>{second.placed, second.neighbour}));

    // Drawn over the picture, around exactly those two cards.
    std::vector<Ring> rings;
    for (const Cell& cell : {second.placed, second.neighbour})
        for (const Ring& ring : MatchOutline(cell, 1.0))
            rings.push_back(ring);
    f.pPole->clearFocus();
    CheckMarks(Shown(*f.pPole, 1.0), f.pPole->image(), 1.0, rings);
    QCOMPARE(f.pPole->image(), ExpectedBoard(f.engine().board(), Strip(), f.pPole->background().rgb()));

    // A new spread clears the selection and the outline.
    f.question(1)->trigger();
    QVERIFY(f.pPole->outlined().empty());
    QVERIFY(f.List1->selectedItems().isEmpty());
    QCOMPARE(Shown(*f.pPole, 1.0).convertToFormat(QImage::Format_RGB32), f.pPole->image());
}

void TestKeyboard::nothingAndTheQuestionOutlineNothing()
{
    // Find a deal that lists nothing, on the engine alone, then play it in
    // the window.
    std::uint64_t seed = 1;
    for (;; ++seed) {
        QVERIFY(seed < 100000);
        MemoryControls controls;
        ScriptedRandom random(seed);
        Game game(controls, random);
        game.MenuNonStopClick(); // step by step
        game.MenuLevelClick(0);
        while (controls.next)
            game.Command1Click();
        if (controls.list.size() == 2 && controls.list[1] == kNothingText)
            break;
    }
    SeededGame game(seed);
    frmForma& f = *game.form;
    PlayStepByStep(f);
    QCOMPARE(ListLines(f), (QStringList{QStringLiteral("Что было?"), QStringLiteral("Ничего!!!")}));
    for (int line : {1, 0}) {
        f.List1->setCurrentRow(line);
        QCOMPARE(f.List1->selectedItems().size(), 1);
        QVERIFY(f.pPole->outlined().empty());
    }
}

void TestKeyboard::focusFrameOverThePicture_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void TestKeyboard::focusFrameOverThePicture()
{
    QFETCH(double, scale);
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    TurnByRightClick(*f, {3, 2});
    const QImage before = f->pPole->image();
    // Keys bring the frame up; End puts it on the last cell, Left one back.
    QTest::keyClick(f->pPole, Qt::Key_End);
    QTest::keyClick(f->pPole, Qt::Key_Left);
    QCOMPARE(f->pPole->focusCell(), (Cell{3, 3}));
    QVERIFY(f->pPole->focusFrameShown());
    CheckMarks(Shown(*f->pPole, scale), before, scale, FocusFrame({3, 3}, scale));
    // Never into the picture.
    QCOMPARE(f->pPole->image(), before);
    // Light and dark bands, whole device pixels wide: one of them stands
    // out against a blue card, a white one and the grey gap alike.
    const auto rings = FocusFrame({3, 3}, scale);
    QCOMPARE(rings.size(), std::size_t(3));
    QCOMPARE(rings[0].colour, (Colour{0, 0, 0}));
    QCOMPARE(rings[1].colour, (Colour{255, 255, 255}));
    QCOMPARE(rings[2].colour, (Colour{0, 0, 0}));
    QVERIFY(rings[0].width >= int(scale));
}

void TestKeyboard::focusFrameOnlyWhileTheBoardHasTheKeyboard()
{
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // The board has the focus from the start, but no key was used yet: the
    // window shows the picture alone.
    QCOMPARE(QApplication::focusWidget(), f->pPole);
    QVERIFY(!f->pPole->focusFrameShown());
    QCOMPARE(f->pPole->grab().toImage().convertToFormat(QImage::Format_RGB32), f->pPole->image());
    // Tab away and back: the frame shows only while the board has the focus.
    QTest::keyClick(f->pPole, Qt::Key_Tab);
    QVERIFY(!f->pPole->hasFocus());
    QCOMPARE(f->pPole->grab().toImage().convertToFormat(QImage::Format_RGB32), f->pPole->image());
    QTest::keyClick(f->List1, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(f->pPole->hasFocus());
    QVERIFY(f->pPole->focusFrameShown());
    QVERIFY(f->pPole->grab().toImage().convertToFormat(QImage::Format_RGB32) != f->pPole->image());
    // A click on the board puts the mouse back in charge.
    QTest::mouseClick(f->pPole, Qt::MiddleButton, {}, QPoint(200, 200));
    QVERIFY(!f->pPole->focusFrameShown());
}

void TestKeyboard::keyTurnIsAMouseRelease()
{
    // Two games in the same state; one is turned by keys, the other by
    // releases over the middle of the same cells.
    SeededGame keys(7), mouse(7);
    for (auto* f : {keys.form.get(), mouse.form.get()}) {
        f->item(tarlina::Command::NonStop)->trigger();
        f->question(0)->trigger();
        for (int k = 0; k < 8; ++k)
            f->game().Command1Click(); // ten cards: the third row is half full
    }
    struct Step {
        Cell cell;
        bool clockwise;
    };
    const Step steps[] = {{{0, 0}, true}, {{0, 0}, true}, {{1, 0}, false}, {{4, 1}, true}, {{4, 1}, false},
        {{2, 1}, false}, {{2, 1}, false}, {{2, 1}, false}, {{0, 2}, true}, {{4, 3}, true}, {{1, 2}, false}};
    for (const Step& step : steps) {
        FocusCell(*keys.form, step.cell);
        QTest::keyClick(keys.form->pPole, Qt::Key_Space, step.clockwise ? Qt::NoModifier : Qt::ShiftModifier);
        const QPoint middle(kCellPitch * step.cell.column + kCardSize / 2, kCellPitch * step.cell.row + kCardSize / 2);
        QTest::mouseClick(mouse.form->pPole, step.clockwise ? Qt::LeftButton : Qt::RightButton, {}, middle);
        QCOMPARE(keys.form->engine().board().Angles, mouse.form->engine().board().Angles);
        QCOMPARE(keys.form->engine().board().Layout, mouse.form->engine().board().Layout);
        QCOMPARE(keys.form->pPole->image(), mouse.form->pPole->image());
    }
    // The turns happened: the first card went round twice clockwise.
    QCOMPARE(keys.form->engine().board().Angles[0][0], 180);
    // Empty cells stay empty.
    QCOMPARE(keys.form->engine().board().Angles[4][3], 0);
}

void TestKeyboard::keysOutsideTheBoardsAreLeftAlone()
{
    auto f = StartGame();
    const Board before = f->engine().board();
    FocusCell(*f, {2, 2});
    // Ctrl+Space, Alt+Left and letters are not the board's keys.
    QTest::keyClick(f->pPole, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(f->pPole, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(f->pPole, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(f->pPole, Qt::Key_A);
    QCOMPARE(f->pPole->focusCell(), (Cell{2, 2}));
    QCOMPARE(f->engine().board().Angles, before.Angles);
}

void TestKeyboard::nextTakesTheFocusAndGivesItBack()
{
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->item(tarlina::Command::NonStop)->trigger();
    f->question(2)->trigger();
    QCOMPARE(QApplication::focusWidget(), f->Command1);
    // Enter and Space both lay a card.
    for (int k = 0; k < 18; ++k)
        QTest::keyClick(QApplication::focusWidget(), k % 2 ? Qt::Key_Space : Qt::Key_Return);
    QCOMPARE(f->engine().board().PlacedCount, kCellCount);
    QVERIFY(!f->Command1->isEnabled());
    // The list, with the meanings, has the focus after the last card, so a
    // Space meant for "Дальше" turns no card.
    QCOMPARE(QApplication::focusWidget(), f->List1);
    const Grid<int> angles = f->engine().board().Angles;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f->engine().board().Angles, angles);
    // Keys on "Дальше" are not keys on the board: the board shows the
    // picture alone.
    QVERIFY(!f->pPole->focusFrameShown());
    QCOMPARE(f->pPole->grab().toImage().convertToFormat(QImage::Format_RGB32), f->pPole->image());
    // A non-stop spread leaves the focus where it is.
    f->List1->setFocus(Qt::TabFocusReason);
    f->item(tarlina::Command::NonStop)->trigger();
    f->question(0)->trigger();
    for (int k = 0; k < kCellCount; ++k)
        f->game().Timer1Tick();
    QCOMPARE(QApplication::focusWidget(), f->List1);
}

void TestKeyboard::menuLetters()
{
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    auto* menu = f->findChild<QMenu*>(QStringLiteral("Menu"));
    auto* help = f->findChild<QMenu*>(QStringLiteral("Help"));

    // Alt+М opens "Меню" on its first item; Alt+С in it moves to "Справка".
    SendKey(f->pPole, Qt::Key(0x041C), Qt::AltModifier, QStringLiteral("м"));
    QTRY_COMPARE(OpenPopup(), menu);
    QCOMPARE(menu->activeAction(), f->question(0));
    SendKey(menu, Qt::Key(0x0421), Qt::AltModifier, QStringLiteral("с"));
    QTRY_COMPARE(OpenPopup(), help);
    QCOMPARE(help->activeAction(), f->item(tarlina::Command::CallHelp));
    // As a keyboard sends Alt+М: Alt alone first, which leaves the open menu
    // open, then the letter with Alt held.
    SendKey(help, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(help->isVisible());
    SendKey(help, Qt::Key(0x041C), Qt::AltModifier, QStringLiteral("м"));
    QTRY_COMPARE(OpenPopup(), menu);
    SendKey(menu, Qt::Key(0x0421), Qt::AltModifier, QStringLiteral("с"));
    QTRY_COMPARE(OpenPopup(), help);
    SendKey(help, Qt::Key_Escape);
    SendKey(f->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!OpenPopup());

    // F10 opens the first menu; its letter "е" asks "Что есть?".
    SendKey(f->pPole, Qt::Key_F10);
    QTRY_COMPARE(OpenPopup(), menu);
    SendKey(menu, Qt::Key(0x0415), Qt::NoModifier, QStringLiteral("е"));
    QTRY_VERIFY(!OpenPopup());
    // The question heads the list (the timer may have dealt meanwhile).
    QCOMPARE(ListLines(*f).value(0), QStringLiteral("Что есть?"));

    // "о" on "Без остановки" flips the mode, as a click does.
    SendKey(f->pPole, Qt::Key(0x041C), Qt::AltModifier, QStringLiteral("м"));
    QTRY_COMPARE(OpenPopup(), menu);
    SendKey(menu, Qt::Key(0x041E), Qt::NoModifier, QStringLiteral("о"));
    QTRY_VERIFY(!OpenPopup());
    QVERIFY(!f->item(tarlina::Command::NonStop)->isChecked());
    QVERIFY(f->Command1->isEnabled());

    // Every item has a letter of its own caption, none twice in a menu,
    // and no caption changed for it.
    for (QMenu* m : {menu, help}) {
        std::set<QString> letters;
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                continue;
            QVERIFY(!a->text().contains(QLatin1Char('&')));
            const QString letter = f->menuKeys->letterOf(a->text());
            QVERIFY2(!letter.isEmpty() && f->menuKeys->letterIndex(a->text()) >= 0, qPrintable(a->text()));
            QVERIFY2(letters.insert(letter).second, qPrintable(a->text()));
        }
    }
    QCOMPARE(menu->title(), QStringLiteral("Меню"));
    QCOMPARE(help->title(), QStringLiteral("Справка"));
}

void TestKeyboard::menuShortcuts()
{
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // Shown beside the items, and working with the menus closed.
    const char* const want[] = {"Ctrl+1", "Ctrl+2", "Ctrl+3"};
    for (std::size_t n = 0; n < 3; ++n)
        QCOMPARE(f->question(n)->shortcut().toString(), QString::fromLatin1(want[n]));
    QCOMPARE(f->item(tarlina::Command::NonStop)->shortcut().toString(), QStringLiteral("Ctrl+T"));
    QCOMPARE(f->item(tarlina::Command::Exit)->shortcut().toString(), QStringLiteral("Ctrl+Q"));
    QTest::keyClick(f->pPole, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!f->item(tarlina::Command::NonStop)->isChecked());
    QTest::keyClick(f->pPole, Qt::Key_3, Qt::ControlModifier);
    // The question heads the list; the two cards laid may have made a meaning.
    QCOMPARE(ListLines(*f).value(0), QStringLiteral("Что будет?"));
    QCOMPARE(f->engine().board().PlacedCount, 2);
    QCOMPARE(f->question(2)->text(), QStringLiteral("Что будет?"));
}

// On a Russian layout the keys of Ctrl+T and Ctrl+3 come as Ctrl+Е and
// Ctrl+3 with X11's key codes 28 and 12; a Latin letter elsewhere is still
// the letter it gives.
void TestKeyboard::shortcutsOnANonLatinLayout()
{
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
        QApplication::sendEvent(f->pPole, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
        QApplication::sendEvent(f->pPole, &up);
    };
    QAction* nonStop = f->item(tarlina::Command::NonStop);
    QVERIFY(nonStop->isChecked());
    press(0x415, Qt::NoModifier, 28, QStringLiteral("е")); // no Ctrl: no shortcut
    QVERIFY(nonStop->isChecked());
    press(0x415, Qt::ShiftModifier, 28, QStringLiteral("Е"));
    QVERIFY(nonStop->isChecked());
    press(0x415, Qt::ControlModifier, 28, QString());
    QVERIFY(!nonStop->isChecked());
    press(0x415, Qt::ControlModifier, 45, QString()); // Е at another key
    QVERIFY(!nonStop->isChecked());
    press(Qt::Key_T, Qt::ControlModifier, 45, QString()); // T wherever a Latin layout puts it
    QVERIFY(nonStop->isChecked());
    press(Qt::Key_3, Qt::ControlModifier, 12, QString());
    QCOMPARE(ListLines(*f).value(0), QStringLiteral("Что будет?"));
}

void TestKeyboard::menuLettersAreUnderlined()
{
    // The menu bar draws as one whose captions carry the '&' would.
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QMenuBar reference;
    reference.setFont(f->menuBar()->font());
    reference.addMenu(QStringLiteral("&Меню"));
    reference.addMenu(QStringLiteral("&Справка"));
    reference.resize(f->menuBar()->size());
    const QImage ours = f->menuBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage theirs = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ours, theirs);
    // And differs from the same captions without it.
    QMenuBar plain;
    plain.setFont(f->menuBar()->font());
    plain.addMenu(QStringLiteral("Меню"));
    plain.addMenu(QStringLiteral("Справка"));
    plain.resize(f->menuBar()->size());
    QVERIFY(plain.grab().toImage().convertToFormat(QImage::Format_RGB32) != ours);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
