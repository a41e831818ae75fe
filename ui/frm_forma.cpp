// SPDX-License-Identifier: MIT
#include "frm_forma.h"

#include "accessibility.h"
#include "board_view.h"
#include "cell_names.h"
#include "fonts.h"
#include "line_announcer.h"
#include "menu_keys.h"
#include "oprog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QResource>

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

} // namespace

frmForma::frmForma(QWidget* parent, RandomSource* random)
    : QMainWindow(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , ownRandom_(random ? nullptr : std::make_unique<ClockRandom>())
    , engine_(*this, random ? *random : *ownRandom_)
    , spread_(engine_, *this)
{
    setObjectName(QStringLiteral("frmForma"));
    setWindowTitle(QStringLiteral("Пасьянс \"Тарлина\""));
    setFont(SansSerif(kFormFontPixels, true));

    pRisunok = LoadStrip();
    InstallAccessibility();

    buildMenus();
    buildControls();
    menuKeys = new MenuKeys(*this);
    // The client area below the menu bar is fixed; the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmForma::~frmForma() = default;

void frmForma::buildMenus()
{
    // Menus keep the desktop's own menu font, not the window's. Every
    // property counts as set, or the bar would take the window's bold.
    QFont menuFont = QApplication::font(menuBar());
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Меню"));
    menu->setObjectName(QStringLiteral("Menu"));
    static const char* const kQuestions[3] = {"Что было?", "Что есть?", "Что будет?"};
    for (int n = 0; n < 3; ++n) {
        MenuLevel[static_cast<std::size_t>(n)]
            = menu->addAction(QString::fromUtf8(kQuestions[n]), this, [this, n] { spread_.MenuLevelClick(n); });
        MenuLevel[static_cast<std::size_t>(n)]->setObjectName(QStringLiteral("MenuLevel%1").arg(n));
    }
    menu->addSeparator()->setObjectName(QStringLiteral("MenuSep"));
    MenuNonStop = menu->addAction(QStringLiteral("Без остановки"));
    MenuNonStop->setObjectName(QStringLiteral("MenuNonStop"));
    MenuNonStop->setCheckable(true);
    MenuNonStop->setChecked(true);
    connect(MenuNonStop, &QAction::triggered, this, [this] {
        // Qt has already flipped the mark; the handler flips it itself.
        MenuNonStop->setChecked(!MenuNonStop->isChecked());
        spread_.MenuNonStopClick();
    });
    menu->addSeparator()->setObjectName(QStringLiteral("MenuSep2"));
    MenuExit = menu->addAction(QStringLiteral("Выход"), this, &QWidget::close);
    MenuExit->setObjectName(QStringLiteral("MenuExit"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
    help->setObjectName(QStringLiteral("Help"));
    HelpCalHelpl = help->addAction(QStringLiteral("Вызов справки")); // no help is attached
    HelpCalHelpl->setObjectName(QStringLiteral("HelpCalHelpl"));
    HelpAbout = help->addAction(QStringLiteral("О программе"), this, &frmForma::showAbout);
    HelpAbout->setObjectName(QStringLiteral("HelpAbout"));
}

void frmForma::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    pPole = new BoardView(client);
    pPole->move(4, 4);
    pPole->onRelease = [this](int button, double x, double y) { engine_.TurnCardByMouse(button, x, y); };
    pPole->setEngine(&engine_);
    // Screen readers drop name changes of table cells, so a card turned
    // from the keyboard is also read out as a notification.
    pPole->onKeyTurn
        = [this](Cell cell) { announcer->announce(QString::fromStdString(CellName(engine_.board(), cell))); };

    Label1 = new QLabel(QStringLiteral("Толкование символов:"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(412, 0);
    Label1->adjustSize(); // sized to its text

    List1 = new QListWidget(client);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(412, 24, 213, 264);
    List1->setFont(SansSerif(kListFontPixels, false));
    List1->setSortingEnabled(false);
    // Focusable, so that the keys can walk the meanings; the one selected
    // has its two cards outlined on the board.
    List1->setFocusPolicy(Qt::StrongFocus);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmForma::outlineSelectedMeaning);
    announcer = new LineAnnouncer(List1);

    Command1 = new QPushButton(QStringLiteral("Дальше"), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(416, 296, 89, 33);
    Command1->setEnabled(false);
    Command1->setAutoDefault(true); // Enter lays a card, as Space does
    connect(Command1, &QPushButton::clicked, this, [this] { spread_.Command1Click(); });

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(kDealIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { spread_.Timer1Tick(); });
}

void frmForma::outlineSelectedMeaning()
{
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    const std::optional<ListedMatch> match
        = selected.isEmpty() ? std::nullopt : engine_.MatchOnLine(List1->row(selected.front()));
    if (match)
        pPole->setOutlined({match->placed, match->neighbour});
    else
        pPole->setOutlined({});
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

void frmForma::showAbout()
{
    Oprog about(this);
    about.exec();
}

void frmForma::ClearBoard()
{
    pPole->clear();
}

void frmForma::BlockCopy(int sx, int sy, int w, int h, int dx, int dy)
{
    CopyPixels(pPole->pixels(), dx, dy, StripPixels(), sx, sy, w, h);
    pPole->changed(QRect(dx, dy, w, h));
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
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    List1->addItem(text);
    List1->scrollToBottom();
    announcer->announce(text);
}

void frmForma::ListClear()
{
    List1->clear();
    pPole->setOutlined({});
}

int frmForma::ListCount() const
{
    return List1->count();
}

bool frmForma::TimerEnabled() const
{
    return Timer1.isActive();
}

void frmForma::SetTimerEnabled(bool on)
{
    // Enabling a running timer leaves its count alone; enabling a stopped
    // one starts a full interval.
    if (!on)
        Timer1.stop();
    else if (!Timer1.isActive())
        Timer1.start();
}

bool frmForma::NextEnabled() const
{
    return Command1->isEnabled();
}

void frmForma::SetNextEnabled(bool on)
{
    // A step-by-step spread is played with "Дальше": it takes the focus;
    // when it greys out at the spread's end the board has it back.
    const bool hadFocus = focusWidget() == Command1;
    Command1->setEnabled(on);
    if (on)
        Command1->setFocus(Qt::OtherFocusReason);
    else if (hadFocus)
        pPole->setFocus(Qt::OtherFocusReason);
}

bool frmForma::NonStopChecked() const
{
    return MenuNonStop->isChecked();
}

void frmForma::SetNonStopChecked(bool on)
{
    MenuNonStop->setChecked(on);
}

std::string frmForma::LevelCaption(int index) const
{
    if (index < 0 || index >= static_cast<int>(MenuLevel.size()))
        return {};
    return MenuLevel[static_cast<std::size_t>(index)]->text().toStdString();
}

} // namespace tarlina
