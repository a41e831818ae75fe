// SPDX-License-Identifier: MIT
// Running spreads in the real window: the questions, both modes, switching
// between them, and the end of a spread. The deal timer's handler is
// called directly rather than waited for.
#include "support.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QTest>

using namespace tarlina;
using namespace tarlina::test;

namespace {

// Drives spreads through the window's own menu items, button and timer handler, then checks that
// the placed cards, the list lines and the board picture agree. A test builds its own form,
// triggers a question and moves the deal on by timer ticks or by clicks on Command1. StateOf reads
// the current mode back from those two controls. A fresh form starts in non-stop mode, so a test
// that wants step by step has to trigger the NonStop item, before the question or in the middle of
// the spread.
enum class State { Idle, NonStop, StepByStep };

// Derives the state from what the user would meet, a running timer or an enabled button, not from
// a flag in the game. Neither of them means no spread is under way.
State StateOf(const frmForma& f)
{
    const bool timer = f.Timer1.isActive(), next = f.Command1->isEnabled();
    if (timer && next)
        return State::Idle; // never valid; caught by the checks below
    return timer ? State::NonStop : next ? State::StepByStep : State::Idle;
}

// The count is an upper limit: the loop ends as soon as the timer stops, so ticks beyond the end
// of a spread never reach the handler from here.
void Tick(frmForma& f, int times)
{
    for (int k = 0; k < times && f.Timer1.isActive(); ++k)
        f.game().Timer1Tick();
}

bool BoardIsEmptySurface(const frmForma& f)
{
    const QImage img = f.pPole->image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != f.pPole->background().rgb())
                return false;
    return true;
}

// A failed QCOMPARE returns only from this helper, not from the test that called it, so callers
// use it as their last step.
void CheckPicture(frmForma& f)
{
    QCOMPARE(f.pPole->image(), ExpectedBoard(f.engine().board(), Strip(), f.pPole->background().rgb()));
}

QStringList EngineLines(const frmForma& f)
{
    QStringList out;
    for (const std::string& line : f.game().lines())
        out << QString::fromStdString(line);
    return out;
}

} // namespace

// Qt Test runs the private slots in this order. A slot ending in _data is no test itself; it
// supplies the rows for the slot of the same name without the suffix.
class TestSpreadControl : public QObject {
    Q_OBJECT
private slots:
    void nonStopSpread_data();
    void nonStopSpread();
    void stepByStepSpread();
    void switchingMidSpreadKeepsEverything();
    void togglingWhileIdleOnlyFlipsTheMark();
    void questionMidSpreadStartsOver();
    void ticksAndClicksAfterTheEndChangeNothing();
    void theListShowsEveryLineAsItComes_data();
    void theListShowsEveryLineAsItComes();
};

// The column names must match the QFETCH names in the test. The caption is the line the list
// should open with.
void TestSpreadControl::nonStopSpread_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("caption");
    QTest::newRow("was") << 0 << QStringLiteral("Что было?");
    QTest::newRow("is") << 1 << QStringLiteral("Что есть?");
    QTest::newRow("will be") << 2 << QStringLiteral("Что будет?");
}

void TestSpreadControl::nonStopSpread()
{
    QFETCH(int, question);
    QFETCH(QString, caption);
    auto f = StartGame();
    f->question(question)->trigger();
    // The start-up layout is gone; the first card falls at the first tick.
    QCOMPARE(f->engine().board().PlacedCount, 0);
    QVERIFY(BoardIsEmptySurface(*f));
    QCOMPARE(ListLines(*f), QStringList{caption});
    QVERIFY(f->Timer1.isActive());
    QCOMPARE(f->Timer1.interval(), tarlina::kMainWindow.dealIntervalMs);
    QVERIFY(!f->Command1->isEnabled());
    // The state is checked before each tick, so the timer must still run ahead of the 20th card
    // and be stopped by that same tick, with no extra one needed to finish.
    for (int k = 1; k <= 20; ++k) {
        QCOMPARE(StateOf(*f), State::NonStop);
        f->game().Timer1Tick();
        QCOMPARE(f->engine().board().PlacedCount, k);
    }
    QCOMPARE(StateOf(*f), State::Idle);
    QVERIFY(!f->Timer1.isActive());
    const QStringList lines = ListLines(*f);
    QCOMPARE(lines.first(), caption);
    QVERIFY(lines.size() >= 2);
    // The "nothing" line may appear only as the sole line after the caption: true for a two-line
    // list ending in it, false for a list with any other finding.
    QCOMPARE(lines.contains(QStringLiteral("Ничего!!!")), lines.size() == 2 && lines[1] == QStringLiteral("Ничего!!!"));
    CheckPicture(*f);
}

void TestSpreadControl::stepByStepSpread()
{
    auto f = StartGame();
    f->item(tarlina::Command::NonStop)->trigger();
    QVERIFY(!f->item(tarlina::Command::NonStop)->isChecked());
    f->question(1)->trigger();
    QCOMPARE(f->engine().board().PlacedCount, 2); // two cards at once
    QCOMPARE(StateOf(*f), State::StepByStep);
    QVERIFY(!f->Timer1.isActive());
    // Two cards are already down, so 18 clicks make 20. The button is checked first because a
    // click on a disabled one would do nothing.
    for (int k = 0; k < 18; ++k) {
        QVERIFY(f->Command1->isEnabled());
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    }
    QCOMPARE(f->engine().board().PlacedCount, 20);
    QVERIFY(!f->Command1->isEnabled());
    QCOMPARE(StateOf(*f), State::Idle);
    CheckPicture(*f);
}

void TestSpreadControl::switchingMidSpreadKeepsEverything()
{
    auto f = StartGame();
    f->question(2)->trigger();
    Tick(*f, 7);
    // A copy, so that the live board can be compared with it after the switch.
    const Board before = f->engine().board();
    const QStringList lines = ListLines(*f);
    f->item(tarlina::Command::NonStop)->trigger(); // non-stop -> step by step
    QVERIFY(!f->item(tarlina::Command::NonStop)->isChecked());
    QCOMPARE(StateOf(*f), State::StepByStep);
    QCOMPARE(f->engine().board().Layout, before.Layout);
    QCOMPARE(f->engine().board().Angles, before.Angles);
    QCOMPARE(ListLines(*f), lines);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QCOMPARE(f->engine().board().PlacedCount, 9);
    f->item(tarlina::Command::NonStop)->trigger(); // step by step -> non-stop
    QVERIFY(f->item(tarlina::Command::NonStop)->isChecked());
    QCOMPARE(StateOf(*f), State::NonStop);
    QCOMPARE(f->engine().board().PlacedCount, 9);
    // 7 ticks and 2 clicks gave 9 cards; the switch itself dealt none, so 11 ticks complete the
    // 20.
    Tick(*f, 11);
    QCOMPARE(f->engine().board().PlacedCount, 20);
    QCOMPARE(StateOf(*f), State::Idle);
    CheckPicture(*f);
}

void TestSpreadControl::togglingWhileIdleOnlyFlipsTheMark()
{
    auto f = StartGame();
    const Board before = f->engine().board();
    f->item(tarlina::Command::NonStop)->trigger();
    QVERIFY(!f->item(tarlina::Command::NonStop)->isChecked());
    QCOMPARE(StateOf(*f), State::Idle);
    f->item(tarlina::Command::NonStop)->trigger();
    QVERIFY(f->item(tarlina::Command::NonStop)->isChecked());
    QCOMPARE(StateOf(*f), State::Idle);
    QCOMPARE(f->engine().board().Layout, before.Layout);
    QCOMPARE(f->List1->count(), 0);
}

void TestSpreadControl::questionMidSpreadStartsOver()
{
    auto f = StartGame();
    f->item(tarlina::Command::NonStop)->trigger();
    f->question(0)->trigger();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QTest::mouseRelease(f->pPole, Qt::LeftButton, {}, QPoint(40, 40));
    // The mode in force now decides how the next question starts: with no card placed and the
    // timer running, not with two cards at once.
    f->item(tarlina::Command::NonStop)->trigger(); // now running by itself
    f->question(2)->trigger();
    QCOMPARE(f->engine().board().PlacedCount, 0);
    QCOMPARE(ListLines(*f), QStringList{"Что будет?"});
    for (const auto& column : f->engine().board().Angles)
        for (int a : column)
            QCOMPARE(a, 0);
    for (bool d : f->engine().board().Dealt)
        QVERIFY(!d);
    QCOMPARE(StateOf(*f), State::NonStop);
    QVERIFY(BoardIsEmptySurface(*f));
}

void TestSpreadControl::ticksAndClicksAfterTheEndChangeNothing()
{
    auto f = StartGame();
    f->question(1)->trigger();
    Tick(*f, 20);
    const QImage picture = f->pPole->image();
    const QStringList lines = ListLines(*f);
    // A tick that was already due, and a stray press, find nothing to deal.
    f->game().Timer1Tick();
    // Called directly because the button is disabled by now, and a simulated click would not get
    // as far as the handler.
    f->game().Command1Click();
    QCOMPARE(f->pPole->image(), picture);
    QCOMPARE(ListLines(*f), lines);
    QCOMPARE(StateOf(*f), State::Idle);
}

void TestSpreadControl::theListShowsEveryLineAsItComes_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("nonStop");
    // Four fixed seeds in both modes give eight rows, and a failing one can be repeated from its
    // name.
    for (const quint64 seed : {1ULL, 7ULL, 42ULL, 2024ULL})
        for (const bool nonStop : {true, false})
            QTest::addRow("seed %llu, %s", static_cast<unsigned long long>(seed), nonStop ? "non-stop" : "step by step")
                << seed << nonStop;
}

void TestSpreadControl::theListShowsEveryLineAsItComes()
{
    // After every card, the list widget holds the game's lines, each as it
    // is written, none dropped, doubled or out of order.
    QFETCH(quint64, seed);
    QFETCH(bool, nonStop);
    // Declared before the form, which is given its address, so that it is destroyed after the
    // form.
    SeededRandom random(seed);
    frmForma f(nullptr, &random);
    Main(f);
    if (!nonStop)
        f.item(Command::NonStop)->trigger();
    f.question(1)->trigger();
    QCOMPARE(ListLines(f), EngineLines(f));
    int steps = 0;
    // A full spread takes 20 ticks or 18 clicks; the limit of 40 keeps one that never ends from
    // hanging the test.
    while ((f.Timer1.isActive() || f.Command1->isEnabled()) && steps++ < 40) {
        if (nonStop)
            f.game().Timer1Tick();
        else
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(ListLines(f), EngineLines(f));
    }
    QCOMPARE(f.engine().board().PlacedCount, kCellCount);
    QVERIFY(ListLines(f).size() >= 2);
    QCOMPARE(ListLines(f).front(), QStringLiteral("Что есть?"));
    QCOMPARE(f.List1->count(), static_cast<int>(f.game().lines().size()));
}

QTEST_MAIN(TestSpreadControl)
#include "test_spread_control.moc"
