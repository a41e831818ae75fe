// SPDX-License-Identifier: MIT
#include "oprog.h"

#include "about_settings.h"
#include "fonts.h"
#include "hand_hotspot.h"
#include "open_url.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace tarlina {
namespace {

// Builds a modal About window whose widgets sit at fixed pixel positions and whose text, separator
// and flag are painted straight onto the dialog. The link is a plain label: the dialog filters its
// events, and a key or click on it ends in Label1Click, which hands the site's address to OpenURL.
// Painting reads the label's focus and geometry, so a change to the link also affects paintEvent.
const QColor kGrey(192, 192, 192);
const QColor kLinkBlue(0, 0, 192);

QCursor HandCursor()
{
    // The fingertip is the pointer's hot spot.
    const QBitmap bitmap = QBitmap::fromImage(QImage(QStringLiteral(":/assets/hand-bitmap.png")));
    const QBitmap mask = QBitmap::fromImage(QImage(QStringLiteral(":/assets/hand-mask.png")));
    return QCursor(bitmap, mask, kHandHotSpotX, kHandHotSpotY);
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

QString Oprog::siteAddress()
{
    return QStringLiteral(TARLINA_SITE);
}

QStringList Oprog::textLines()
{
    // paintEvent pairs these by index with kTextRows. The last one is only a label: its row, 112,
    // is also the y at which the link is placed.
    return {
        QStringLiteral("Автор  : ") + QStringLiteral(TARLINA_AUTHOR),
        QStringLiteral("Версия: 2.0"),
        QStringLiteral("Дата    : 8 июля 2008 год"),
        QStringLiteral("E - mail :  ") + QStringLiteral(TARLINA_EMAIL),
        QStringLiteral("Сайт    :"),
    };
}

QString Oprog::siteCaption()
{
    QString caption = QUrl(siteAddress()).toDisplayString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    if (caption.startsWith(QLatin1String("//")))
        caption.remove(0, 2);
    return caption;
}

Oprog::Oprog(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Oprog"));
    setWindowTitle(QStringLiteral("О программе"));
    setModal(true);
    setFixedSize(kAboutWidth, kAboutHeight);
    setFont(SansSerif(kFormFontPixels, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGrey);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(280, 160, 89, 33);
    OK->setDefault(true);
    OK->setAutoDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(siteCaption());
    // The link is reached with Tab and opened with Enter or Space.
    Label1->setFocusPolicy(Qt::StrongFocus);
    QFont link = SansSerif(kFormFontPixels, true);
    link.setUnderline(true);
    Label1->setFont(link);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, kLinkBlue);
    Label1->setPalette(lp);
    Label1->move(192, 112);
    // Text and font have to be set by now, as the size follows from both; the click test and the
    // focus rectangle use the result.
    Label1->adjustSize(); // sized to its text
    Label1->setCursor(HandCursor());
    Label1->installEventFilter(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 8, 71, 126);
    Image1->setPixmap(QPixmap(QStringLiteral(":/assets/about.png")));

    centreOnScreen(parent);
}

void Oprog::centreOnScreen(QWidget* parent)
{
    // Centred on the screen the main window is on, frame and all. The
    // window manager's frame is not known before the window is shown; the
    // main window's frame stands in for it.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Stays zero without a visible parent window; the client area alone is then centred.
    QMargins frame;
    if (parent && parent->window()->isVisible()) {
        const QRect outer = parent->window()->frameGeometry(), inner = parent->window()->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom());
    }
    const QRect avail = screen->availableGeometry();
    // With a frame of 8 at the sides and below and 31 above, the whole is 399 by 247. On an area
    // of 1920 by 1040 at (0, 0) its corner falls at (760, 396) and the client area at (768, 427).
    const QSize framed = QSize(kAboutWidth, kAboutHeight).grownBy(frame);
    const QPoint corner
        = avail.topLeft() + QPoint((avail.width() - framed.width()) / 2, (avail.height() - framed.height()) / 2);
    // The client area's place, so that the frame lands where it was reckoned.
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), QSize(kAboutWidth, kAboutHeight)));
}

void Oprog::Label1Click()
{
    // Named, so that it lives until the function ends; a bare temporary would restore the pointer
    // before OpenURL runs.
    WaitPointer wait;
    OpenURL(siteAddress()); // a failure leaves no trace
}

bool Oprog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Label1Click();
            // Stops the key here. Passed on, Enter would reach the dialog and press OK, its
            // default button, closing the window.
            return true;
        }
    }
    // The rectangle is painted by the dialog, outside the label, so the label's own repaint would
    // not refresh it. There is no return here: the label still gets the event.
    if (watched == Label1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update(); // the focus rectangle around the link
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release arrives here even after a drag off the label, so the bounds are tested:
        // letting go outside opens nothing.
        if (mouse->button() == Qt::LeftButton && Label1->rect().contains(mouse->position().toPoint())) {
            Label1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Oprog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setFont(font());
    p.setPen(Qt::black);
    // drawText wants the baseline, while kTextRows holds the tops: with an ascent of 12, row 8 is
    // drawn at y 20.
    const int ascent = p.fontMetrics().ascent();
    const QStringList lines = textLines();
    for (int k = 0; k < 5; ++k)
        p.drawText(kTextX, kTextRows[k] + ascent, lines[k]);

    // An engraved separator, then the white, blue and red flag.
    p.setPen(Qt::black);
    p.drawLine(17, 144, 368, 144);
    p.setPen(Qt::white);
    p.drawLine(17, 145, 368, 145);
    // Both corners belong to a QRect made from two points, so the bands are 16, 16 and 15 rows
    // high and touch without a gap.
    p.fillRect(QRect(QPoint(16, 152), QPoint(96, 167)), Qt::white);
    p.fillRect(QRect(QPoint(16, 168), QPoint(96, 183)), QColor(0, 0, 255));
    p.fillRect(QRect(QPoint(16, 184), QPoint(96, 198)), QColor(255, 0, 0));

    if (Label1->hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // Kept outside the label, which would paint over it. For a label of 100 by 16 at (192,
        // 112) the outline runs from x 190 to 293 and from y 111 to 128.
        p.drawRect(Label1->geometry().adjusted(-2, -1, 1, 0));
    }
}

} // namespace tarlina
