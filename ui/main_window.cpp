// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "about_window.h"
#include "accessibility.h"
#include "board_view.h"
#include "cell_names.h"
#include "fonts.h"
#include "key_map.h"
#include "line_announcer.h"
#include "list_focus.h"
#include "menu_keys.h"
#include "open_url.h"
#include "speech.h"
#include "spoken_forms.h"
#include "zoom_setting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QResource>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

namespace tarlina {
namespace {

// The card strip, from the raw copy made at build time when it is there
// and whole, otherwise decoded from the PNG. The raw pixels are used where
// they lie in the program's read-only data when they are aligned for it.
QImage LoadStrip()
{
    const QResource raw(QStringLiteral(":/strip/cards.rgb32"));
    const qint64 bytes = qint64(kStripWidth) * kStripHeight * 4;
    if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression && raw.size() == bytes) {
        if (reinterpret_cast<quintptr>(raw.data()) % alignof(Pixel) == 0)
            return QImage(raw.data(), kStripWidth, kStripHeight, kStripWidth * 4, QImage::Format_RGB32);
        QImage strip(kStripWidth, kStripHeight, QImage::Format_RGB32);
        for (int y = 0; y < kStripHeight; ++y)
            std::memcpy(strip.scanLine(y), raw.data() + qsizetype(y) * kStripWidth * 4, std::size_t(kStripWidth) * 4);
        return strip;
    }
    return QImage(QStringLiteral(":/assets/cards.png")).convertToFormat(QImage::Format_RGB32);
}

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect Geometry(const Rect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

// Keeps the hourglass up for the life of the object, also if what runs
// meanwhile leaves early.
class WaitPointer {
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace

frmForma::frmForma(QWidget* parent, RandomSource* random)
    : QMainWindow(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , ownRandom_(random ? nullptr : std::make_unique<ClockRandom>())
    , game_(*this, random ? *random : *ownRandom_)
{
    setObjectName(Text(kMainWindow.name));
    setWindowTitle(Text(kMainWindow.title));
    // Said without the quotation marks the title shows.
    setAccessibleName(QString::fromStdString(SpokenTitle()));
    setFont(SansSerif(kMainWindow.font.pixels, kMainWindow.font.bold));

    pRisunok = LoadStrip();
    InstallAccessibility();

    buildMenus();
    buildControls();
    menuKeys = new MenuKeys(*this);
    installEventFilter(this); // the keys no control had
    holdSize();

    // At the zoom chosen last time, as far as the screen has room for it.
    fittingZoom_ = true;
    fitZoom();
    game_.ZoomRestored(StoredZoom());
    fittingZoom_ = false;
}

frmForma::~frmForma() = default;

QAction* frmForma::item(ItemId id) const
{
    const auto at = items.find(id);
    return at == items.end() ? nullptr : at->second;
}

QAction* frmForma::item(Command command) const
{
    const MenuItem* entry = ItemFor(command);
    return entry ? item(IdOf(*entry)) : nullptr;
}

QAction* frmForma::question(int index) const
{
    for (const Menu& menu : Menus())
        for (const MenuItem& entry : menu.items)
            if (entry.command == Command::Ask && entry.question == index)
                return item(IdOf(entry));
    return nullptr;
}

void frmForma::buildMenus()
{
    // Menus keep the desktop's own menu font, not the window's. Every
    // property counts as set, or the bar would take the window's bold.
    menuFont_ = QApplication::font(menuBar());
    menuFont_.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont_);
    for (const Menu& table : Menus()) {
        QMenu* menu = menuBar()->addMenu(Text(table.caption));
        menu->setObjectName(Text(table.name));
        for (const MenuItem& entry : table.items) {
            if (entry.separator()) {
                menu->addSeparator()->setObjectName(Text(entry.name));
                continue;
            }
            QAction* action = menu->addAction(Text(entry.caption));
            action->setObjectName(Text(entry.name));
            if (entry.checkable) {
                action->setCheckable(true);
                action->setChecked(entry.checkedAtStart);
            }
            // Shown beside the item; the game takes the key itself wherever
            // the focus is, so the action only hears it in its open menu.
            action->setShortcut(QKeySequence::fromString(
                QString::fromStdString(ShortcutText(entry.shortcut)), QKeySequence::PortableText));
            action->setShortcutContext(Qt::WidgetShortcut);
            const ItemId id = IdOf(entry);
            connect(action, &QAction::triggered, this, [this, action, id] {
                // Qt has flipped a check mark already; the game sets it.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                game_.MenuCommand(id);
            });
            items[id] = action;
        }
    }
}

void frmForma::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kMainWindow.clientWidth, kMainWindow.clientHeight);
    setCentralWidget(client);
    client_ = client;

    pPole = new BoardView(client);
    pPole->setGeometry(Geometry(kMainWindow.board));
    pPole->setGame(&game_);
    pPole->onCellAction = [this](Cell cell, bool turn) { game_.CellAction(cell, turn); };
    pPole->installEventFilter(this);

    Label1 = new QLabel(Text(kMainWindow.labelCaption), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Geometry(kMainWindow.label));

    List1 = new QListWidget(client);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(Geometry(kMainWindow.list));
    List1->setFont(SansSerif(kMainWindow.listFont.pixels, kMainWindow.listFont.bold));
    List1->setSortingEnabled(false);
    // Focusable, so that the keys can walk the meanings; the one selected
    // has its two cards outlined on the board.
    List1->setFocusPolicy(Qt::StrongFocus);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = List1->selectedItems();
        game_.ListSelect(selected.isEmpty() ? -1 : List1->row(selected.front()));
    });
    List1->installEventFilter(this);
    // Named by its label's caption as said, with no colon to spell out.
    List1->setAccessibleName(QString::fromStdString(SpokenListName()));
    Label1->setBuddy(List1);
    announcer = new LineAnnouncer(List1);

    Command1 = new QPushButton(Text(kMainWindow.nextCaption), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Geometry(kMainWindow.next));
    Command1->setEnabled(false);
    Command1->setAutoDefault(true); // Enter lays a card, as Space does
    connect(Command1, &QPushButton::clicked, this, [this] { game_.Command1Click(); });
    Command1->installEventFilter(this);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &QTimer::timeout, this, [this] { game_.Timer1Tick(); });
}

void frmForma::holdSize()
{
    // The client area below the menu bar is fixed, and so is the window:
    // its minimum and maximum sizes are one, so no window manager request
    // (maximize, a resize, a double click on the title bar) changes it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    setFixedSize(sizeHint());
}

void frmForma::layOut(int zoom)
{
    // Every length and font of the tables times the zoom: the text is laid
    // out at its size, and the board shows each pixel as a block.
    const auto scaled
        = [zoom](const Rect& r) { return QRect(r.x * zoom, r.y * zoom, r.width * zoom, r.height * zoom); };
    QFont menuFont = menuFont_;
    if (menuFont_.pixelSize() > 0)
        menuFont.setPixelSize(menuFont_.pixelSize() * zoom);
    else
        menuFont.setPointSizeF(menuFont_.pointSizeF() * zoom);
    menuBar()->setFont(menuFont);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(menuFont);
    setFont(SansSerif(kMainWindow.font.pixels * zoom, kMainWindow.font.bold));
    client_->setFixedSize(kMainWindow.clientWidth * zoom, kMainWindow.clientHeight * zoom);
    pPole->setZoom(zoom);
    pPole->setGeometry(scaled(kMainWindow.board));
    Label1->setGeometry(scaled(kMainWindow.label));
    List1->setGeometry(scaled(kMainWindow.list));
    List1->setFont(SansSerif(kMainWindow.listFont.pixels * zoom, kMainWindow.listFont.bold));
    Command1->setGeometry(scaled(kMainWindow.next));
    holdSize();
}

void frmForma::fitZoom()
{
    const QScreen* shownOn = screen();
    if (!shownOn)
        return;
    const QRect room = shownOn->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const double zoom = game_.zoom();
    game_.ZoomFits(LargestZoom({width() / zoom, height() / zoom}, {double(frame.width()), double(frame.height())},
        {double(room.width()), double(room.height())}));
}

void frmForma::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fittingZoom_ = true;
    fitZoom();
    fittingZoom_ = false;
}

void frmForma::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Another screen, or a frame the window manager has just drawn.
    fittingZoom_ = true;
    fitZoom();
    fittingZoom_ = false;
}

void frmForma::keepOnScreen()
{
    // Grown towards the right and the bottom, the window moves back in as
    // far as it went out.
    const QScreen* shownOn = screen();
    if (!isVisible() || !shownOn)
        return;
    const QRect room = shownOn->availableGeometry(), frame = frameGeometry();
    const int dx = std::max(room.left() - frame.left(), std::min(0, room.right() - frame.right()));
    const int dy = std::max(room.top() - frame.top(), std::min(0, room.bottom() - frame.bottom()));
    if (dx != 0 || dy != 0)
        move(pos() + QPoint(dx, dy));
}

void frmForma::SetZoom(int zoom)
{
    layOut(zoom);
    keepOnScreen();
    if (!fittingZoom_)
        StoreZoom(zoom);
}

void frmForma::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // With no window manager to hold the size hints, any client can resize
    // the window (XResizeWindow); Qt follows the server. Put the size back
    // once the server's change has been taken in.
    if (event->size() != minimumSize() && minimumSize() == maximumSize())
        QTimer::singleShot(0, this, [this] {
            if (size() != minimumSize())
                resize(minimumSize());
        });
}

void frmForma::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Maximised or full screen from outside: the window stays as it is.
    if (event->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        QTimer::singleShot(
            0, this, [this] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); });
}

FocusTarget frmForma::targetOf(const QObject* widget) const
{
    if (widget == pPole)
        return FocusTarget::Board;
    if (widget == List1)
        return FocusTarget::List;
    if (widget == Command1)
        return FocusTarget::Next;
    return FocusTarget::Other;
}

QWidget* frmForma::widgetFor(FocusTarget target) const
{
    switch (target) {
    case FocusTarget::Board: return pPole;
    case FocusTarget::List: return List1;
    case FocusTarget::Next: return Command1;
    case FocusTarget::Other: break;
    }
    return nullptr;
}

bool frmForma::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && gameKey(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    const FocusTarget target = targetOf(watched);
    if (target == FocusTarget::Other)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // The list reads its current line as it gets the focus: with none
        // yet, the first one is made current, without selecting it.
        if (target == FocusTarget::List) {
            if (List1->currentRow() < 0 && List1->count() > 0)
                List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
            TellCurrentLineOnFocus(List1);
        }
        if (!movingFocus_)
            focusIn(target, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        if (!movingFocus_)
            focusIn(FocusTarget::Other, static_cast<QFocusEvent*>(event)->reason());
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmForma::gameKey(QObject* watched, const QKeyEvent& event)
{
    // The keys reach the game before the control with the focus sees them
    // (the list would take the arrows, the button Space); the window's own
    // are those that no control had, when the focus is on none of the three.
    if (watched == this ? targetOf(focusWidget()) != FocusTarget::Other : targetOf(watched) == FocusTarget::Other)
        return false;
    const GameKeyPress key = ToGame(event);
    if (key.key != Key::None && game_.KeyPress(key.key, key.modifiers))
        return true;
    // The menu bar's keys with the menus closed (F10, Alt with a letter).
    return menuKeys && menuKeys->barKey(key);
}

void frmForma::focusIn(FocusTarget target, Qt::FocusReason reason)
{
    reported_ = target;
    game_.FocusChanged(target, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
}

void frmForma::loadWindowIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icons/tarlina-16.png"));
    icon.addFile(QStringLiteral(":/assets/icon.png"));
    icon.addFile(QStringLiteral(":/assets/icons/tarlina-48.png"));
    setWindowIcon(icon);
}

void frmForma::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program whatever else is open. The
    // automatic quit after the last window is not enough: a menu that a
    // queued click opens after this window has closed calls it off, and the
    // program would wait for ever with no window. An explicit quit closes
    // every other window, pop-ups and the About window too, and ends the
    // event loops with status 0.
    if (event->isAccepted())
        QCoreApplication::quit();
}

std::function<void()> frmForma::siteOpener()
{
    return [this] { game_.OpenSite(); };
}

void frmForma::showAbout()
{
    Oprog about(this, siteOpener());
    about.exec();
}

void frmForma::ClearBoard()
{
    pPole->clear();
}

ConstPixelView frmForma::StripPixels() const
{
    return {reinterpret_cast<const Pixel*>(pRisunok.constBits()), pRisunok.width(), pRisunok.height(),
        pRisunok.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(Pixel))};
}

PixelView frmForma::BoardPixels()
{
    return pPole->pixels();
}

void frmForma::BoardPixelsChanged(int x, int y, int w, int h)
{
    pPole->changed(QRect(x, y, w, h));
}

void frmForma::ListAppend(std::string_view line)
{
    auto* item = new QListWidgetItem(Text(line));
    // Read with a comma where it shows " - ", as the game says it.
    item->setData(Qt::AccessibleTextRole, QString::fromStdString(SpokenLine(line)));
    // A meaning tells a screen reader where its two cards lie.
    if (const std::optional<ListedMatch> match = engine().MatchOnLine(List1->count()))
        item->setData(
            Qt::AccessibleDescriptionRole, QString::fromStdString(MatchCellsPhrase(match->placed, match->neighbour)));
    List1->addItem(item);
    List1->scrollToBottom();
}

void frmForma::ListClear()
{
    // The game has dropped the selection with the lines.
    const QSignalBlocker quiet(List1);
    List1->clear();
}

void frmForma::SetTimerEnabled(bool on, int intervalMs)
{
    if (on)
        Timer1.start(intervalMs); // a full interval before the first tick
    else
        Timer1.stop();
}

void frmForma::SetNextEnabled(bool on)
{
    // Switched off under the focus, the button hands it on by itself; the
    // game still counts it on "Дальше" and moves it where its rule says.
    movingFocus_ = true;
    Command1->setEnabled(on);
    if (on && reported_ == FocusTarget::Next && !Command1->hasFocus())
        Command1->setFocus(Qt::OtherFocusReason);
    movingFocus_ = false;
}

void frmForma::SetNonStopChecked(bool on)
{
    if (QAction* action = item(Command::NonStop))
        action->setChecked(on);
}

void frmForma::ShowFocusFrame(Cell cell, bool shown)
{
    pPole->showFocusFrame(cell, shown);
}

void frmForma::ShowOutline(const std::vector<Cell>& cells)
{
    pPole->setOutlined(cells);
}

void frmForma::MoveFocus(FocusTarget target)
{
    QWidget* widget = widgetFor(target);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    // No focus event comes when the widget has the focus already (Qt moved
    // it there itself) or the window is not active: tell the game directly.
    if (reported_ != target)
        focusIn(target, Qt::OtherFocusReason);
}

void frmForma::ShowAbout()
{
    showAbout();
}

void frmForma::OpenWebAddress(std::string_view address)
{
    WaitPointer wait;
    OpenURL(Text(address)); // a failure leaves no trace
}

void frmForma::Exit()
{
    close();
}

void frmForma::ShowHelp()
{
    // One short part at a time, each a box of its own that a screen reader
    // reads whole as it opens: "Дальше" (Enter) goes on to the next part,
    // "Закрыть" (Escape) ends the help. The box itself has the focus, so
    // Orca says its title and text and no button after them; Enter still
    // chooses the default button, and Tab reaches both. A screen reader
    // takes the box for a dialog (accessibility.cpp).
    for (int part = 0; part < HelpPartCount(Edition::Desktop); ++part) {
        QMessageBox help(QMessageBox::NoIcon, QString::fromStdString(HelpPartTitle(Edition::Desktop, part)),
            Text(HelpPart(Edition::Desktop, part)), QMessageBox::NoButton, this);
        help.setObjectName(QStringLiteral("HelpText"));
        QPushButton* next = part + 1 < HelpPartCount(Edition::Desktop)
            ? help.addButton(Text(kHelp.nextCaption), QMessageBox::AcceptRole)
            : nullptr;
        QPushButton* close = help.addButton(Text(kHelp.closeCaption), QMessageBox::RejectRole);
        help.setDefaultButton(next ? next : close);
        help.setEscapeButton(close);
        // After the default button, which takes the focus when it is set.
        help.setFocusPolicy(Qt::StrongFocus);
        help.setFocus(Qt::OtherFocusReason);
        help.exec();
        if (!next || help.clickedButton() != next)
            return;
    }
}

void frmForma::Announce(std::string_view text)
{
    announcer->announce(Text(text));
}

} // namespace tarlina
