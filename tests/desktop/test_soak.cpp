// SPDX-License-Identifier: MIT
// A soak test: the real window driven through long random sequences of
// everything a user can do (questions, mode switches, ticks, Next presses,
// mouse releases of any button anywhere, the board's keys, list lines
// selected, the About window), checking after every event that the game is
// in a sound state. TARLINA_SOAK_EVENTS sets the number of events (100,000
// by default).
#include "about_window.h"
#include "board_view.h"
#include "deck.h"
#include "support.h"
#include "window_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <set>

using namespace tarlina;
using namespace tarlina::test;

namespace {

// What the test itself knows of the game: whether a question was asked, and
// which.
struct Story {
    // While this is false, check() demands an empty list and both the timer and the button off.
    // Once a question is asked it stays true for the rest of the sequence.
    bool asked = false;
    // The menu item's caption, which must head the list.
    QString question;
};

// Holds the form by reference, so the form must outlive it, and keeps the last expected picture
// between calls, so each form needs a Checker of its own.
class Checker {
public:
    explicit Checker(frmForma& f)
        : f_(f)
        , strip_(Strip())
    {
    }

    // Empty when all is well, otherwise what is wrong.
    QString check(const Story& story)
    {
        const Board& b = f_.engine().board();
        // Exactly one of the two drives a running spread: the timer in non-stop mode, the button
        // step by step. With both on or both off, timer equals next, and the message reports 2 or
        // 0. When no spread runs, both must be off.
        const bool timer = f_.Timer1.isActive(), next = f_.Command1->isEnabled();
        const bool running = story.asked && b.PlacedCount < kCellCount;
        if (running && timer == next)
            return QStringLiteral("a running spread has %1 of timer and button enabled").arg(timer ? 2 : 0);
        if (!running && (timer || next))
            return QStringLiteral("no spread runs, yet the timer or the button is enabled");
        if (b.PlacedCount < 0 || b.PlacedCount > kCellCount)
            return QStringLiteral("PlacedCount is %1").arg(b.PlacedCount);
        std::array<bool, kCardCount> seen{};
        // Cells are walked in laying order, row by row: with five columns, k = 7 is column 2, row
        // 1.
        for (int k = 0; k < kCellCount; ++k) {
            const int v = b.Layout[k % kColumns][k / kColumns];
            // Cells from PlacedCount on must hold 0. Earlier ones hold a card number from 1 to
            // kCardCount, not met before. The range tests come first so that seen is not indexed
            // out of bounds.
            if (k >= b.PlacedCount ? v != 0 : (v < 1 || v > kCardCount || seen[v - 1]))
                return QStringLiteral("cell %1 holds %2 with %3 placed").arg(k).arg(v).arg(b.PlacedCount);
            if (v)
                seen[v - 1] = true;
            const int a = b.Angles[k % kColumns][k / kColumns];
            if (a != 0 && a != 90 && a != 180 && a != 270)
                return QStringLiteral("angle %1").arg(a);
        }
        // Layout counts cards from 1 and Dealt from 0, hence the v - 1 above. The comparison
        // catches both a card marked as dealt but absent from the board and one on the board but
        // not marked.
        if (story.asked)
            for (int card = 0; card < kCardCount; ++card)
                if (seen[card] != b.Dealt[card])
                    return QStringLiteral("Dealt and Layout disagree on card %1").arg(card);

        const QStringList lines = ListLines(f_);
        if (!story.asked && !lines.isEmpty())
            return QStringLiteral("lines before any question");
        if (story.asked) {
            // value(0) copes with an empty list, so a missing heading becomes a reported problem
            // instead of an index out of range.
            if (lines.value(0) != story.question)
                return QStringLiteral("the list does not begin with the question");
            const std::set<QString> distinct(lines.begin(), lines.end());
            if (int(distinct.size()) != lines.size())
                return QStringLiteral("a line twice");
            // This line may stand only right below the question, as the last of two lines, and
            // only once the board is full.
            const qsizetype nothing = lines.indexOf(QStringLiteral("Ничего!!!"));
            if (nothing >= 0 && (nothing != 1 || lines.size() != 2 || b.PlacedCount != kCellCount))
                return QStringLiteral("\"Ничего!!!\" where something matched or the spread goes on");
            if (b.PlacedCount == kCellCount && lines.size() < 2)
                return QStringLiteral("a finished spread with nothing listed");
        }

        // The expected picture is rebuilt only when a card or an angle has changed, which keeps a
        // check after every event affordable. The comparison below still runs each time, so a
        // stray repaint is noticed too.
        if (b.Layout != layout_ || b.Angles != angles_) {
            layout_ = b.Layout;
            angles_ = b.Angles;
            expected_ = ExpectedBoard(b, strip_, f_.pPole->background().rgb());
        }
        const QImage& shown = f_.pPole->image();
        // Rows are compared one at a time, over the board's width only, because a QImage may keep
        // its scan lines apart in memory. Both pictures must have 32-bit pixels.
        for (int y = 0; y < kBoardHeight; ++y)
            if (std::memcmp(shown.constScanLine(y), expected_.constScanLine(y), sizeof(QRgb) * kBoardWidth) != 0)
                return QStringLiteral("the board picture differs from Layout and Angles in row %1").arg(y);
        return {};
    }

private:
    frmForma& f_;
    QImage strip_, expected_;
    Grid<int> layout_{}, angles_{};
};

// Sends a release with no press before it, at a position that may be fractional or far outside the
// widget. sendEvent delivers it before returning, so the game has already reacted when the checker
// looks.
void Release(QWidget* w, Qt::MouseButton button, QPointF at)
{
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomSequences();
};

void TestSoak::randomSequences()
{
    // Text that is not a number reads as 0: no event runs, and the final check on the About count
    // fails.
    const qint64 total = qEnvironmentVariableIsSet("TARLINA_SOAK_EVENTS")
        ? qEnvironmentVariable("TARLINA_SOAK_EVENTS").toLongLong()
        : 100000;
    // A total of 25,000 makes three sequences, of 10,000, 10,000 and 5,000 events, each with a new
    // window and new seeds.
    constexpr qint64 kPerSequence = 10000;
    static const Qt::MouseButton kButtons[]
        = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton, Qt::NoButton};
    qint64 done = 0, abouts = 0;
    for (std::uint64_t seed = 1; done < total; ++seed) {
        // Declared before the form, which keeps a pointer to it, so that it is destroyed after the
        // form.
        tarlina::SeededRandom dealing(seed * 7919);
        frmForma form(nullptr, &dealing);
        Main(form);
        SplitMix64 pick(seed);
        auto below = [&](std::uint64_t n) { return int(pick() % n); };
        Story story;
        Checker checker(form);
        const QString start = checker.check(story);
        QVERIFY2(start.isEmpty(), qPrintable(start));
        for (qint64 k = 0; k < kPerSequence && done < total; ++k, ++done) {
            // The bounds set the weights out of 112: 4 questions, 5 mode switches, 26 ticks, 20
            // Next presses, 44 releases, 9 keys, 3 selections and 1 About window.
            const int what = below(112);
            QString event;
            if (what < 4) {
                const int n = below(3);
                form.question(n)->trigger();
                story = {true, form.question(n)->text()};
                event = QStringLiteral("question %1").arg(n);
            } else if (what < 9) {
                form.item(tarlina::Command::NonStop)->trigger();
                event = QStringLiteral("mode");
            } else if (what < 35) {
                // The timer's tick; now and then one that was already due
                // when the timer stopped.
                if (form.Timer1.isActive() || below(10) == 0)
                    form.game().Timer1Tick();
                event = QStringLiteral("tick");
            } else if (what < 55) {
                // At a disabled button the click does nothing, and the state must stay sound all
                // the same.
                QTest::mouseClick(form.Command1, Qt::LeftButton);
                event = QStringLiteral("next");
            } else if (what < 99) {
                QPointF at;
                switch (below(4)) {
                case 0: at = QPointF(below(405), below(324)); break; // on the cells
                case 1: at = QPointF(below(4000) / 7.0 - 100, below(4000) / 9.0 - 100); break; // fractional, around
                case 2: at = QPointF(80 + 81 * below(5), 80 + 81 * below(4)); break; // on the gaps
                default: at = QPointF(double(pick() % 2000001) - 1000000, double(pick() % 2000001) - 1000000); break;
                }
                Release(form.pPole, kButtons[below(6)], at);
                event = QStringLiteral("release at %1,%2").arg(at.x()).arg(at.y());
            } else if (what < 108) {
                // The board's keys, with and without modifiers.
                static const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                    Qt::Key_End, Qt::Key_Space, Qt::Key_Space, Qt::Key_Return};
                // Repeated entries weigh the draw: no modifier comes up two times in five, and
                // Space two in nine.
                static const Qt::KeyboardModifiers kMods[]
                    = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
                const Qt::Key key = kKeys[below(9)];
                const Qt::KeyboardModifiers mods = kMods[below(5)];
                QTest::keyClick(form.pPole, key, mods);
                event = QStringLiteral("key %1 %2").arg(int(key)).arg(int(mods));
            } else if (what < 111) {
                // A line of the list selected, or none; its cards are outlined.
                const int row = below(std::uint64_t(form.List1->count()) + 2) - 1;
                // With three lines the row runs from -1 to 3. Both ends name no line, so nothing
                // may be outlined.
                form.List1->setCurrentRow(row);
                const std::optional<ListedMatch> match = form.engine().MatchOnLine(row);
                const std::vector<Cell> want
                    = match ? std::vector<Cell>{match->placed, match->neighbour} : std::vector<Cell>{};
                if (form.pPole->outlined() != want)
                    QFAIL(qPrintable(QStringLiteral("seed %1, event %2: line %3 outlines the wrong cards")
                                         .arg(seed)
                                         .arg(k)
                                         .arg(row)));
                event = QStringLiteral("select %1").arg(row);
            } else {
                // Queued before the window opens, so that it fires inside the modal window's own
                // event loop and closes it from there.
                QTimer::singleShot(0, &form, [] {
                    if (auto* about = qobject_cast<Oprog*>(QApplication::activeModalWidget()))
                        about->accept();
                });
                form.item(tarlina::Command::About)->trigger();
                ++abouts;
                event = QStringLiteral("about");
            }
            const QString problem = checker.check(story);
            if (!problem.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4").arg(seed).arg(k).arg(event, problem)));
        }
    }
    // About one event in 112 opens the window, some 890 in a default run. A very short run may
    // open none and fail here.
    QVERIFY(abouts > 0);
    qInfo("%lld events, the About window opened %lld times", done, abouts);
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
