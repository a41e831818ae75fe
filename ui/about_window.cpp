// SPDX-License-Identifier: MIT
#include "about_window.h"

#include "fonts.h"
#include "forms.h"
#include "hand_hotspot.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace tarlina {
namespace {

QColor ToQt(const Colour& c)
{
    return QColor(c.red, c.green, c.blue);
}

QRect ToQt(const Rect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

QString Text(std::string_view text)
{
    // A string_view need not end in a zero byte, so its length goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont FontOf(const Font& f)
{
    QFont font = SansSerif(f.pixels, f.bold);
    font.setUnderline(f.underline);
    return font;
}

// The two images have one bit per pixel and must be of equal size: the mask says where the pointer
// is opaque, the bitmap which of those pixels are black.
QCursor HandCursor()
{
    // The fingertip is the pointer's hot spot.
    const QBitmap bitmap = QBitmap::fromImage(QImage(QStringLiteral(":/assets/hand-bitmap.png")));
    const QBitmap mask = QBitmap::fromImage(QImage(QStringLiteral(":/assets/hand-mask.png")));
    return QCursor(bitmap, mask, kHandHotSpotX, kHandHotSpotY);
}

} // namespace

QString Oprog::siteAddress()
{
    return Text(SiteAddress());
}

QStringList Oprog::textLines()
{
    QStringList lines;
    for (int k = 0; k < kAboutLineCount; ++k)
        lines << QString::fromStdString(AboutLine(k));
    return lines;
}

QString Oprog::siteCaption()
{
    return QString::fromStdString(SiteCaption());
}

// Makes widgets just for the button, the link and the picture; the text lines, separator and flag
// are drawn by paintEvent. What opening the site means is left to openSite, which may be empty.
Oprog::Oprog(QWidget* parent, std::function<void()> openSite)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , openSite_(std::move(openSite))
{
    const AboutForm& form = kAboutWindow;
    setObjectName(Text(form.name));
    setWindowTitle(Text(form.title));
    setModal(true);
    // The places in the form are fixed pixel positions, so the window must not be resized.
    setFixedSize(form.clientWidth, form.clientHeight);
    setFont(FontOf(form.font));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQt(form.background));
    pal.setColor(QPalette::WindowText, ToQt(form.foreground));
    setPalette(pal);
    setAutoFillBackground(true);

    OK = new QPushButton(Text(form.okCaption), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(ToQt(form.ok));
    OK->setDefault(true);
    OK->setAutoDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);

    Label1 = new QLabel(this);
    // Keep this before setText: the accessible factory knows the link by its name, and the text
    // change can be what first asks for the interface.
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(siteCaption());
    // The link is reached with Tab and opened with Enter or Space.
    Label1->setFocusPolicy(Qt::StrongFocus);
    Label1->setFont(FontOf(form.linkFont));
    // Starts from the label's current palette, so that the text colour alone differs from the rest
    // of the window.
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::WindowText, ToQt(form.linkColour));
    Label1->setPalette(lp);
    Label1->setGeometry(ToQt(form.link));
    Label1->setCursor(HandCursor());
    // A QLabel has no clicked signal, so the mouse, keys and focus changes of the link are picked
    // up in eventFilter.
    Label1->installEventFilter(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ToQt(form.picture));
    Image1->setPixmap(QPixmap(QStringLiteral(":/assets/about.png")));

    centreOnScreen(parent);
}

void Oprog::centreOnScreen(QWidget* parent)
{
    // Centred on the screen the main window is on, frame and all. The
    // window manager's frame is not known before the window is shown; the
    // main window's frame stands in for it.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen to centre on, the place is left to the window system.
    if (!screen)
        return;
    QMargins frame;
    // Without a visible parent the margins stay zero, and the client area itself is centred.
    if (parent && parent->window()->isVisible()) {
        // A frame from x = 100 around a client area from x = 108 gives a left margin of 8. On the
        // right and bottom the subtraction is turned round, so those margins are positive too.
        const QRect outer = parent->window()->frameGeometry(), inner = parent->window()->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom());
    }
    const QRect avail = screen->availableGeometry();
    const QSize framed = QSize(kAboutWindow.clientWidth, kAboutWindow.clientHeight).grownBy(frame);
    // With 1920 by 1040 available from 0, 0 and a framed size of 416 by 338, the corner is 752,
    // 351. Margins of 8 on the left and 30 on top then put the client area at 760, 381.
    const QPoint corner
        = avail.topLeft() + QPoint((avail.width() - framed.width()) / 2, (avail.height() - framed.height()) / 2);
    // The client area's place, so that the frame lands where it was reckoned.
    setGeometry(
        QRect(corner + QPoint(frame.left(), frame.top()), QSize(kAboutWindow.clientWidth, kAboutWindow.clientHeight)));
}

// The mouse, the keys and a screen reader's press all end here. The test matters because calling
// an empty std::function throws.
void Oprog::Label1Click()
{
    if (openSite_)
        openSite_();
}

bool Oprog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Label1Click();
            // The key stops here. Passed on, Enter would reach the dialog, which would press the
            // default button OK and close the window.
            return true;
        }
    }
    // The rectangle lies outside the label and is drawn by the dialog, so the dialog has to be
    // repainted. The event still goes on to the label.
    if (watched == Label1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update(); // the focus rectangle around the link
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The label that took the press also gets the release, wherever the pointer is by then, so
        // dragging off the link before letting go cancels the click.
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
    p.setPen(ToQt(kAboutWindow.foreground));
    // drawText wants the baseline, while textRows holds the top of each line: a top of 20 with an
    // ascent of 12 is drawn at 32.
    const int ascent = p.fontMetrics().ascent();
    const QStringList lines = textLines();
    for (int k = 0; k < kAboutLineCount; ++k)
        p.drawText(kAboutWindow.textX, kAboutWindow.textRows[k] + ascent, lines[k]);

    // An engraved separator, then the white, blue and red flag.
    for (const Line& line : kAboutWindow.separator) {
        p.setPen(ToQt(line.colour));
        p.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    // Both corners belong to the box: left 10 and right 19 fill ten columns.
    for (const Box& box : kAboutWindow.flag)
        p.fillRect(QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)), ToQt(box.colour));

    if (Label1->hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // drawRect with a one-pixel pen reaches one pixel past the width. For a label over columns
        // 100 to 149 the lines fall on 98 and 151, leaving one column free on each side, and on
        // the rows just above and below it. The label cannot paint over them.
        p.drawRect(Label1->geometry().adjusted(-2, -1, 1, 0));
    }
}

} // namespace tarlina
