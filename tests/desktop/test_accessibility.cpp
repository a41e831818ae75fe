// SPDX-License-Identifier: MIT
// The game for a screen reader, on Qt's offscreen platform: the board as a
// table of named cells, the events raised as the focus moves, cards turn
// and lines are listed, and the About window's texts and link.
#include "about_window.h"
#include "accessibility_recorder.h"
#include "board_keys.h"
#include "cell_names.h"
#include "line_announcer.h"
#include "menu_keys.h"
#include "speech.h"
#include "spoken_forms.h"
#include "startup.h"
#include "support.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>

using namespace tarlina;
using namespace tarlina::test;

namespace {

QAccessibleInterface* BoardInterface(frmForma& f)
{
    return QAccessible::queryAccessibleInterface(f.pPole);
}

QString Name(const Board& board, Cell cell)
{
    return QString::fromStdString(CellName(board, cell));
}

// The board's cell in a row and column: its children, row by row.
QAccessibleInterface* CellAt(frmForma& f, int row, int column)
{
    return BoardInterface(f)->child(row * kColumns + column);
}

// The board's own account of every cell, checked against the board.
void CheckTable(frmForma& f)
{
    QAccessibleInterface* board = BoardInterface(f);
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Table);
    // No table interface: with one, Orca reads a whole row on Up and Down.
    QVERIFY(!board->tableInterface());
    QCOMPARE(board->childCount(), kCellCount);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            QAccessibleInterface* cell = CellAt(f, row, column);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), board);
            QCOMPARE(board->indexOfChild(cell), row * kColumns + column);
            QVERIFY(!cell->tableCellInterface());
            QVERIFY(cell->text(QAccessible::Name).startsWith(QStringLiteral("%1, %2, ").arg(row + 1).arg(column + 1)));
            QCOMPARE(cell->text(QAccessible::Name), Name(f.engine().board(), {column, row}));
            // Where a pointer finds the cell, the cell is.
            QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
}

} // namespace

// Stands in for the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

namespace {

QString SideNames(int card, int angle)
{
    // Independently of the engine: at a counter-clockwise angle of a
    // quarters, side s shows the card's edge (s + a) mod 4.
    static const char* const kSides[4] = {"слева ", "сверху ", "справа ", "снизу "};
    QStringList parts;
    for (int side = 0; side < 4; ++side)
        parts << QString::fromUtf8(kSides[side])
                + QString::fromUtf8(SymbolName(CardEdges(card)[std::size_t((side + angle / 90) % 4)]).data(),
                    qsizetype(SymbolName(CardEdges(card)[std::size_t((side + angle / 90) % 4)]).size()));
    return parts.join(QStringLiteral(", "));
}

std::vector<RaisedEvent> CellEvents(QAccessible::Event type)
{
    return AccessibilityRecorder::of(type, QAccessible::Cell);
}

QStringList Announced()
{
    QStringList out;
    for (const RaisedEvent& e : AccessibilityRecorder::of(QAccessible::ObjectShow, QAccessible::Notification))
        out << e.name;
    return out;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { recorder_ = std::make_unique<AccessibilityRecorder>(); }
    void cleanup();
    void tableAfterStartUp();
    void tableAfterATurn();
    void tableDuringASpread();
    void focusFollowsTheArrows_data();
    void focusFollowsTheArrows();
    void keyTurnIsNamedAndAnnounced();
    void theFocusedCellTellsTheHelpKeyOnEntry();
    void newLinesAreAnnounced();
    void aboutTextsAndLink();
    void aboutLinkFromTheKeyboard();
    void listIsNamedAndItsMeaningsTellTheirCells();
    void enteringTheBoardTellsItsCell();
    void enteringTheListTellsItsLine_data();
    void enteringTheListTellsItsLine();
    void arrowsInTheListTellTheLineAndItsCells();
    void movingBetweenOpenMenus_data();
    void movingBetweenOpenMenus();

private:
    std::unique_ptr<AccessibilityRecorder> recorder_;
    UrlCatcher catcher_;
};

void TestAccessibility::cleanup()
{
    recorder_.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    catcher_.opened.clear();
}

void TestAccessibility::tableAfterStartUp()
{
    auto f = StartGame();
    CheckTable(*f);
    QAccessibleInterface* board = BoardInterface(*f);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Поле"));
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Поле пять на четыре. Справка по клавише F1"));
    // The deck in card order, unturned.
    for (int k = 0; k < kCellCount; ++k)
        QCOMPARE(board->child(k)->text(QAccessible::Name),
            QStringLiteral("%1, %2, ").arg(k / kColumns + 1).arg(k % kColumns + 1) + SideNames(k, 0));
    QCOMPARE(CellAt(*f, 0, 0)->text(QAccessible::Name),
        QStringLiteral("1, 1, слева МЕЛЬНИЦА, сверху ВЕНОК, справа КОРОНА, снизу ШЛЯПА"));
    // The board is in the window's tree, and its cells point back at it.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.get());
    bool found = false;
    for (QAccessibleInterface* up = board->parent(); up; up = up->parent())
        found = found || up == window;
    QVERIFY(found);
}

void TestAccessibility::tableAfterATurn()
{
    auto f = StartGame();
    QCoreApplication::processEvents(); // the start-up names are reported
    AccessibilityRecorder::events().clear();
    // A left click on card 7 (row 2, column 3) turns it a quarter clockwise.
    QTest::mouseClick(f->pPole, Qt::LeftButton, {}, QPoint(kCellPitch * 2 + 40, kCellPitch * 1 + 40));
    QCOMPARE(f->engine().board().Angles[2][1], 270);
    CheckTable(*f);
    QCOMPARE(CellAt(*f, 1, 2)->text(QAccessible::Name), QStringLiteral("2, 3, ") + SideNames(7, 270));
    // The name change is raised once the step is drawn, on that cell alone.
    QCOMPARE(CellEvents(QAccessible::NameChanged).size(), std::size_t(0));
    QCoreApplication::processEvents();
    const auto changed = CellEvents(QAccessible::NameChanged);
    QCOMPARE(changed.size(), std::size_t(1));
    QCOMPARE(changed[0].row, 1);
    QCOMPARE(changed[0].column, 2);
    QCOMPARE(changed[0].name, QStringLiteral("2, 3, ") + SideNames(7, 270));
}

void TestAccessibility::tableDuringASpread()
{
    auto f = StartGame();
    f->item(tarlina::Command::NonStop)->trigger();
    f->question(0)->trigger();
    QCoreApplication::processEvents();
    CheckTable(*f);
    QVERIFY(!CellAt(*f, 0, 1)->text(QAccessible::Name).endsWith(QStringLiteral("пусто")));
    QCOMPARE(CellAt(*f, 0, 2)->text(QAccessible::Name), QStringLiteral("1, 3, пусто"));
    QCOMPARE(CellAt(*f, 3, 4)->text(QAccessible::Name), QStringLiteral("4, 5, пусто"));
    for (int k = 2; k < kCellCount; ++k) {
        AccessibilityRecorder::events().clear();
        f->game().Command1Click();
        QCoreApplication::processEvents();
        CheckTable(*f);
        // The cell the card went to told of its new name.
        const Cell placed{k % kColumns, k / kColumns};
        bool told = false;
        for (const RaisedEvent& e : CellEvents(QAccessible::NameChanged)) {
            QCOMPARE(e.name, CellAt(*f, e.row, e.column)->text(QAccessible::Name));
            told = told || (e.row == placed.row && e.column == placed.column);
        }
        QVERIFY(told);
    }
}

void TestAccessibility::focusFollowsTheArrows_data()
{
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<int>("toRow");
    QTest::newRow("right") << 0 << 0 << int(Qt::Key_Right) << 1 << 0;
    QTest::newRow("down") << 2 << 1 << int(Qt::Key_Down) << 2 << 2;
    QTest::newRow("left") << 3 << 3 << int(Qt::Key_Left) << 2 << 3;
    QTest::newRow("up") << 4 << 2 << int(Qt::Key_Up) << 4 << 1;
    QTest::newRow("home") << 3 << 2 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("end") << 1 << 1 << int(Qt::Key_End) << 4 << 3;
    QTest::newRow("left edge") << 0 << 2 << int(Qt::Key_Left) << 0 << 2;
    QTest::newRow("right edge") << 4 << 0 << int(Qt::Key_Right) << 4 << 0;
    QTest::newRow("top edge") << 3 << 0 << int(Qt::Key_Up) << 3 << 0;
    QTest::newRow("bottom edge") << 1 << 3 << int(Qt::Key_Down) << 1 << 3;
    QTest::newRow("home at home") << 0 << 0 << int(Qt::Key_Home) << 0 << 0;
}

void TestAccessibility::focusFollowsTheArrows()
{
    QFETCH(int, fromColumn);
    QFETCH(int, fromRow);
    QFETCH(int, key);
    QFETCH(int, toColumn);
    QFETCH(int, toRow);
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    FocusCell(*f, {fromColumn, fromRow});
    QVERIFY(f->pPole->hasFocus());
    AccessibilityRecorder::events().clear();
    QTest::keyClick(f->pPole, Qt::Key(key));
    QCOMPARE(f->pPole->focusCell(), (Cell{toColumn, toRow}));
    QAccessibleInterface* board = BoardInterface(*f);
    QAccessibleInterface* focused = CellAt(*f, toRow, toColumn);
    QCOMPARE(board->focusChild(), focused);
    QVERIFY(focused->state().focused);
    QVERIFY(!CellAt(*f, fromRow == toRow ? (toRow + 1) % kRows : fromRow, fromColumn)->state().focused);
    const auto raised = CellEvents(QAccessible::Focus);
    const bool moved = fromColumn != toColumn || fromRow != toRow;
    QCOMPARE(raised.size(), std::size_t(moved ? 1 : 0));
    if (moved) {
        QCOMPARE(raised[0].row, toRow);
        QCOMPARE(raised[0].column, toColumn);
        QCOMPARE(raised[0].name, Name(f->engine().board(), {toColumn, toRow}));
    }
    // Nothing turned.
    for (const auto& column : f->engine().board().Angles)
        for (int angle : column)
            QCOMPARE(angle, 0);
}

void TestAccessibility::theFocusedCellTellsTheHelpKeyOnEntry()
{
    // As the board gets the focus (the window opening, Tab back to it) its
    // focused cell is described by the help key; after a key on the board
    // no cell is, so an arrow says the cell alone.
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->pPole->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    const QString hint = QString::fromUtf8(tarlina::kHelp.hint.data(), qsizetype(tarlina::kHelp.hint.size()));
    QCOMPARE(CellAt(*f, 0, 0)->text(QAccessible::Description), hint);
    QCOMPARE(CellAt(*f, 0, 1)->text(QAccessible::Description), QString());
    QTest::keyClick(f->pPole, Qt::Key_Right);
    QCOMPARE(CellAt(*f, 0, 1)->text(QAccessible::Description), QString());
    f->List1->setFocus(Qt::TabFocusReason);
    f->pPole->setFocus(Qt::BacktabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(CellAt(*f, 0, 1)->text(QAccessible::Description), hint);
}

void TestAccessibility::keyTurnIsNamedAndAnnounced()
{
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCoreApplication::processEvents();
    FocusCell(*f, {4, 3});
    AccessibilityRecorder::events().clear();
    QTest::keyClick(f->pPole, Qt::Key_Space, Qt::ShiftModifier); // counter-clockwise: 90
    QCoreApplication::processEvents();
    const QString name = QStringLiteral("4, 5, ") + SideNames(19, 90);
    const auto changed = CellEvents(QAccessible::NameChanged);
    QCOMPARE(changed.size(), std::size_t(1));
    QCOMPARE(changed[0].name, name);
    // What the game says of the turn reaches the screen reader once.
    QCOMPARE(Announced(), QStringList{QString::fromStdString(TurnPhrase(false, f->engine().board(), {4, 3}))});
}

void TestAccessibility::newLinesAreAnnounced()
{
    auto f = StartGame();
    f->item(tarlina::Command::NonStop)->trigger();
    AccessibilityRecorder::events().clear();
    for (int question : {2, 0}) {
        f->question(question)->trigger();
        while (f->Command1->isEnabled())
            f->game().Command1Click();
    }
    // The second spread's lines, after the first one's, in order, as the
    // game says them, each utterance the game's words first; the end says
    // every meaning again.
    std::vector<std::string> shown;
    QStringList lines;
    for (const QString& line : ListLines(*f)) {
        shown.push_back(line.toStdString());
        if (line != QStringLiteral("Ничего!!!"))
            lines << QString::fromStdString(SpokenLine(line.toStdString()));
    }
    QStringList announced = Announced();
    QVERIFY(announced.first().startsWith(QStringLiteral("Что будет?")));
    QCOMPARE(announced.last(), QString::fromStdString(SpreadEndPhrase(shown)));
    qsizetype second = -1;
    for (qsizetype k = 0; k < announced.size(); ++k)
        if (announced[k].startsWith(QStringLiteral("Что было?")))
            second = k;
    QVERIFY(second > 0);
    // The lines the last card listed are said by the end alone (two at most).
    const QString said = announced.mid(second, announced.size() - second - 1).join(QStringLiteral(". "));
    qsizetype at = 0, heard = 0;
    for (const QString& line : lines) {
        at = said.indexOf(line, at);
        if (at < 0)
            break;
        at += line.size();
        ++heard;
    }
    QVERIFY2(heard >= 1 && heard + 2 >= lines.size(), qPrintable(said));
    // Each notice keeps its own words, inside a status bar of the main
    // window's, so Orca says no "уведомление" before them.
    auto* announcer = f->findChild<LineAnnouncer*>(QStringLiteral("LineAnnouncer"));
    QVERIFY(announcer);
    // The notices kept end with what was said since the recording began.
    const qsizetype before = qsizetype(announcer->notices().size()) - announced.size();
    QVERIFY(before >= 0);
    for (qsizetype k = 0; k < announced.size(); ++k) {
        QAccessibleInterface* iface
            = QAccessible::queryAccessibleInterface(announcer->notices()[std::size_t(before + k)]);
        QCOMPARE(iface->role(), QAccessible::Notification);
        QCOMPARE(iface->parent(), QAccessible::queryAccessibleInterface(announcer));
        QCOMPARE(iface->parent()->role(), QAccessible::StatusBar);
        QCOMPARE(iface->parent()->parent(), QAccessible::queryAccessibleInterface(f.get()));
        QCOMPARE(iface->parent()->indexOfChild(iface), before + k);
        QCOMPARE(iface->text(QAccessible::Name), announced[qsizetype(k)]);
    }
    // Only a spread's worth is kept.
    for (int k = 0; k < 100; ++k)
        f->Announce("строка");
    QCOMPARE(announcer->notices().size(), LineAnnouncer::kKept);
}

void TestAccessibility::aboutTextsAndLink()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher_, "open");
    auto game = StartGame();
    Oprog about(game.get(), game->siteOpener());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&about);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("О программе"));
    // The painted lines, as paragraphs where they are drawn.
    QStringList texts;
    QAccessibleInterface* link = nullptr;
    for (int k = 0; k < dialog->childCount(); ++k) {
        QAccessibleInterface* child = dialog->child(k);
        QCOMPARE(dialog->indexOfChild(child), k);
        QCOMPARE(child->parent(), dialog);
        // No loose label: Orca would read those of three words or more
        // as the window opens, and the description besides.
        if (!child->object())
            QCOMPARE(child->role(), QAccessible::Paragraph);
        if (child->role() == QAccessible::Paragraph && !child->object()) {
            texts << child->text(QAccessible::Name);
            QVERIFY(QRect(about.mapToGlobal(QPoint(0, 0)), about.size()).contains(child->rect()));
            QVERIFY(!child->state().invisible);
        }
        if (child->role() == QAccessible::Link)
            link = child;
    }
    // Each painted line by its spoken form: the engine's, no colon, no
    // quotation mark, the e-mail address in words.
    QStringList spoken;
    for (int k = 0; k < tarlina::kAboutLineCount; ++k)
        spoken << QString::fromStdString(tarlina::SpokenAboutLine(k));
    QCOMPARE(texts, spoken);
    // Every line and the site in the window's description too, which Orca
    // reads as the window opens.
    QCOMPARE(dialog->text(QAccessible::Description), QString::fromStdString(tarlina::SpokenAbout()));
    QVERIFY(link);
    QCOMPARE(link->object(), about.Label1);
    // The site in words; no scheme, slashes or dots to spell out.
    QCOMPARE(link->text(QAccessible::Name), QString::fromStdString(tarlina::SpokenSite()));
    QCOMPARE(link->text(QAccessible::Description), QString());
    QVERIFY(link->state().focusable);
    // A screen reader's press opens the site.
    QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher_.opened, QList<QUrl>{QUrl(Oprog::siteAddress())});
}

void TestAccessibility::aboutLinkFromTheKeyboard()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher_, "open");
    auto game = StartGame();
    Oprog about(nullptr, game->siteOpener());
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget(), about.OK);
    const QImage unfocused = about.grab().toImage();
    QTest::keyClick(about.OK, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.Label1);
    // The focused link is marked around it.
    QVERIFY(about.grab().toImage() != unfocused);
    QTest::keyClick(about.Label1, Qt::Key_Return);
    QTest::keyClick(about.Label1, Qt::Key_Space);
    QCOMPARE(catcher_.opened.size(), 2);
    QCOMPARE(catcher_.opened.front(), QUrl(Oprog::siteAddress()));
    // Enter on the link opens it and leaves the window open; on OK it closes.
    QVERIFY(about.isVisible());
    QTest::keyClick(about.Label1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.OK);
    QTest::keyClick(about.OK, Qt::Key_Return);
    QVERIFY(!about.isVisible());
}

void TestAccessibility::listIsNamedAndItsMeaningsTellTheirCells()
{
    SeededRandom random(7);
    frmForma f(nullptr, &random);
    Main(f);
    f.question(2)->trigger();
    while (f.Timer1.isActive())
        f.game().Timer1Tick();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f.List1);
    QVERIFY(list);
    // The label's caption, without the colon a reader would spell out.
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Толкование символов"));
    QVERIFY(f.engine().matches().size() >= 2);
    QCOMPARE(list->childCount(), f.List1->count());
    for (int k = 0; k < f.List1->count(); ++k) {
        const std::optional<ListedMatch> match = f.engine().MatchOnLine(k);
        const QString want
            = match ? QString::fromStdString(MatchCellsPhrase(match->placed, match->neighbour)) : QString();
        QAccessibleInterface* line = list->child(k);
        QVERIFY(line);
        // Shown as listed, said as the game says it: a comma for " - ".
        QCOMPARE(
            line->text(QAccessible::Name), QString::fromStdString(SpokenLine(f.List1->item(k)->text().toStdString())));
        QCOMPARE(line->text(QAccessible::Description), want);
    }
    // Focused with no current line, the list makes its first one current
    // without selecting it, so a reader has a line to say.
    QCOMPARE(f.List1->currentRow(), -1);
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.List1->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.List1->currentRow(), 0);
    QVERIFY(f.List1->selectedItems().isEmpty());
    QCOMPARE(f.game().selectedLine(), -1);
}

void TestAccessibility::enteringTheBoardTellsItsCell()
{
    auto f = StartGame();
    FocusCell(*f, {2, 1});
    f->List1->setFocus(Qt::TabFocusReason);
    AccessibilityRecorder::events().clear();
    f->pPole->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(!CellEvents(QAccessible::Focus).empty());
    // Told after the board's own focus, so a reader ends on the cell.
    const RaisedEvent last = AccessibilityRecorder::events().back();
    QCOMPARE(last.type, QAccessible::Focus);
    QCOMPARE(last.role, QAccessible::Cell);
    QCOMPARE(last.row, 1);
    QCOMPARE(last.column, 2);
}

namespace {

// A --seed 7 game after its non-stop "Что было?" spread, shown and active.
std::unique_ptr<frmForma> SpreadDealt(SeededRandom& random)
{
    auto f = std::make_unique<frmForma>(nullptr, &random);
    Main(*f);
    f->question(0)->trigger();
    while (f->Timer1.isActive())
        f->game().Timer1Tick();
    f->show();
    if (!QTest::qWaitForWindowActive(f.get()))
        return nullptr;
    return f;
}

// The last focus raised, once the queued ones are out.
std::vector<RaisedEvent> FocusEvents()
{
    QCoreApplication::processEvents();
    std::vector<RaisedEvent> out;
    for (const RaisedEvent& e : AccessibilityRecorder::events())
        if (e.type == QAccessible::Focus)
            out.push_back(e);
    return out;
}

} // namespace

void TestAccessibility::enteringTheListTellsItsLine_data()
{
    QTest::addColumn<int>("current"); // the current line before, or -1
    QTest::addColumn<int>("told");
    QTest::addColumn<int>("reason");
    QTest::newRow("first time, by Tab") << -1 << 0 << int(Qt::TabFocusReason);
    QTest::newRow("first time, by Shift+Tab") << -1 << 0 << int(Qt::BacktabFocusReason);
    QTest::newRow("back on a meaning") << 2 << 2 << int(Qt::TabFocusReason);
    QTest::newRow("back on the last") << 99 << 99 << int(Qt::OtherFocusReason);
}

void TestAccessibility::enteringTheListTellsItsLine()
{
    QFETCH(int, current);
    QFETCH(int, told);
    QFETCH(int, reason);
    SeededRandom random(7);
    auto f = SpreadDealt(random);
    QVERIFY(f);
    const int last = f->List1->count() - 1;
    QVERIFY(last >= 2);
    if (current >= 0)
        f->List1->setCurrentRow(std::min(current, last), QItemSelectionModel::NoUpdate);
    told = std::min(told, last);
    f->pPole->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    AccessibilityRecorder::events().clear();
    f->List1->setFocus(Qt::FocusReason(reason));
    // After the list's own focus, its current line alone, which a reader
    // ends on.
    const auto afterTheList = [] {
        const std::vector<RaisedEvent> raised = FocusEvents();
        const auto list = std::find_if(
            raised.rbegin(), raised.rend(), [](const RaisedEvent& e) { return e.role == QAccessible::List; });
        return list == raised.rend() ? std::vector<RaisedEvent>{} : std::vector<RaisedEvent>(list.base(), raised.end());
    };
    QTRY_VERIFY(!afterTheList().empty());
    const std::vector<RaisedEvent> after = afterTheList();
    QCOMPARE(after.size(), std::size_t(1));
    QCOMPARE(after.back().role, QAccessible::ListItem);
    QCOMPARE(after.back().name, QString::fromStdString(SpokenLine(f->List1->item(told)->text().toStdString())));
    // The line told is the focused one, over AT-SPI too.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(f->List1)->child(told);
    QVERIFY(line->state().focused);
    QCOMPARE(f->List1->currentRow(), told);
    QCOMPARE(f->game().selectedLine(), -1); // entering selects nothing
}

void TestAccessibility::arrowsInTheListTellTheLineAndItsCells()
{
    SeededRandom random(7);
    auto f = SpreadDealt(random);
    QVERIFY(f);
    f->List1->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f->List1);
    const int count = f->List1->count();
    for (int row = 1; row < count + 1; ++row) {
        AccessibilityRecorder::events().clear();
        QTest::keyClick(f->List1, Qt::Key_Down);
        const int at = std::min(row, count - 1);
        const std::vector<RaisedEvent> raised = FocusEvents();
        if (row == count) { // at the end: nothing moved
            QVERIFY(AccessibilityRecorder::of(QAccessible::Focus, QAccessible::ListItem).empty());
            break;
        }
        QVERIFY(!raised.empty());
        QCOMPARE(raised.back().role, QAccessible::ListItem);
        QCOMPARE(raised.back().name, QString::fromStdString(SpokenLine(f->List1->item(at)->text().toStdString())));
        const std::optional<ListedMatch> match = f->engine().MatchOnLine(at);
        QVERIFY(match);
        QCOMPARE(list->child(at)->text(QAccessible::Description),
            QString::fromStdString(MatchCellsPhrase(match->placed, match->neighbour)));
        QCOMPARE(f->game().selectedLine(), at);
    }
    // Emptied by a new spread while focused: a later entry tells nothing.
    f->pPole->setFocus(Qt::TabFocusReason);
    f->game().ListSelect(-1);
    f->ListClear();
    AccessibilityRecorder::events().clear();
    f->List1->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(AccessibilityRecorder::of(QAccessible::Focus, QAccessible::ListItem).empty());
}

namespace {

// Counts the focus events a widget receives.
class FocusInCount : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::FocusIn ? 1 : 0;
        return false;
    }
};

} // namespace

void TestAccessibility::movingBetweenOpenMenus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("item"); // the first item, highlighted
    QTest::newRow("Right") << "Menu" << int(Qt::Key_Right) << 0 << QString() << "Help"
                           << "HelpCalHelpl";
    QTest::newRow("Left") << "Help" << int(Qt::Key_Left) << 0 << QString() << "Menu"
                          << "MenuLevel0";
    QTest::newRow("Left wraps round") << "Menu" << int(Qt::Key_Left) << 0 << QString() << "Help"
                                      << "HelpCalHelpl";
    QTest::newRow("Right wraps round") << "Help" << int(Qt::Key_Right) << 0 << QString() << "Menu"
                                       << "MenuLevel0";
    QTest::newRow("Alt+С") << "Menu" << 0x0421 << int(Qt::AltModifier) << QStringLiteral("с") << "Help"
                           << "HelpCalHelpl";
    QTest::newRow("Alt+М") << "Help" << 0x041C << int(Qt::AltModifier) << QStringLiteral("м") << "Menu"
                           << "MenuLevel0";
}

void TestAccessibility::movingBetweenOpenMenus()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, to);
    QFETCH(QString, item);
    auto f = StartGame();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    auto* left = f->findChild<QMenu*>(from);
    auto* reached = f->findChild<QMenu*>(to);
    QVERIFY(left && reached);
    f->menuKeys->openMenu(left);
    QTRY_COMPARE(QApplication::activePopupWidget(), left);
    QCoreApplication::processEvents();

    FocusInCount watch;
    f->pPole->installEventFilter(&watch);
    bool shownBeforeTheOldCloses = false;
    const QMetaObject::Connection closing
        = connect(left, &QMenu::aboutToHide, this, [&] { shownBeforeTheOldCloses = reached->isVisible(); });
    AccessibilityRecorder::events().clear();
    // The key as the window system hands it on, shortcut check first;
    // QTest would press Alt on its own before it.
    for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(left->isVisible() ? static_cast<QWidget*>(left) : reached, &event);
    }
    QCoreApplication::processEvents();
    disconnect(closing);
    f->pPole->removeEventFilter(&watch);

    QCOMPARE(QApplication::activePopupWidget(), reached);
    QVERIFY(!left->isVisible());
    QCOMPARE(f->menuBar()->activeAction(), reached->menuAction());
    QCOMPARE(reached->activeAction()->objectName(), item);
    QVERIFY(shownBeforeTheOldCloses);
    // The window below never had the focus back in between, and a reader
    // was told of the new menu's item, last, and of nothing else.
    QCOMPARE(watch.count, 0);
    const std::vector<RaisedEvent> raised = FocusEvents();
    QVERIFY(!raised.empty());
    for (const RaisedEvent& e : raised)
        QVERIFY2(e.role == QAccessible::MenuItem, qPrintable(e.name));
    QCOMPARE(raised.back().name, reached->activeAction()->text());
    // Escape closes it as usual.
    QTest::keyClick(reached, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
