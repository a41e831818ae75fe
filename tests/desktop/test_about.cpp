// SPDX-License-Identifier: MIT
// The About window: its layout and drawing, Enter, the web link, and how it
// sits modally over a running game.
#include "about_window.h"
#include "hand_hotspot.h"
#include "open_url.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace tarlina;
using namespace tarlina::test;

// Stands in for the browser: records what it was asked to open, and what
// the pointer looked like meanwhile.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    QList<Qt::CursorShape> pointers;
public slots:
    void open(const QUrl& url)
    {
        opened << url;
        const QCursor* c = QGuiApplication::overrideCursor();
        pointers << (c ? c->shape() : Qt::ArrowCursor);
    }
};

namespace {

// The About window's layout, pinned here apart from the engine's tables.
constexpr int kAboutWidth = 383;
constexpr int kAboutHeight = 208;
constexpr int kTextX = 112;
constexpr int kTextRows[5] = {8, 32, 56, 88, 112};

QImage Shown(Oprog& dlg)
{
    return dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool HasInk(const QImage& img, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                return true;
    return false;
}

// The smallest rectangle holding every dark pixel of the area.
QRect InkBounds(const QImage& img, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

void ReleaseOnWindow(frmForma& f, QPoint onBoard)
{
    QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, f.pPole->mapTo(&f, onBoard));
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void layout();
    void drawing();
    void textRowsStayPut();
    void enterCloses();
    void linkOpensTheSite();
    void pointerComesBackWhenOpeningFails();
    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();
    void modalOverTheGame();

private:
    UrlCatcher catcher_;
};

void TestAbout::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    catcher_.opened.clear();
    catcher_.pointers.clear();
}

void TestAbout::layout()
{
    Oprog dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(dlg.size(), QSize(383, 208));
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QVERIFY(!(dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(dlg.isModal());
    QCOMPARE(dlg.palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(dlg.OK->geometry(), QRect(280, 160, 89, 33));
    QCOMPARE(dlg.OK->text(), QStringLiteral("OK"));
    QVERIFY(dlg.OK->isDefault());
    QCOMPARE(dlg.Image1->geometry(), QRect(16, 8, 71, 126));
    QVERIFY(!dlg.Image1->pixmap().isNull());
    QCOMPARE(dlg.Label1->pos(), QPoint(192, 112));
    QVERIFY(dlg.Label1->geometry().right() < 383);
    QVERIFY(!Oprog::siteCaption().contains(QStringLiteral("://")));
    QVERIFY(Oprog::siteAddress().endsWith(Oprog::siteCaption()));
    QCOMPARE(dlg.Label1->text(), Oprog::siteCaption());
    QVERIFY(dlg.Label1->font().underline());
    QVERIFY(dlg.Label1->font().bold());
    QCOMPARE(dlg.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QCOMPARE(dlg.Label1->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(dlg.Label1->cursor().hotSpot(), QPoint(kHandHotSpotX, kHandHotSpotY));
    // Every line of text fits in the window, and the address fits to the
    // right of "Сайт    :".
    const QFontMetrics fm(dlg.font());
    const QFontInfo used(dlg.font());
    qInfo("the text is measured in %s, %d px%s", qPrintable(used.family()), used.pixelSize(),
        used.bold() ? ", bold" : "");
    for (const QString& line : Oprog::textLines())
        QVERIFY2(kTextX + fm.horizontalAdvance(line) < kAboutWidth - 4,
            qPrintable(QStringLiteral("%1 (in %2)").arg(line, used.family())));
    QVERIFY(kTextX + fm.horizontalAdvance(Oprog::textLines().last()) < dlg.Label1->x());
    // Centred on the screen.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((dlg.geometry().center() - centre).manhattanLength() <= 2);
}

void TestAbout::drawing()
{
    Oprog dlg;
    dlg.show();
    const QImage img = Shown(dlg);
    for (int x = 17; x <= 368; ++x) {
        QCOMPARE(img.pixel(x, 144), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(x, 145), qRgb(255, 255, 255));
    }
    // The flag: three touching bands, 81 pixels wide.
    const struct {
        int top, bottom;
        QRgb colour;
    } bands[] = {{152, 167, qRgb(255, 255, 255)}, {168, 183, qRgb(0, 0, 255)}, {184, 198, qRgb(255, 0, 0)}};
    for (const auto& band : bands)
        for (int y = band.top; y <= band.bottom; ++y)
            for (int x = 16; x <= 96; ++x)
                QCOMPARE(img.pixel(x, y), band.colour);
    QCOMPARE(img.pixel(97, 160), qRgb(192, 192, 192));
    QCOMPARE(img.pixel(15, 160), qRgb(192, 192, 192));
    QCOMPARE(img.pixel(50, 199), qRgb(192, 192, 192));
    // Text in each of the five rows, starting at x = 112.
    for (int y : kTextRows)
        QVERIFY2(HasInk(img, QRect(112, y, 70, 16)), qPrintable(QString::number(y)));
    QVERIFY(!HasInk(img, QRect(100, 8, 11, 120))); // nothing left of the text
    // The picture is there, and the drawing survives a repaint.
    QCOMPARE(img.copy(16, 8, 71, 126), dlg.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
    dlg.update();
    QCoreApplication::processEvents();
    QCOMPARE(Shown(dlg), img);
}

void TestAbout::textRowsStayPut()
{
    // Each line's ink lies exactly where the font puts it for a line whose
    // top is at its row, starting at x = 112: the rows are written out
    // here, so moving one in the window fails.
    const int rows[5] = {8, 32, 56, 88, 112};
    Oprog dlg;
    dlg.show();
    const QImage shown = Shown(dlg);
    const QFontMetrics fm(dlg.font());
    const QStringList lines = Oprog::textLines();
    for (int k = 0; k < 5; ++k) {
        QImage alone(shown.size(), QImage::Format_RGB32);
        alone.fill(QColor(192, 192, 192));
        {
            QPainter p(&alone);
            p.setFont(dlg.font());
            p.setPen(Qt::black);
            p.drawText(QRect(112, rows[k], kAboutWidth - 112, fm.height()), Qt::AlignLeft | Qt::AlignTop, lines[k]);
        }
        // The line's own band; on the last row, left of the web link.
        const QRect band(100, rows[k], (k == 4 ? dlg.Label1->x() : kAboutWidth) - 100, fm.height());
        const QRect expected = InkBounds(alone, band), found = InkBounds(shown, band);
        QVERIFY2(!expected.isEmpty(), qPrintable(lines[k]));
        QCOMPARE(found, expected);
    }
}

void TestAbout::enterCloses()
{
    Oprog dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestAbout::linkOpensTheSite()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher_, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher_, "open");
    auto game = StartGame();
    Oprog dlg(game.get(), game->siteOpener());
    dlg.show();
    QTest::mouseClick(dlg.Label1, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(catcher_.opened, QList<QUrl>{QUrl(Oprog::siteAddress())});
    QCOMPARE(catcher_.pointers, QList<Qt::CursorShape>{Qt::WaitCursor});
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QTest::mouseClick(dlg.Label1, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(catcher_.opened.size(), 1); // only the left button follows the link
}

void TestAbout::pointerComesBackWhenOpeningFails()
{
    // No browser here: the desktop cannot open anything.
    auto game = StartGame();
    Oprog dlg(game.get(), game->siteOpener());
    dlg.show();
    dlg.Label1Click();
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QVERIFY(dlg.isVisible());
}

void TestAbout::onlyWebAddressesOpen_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << QStringLiteral("https://tarlina.example.org/") << true;
    QTest::newRow("http") << QStringLiteral("http://tarlina.example.org") << true;
    QTest::newRow("a file") << QStringLiteral("file:///bin/sh") << false;
    QTest::newRow("a bare path") << QStringLiteral("/usr/bin/xterm") << false;
    QTest::newRow("no host") << QStringLiteral("https:///etc/passwd") << false;
    QTest::newRow("another scheme") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestAbout::onlyWebAddressesOpen()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    for (const char* scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "open");
    QCOMPARE(OpenURL(address), opens);
    QCOMPARE(catcher_.opened.size(), opens ? 1 : 0);
}

void TestAbout::modalOverTheGame()
{
    auto f = StartGame();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->question(2)->trigger();
    f->Timer1.setInterval(5); // real ticks, quickly
    bool sawDialog = false, blocked = false, dealtMeanwhile = false;
    QTimer::singleShot(0, f.get(), [&] {
        auto* dlg = qobject_cast<Oprog*>(QApplication::activeModalWidget());
        sawDialog = dlg != nullptr;
        const int placed = f->engine().board().PlacedCount;
        // The game goes on dealing behind the dialog...
        for (int k = 0; k < 200 && f->engine().board().PlacedCount < placed + 3; ++k)
            QTest::qWait(5);
        dealtMeanwhile = f->engine().board().PlacedCount >= placed + 3;
        // ...but takes no input.
        const int angle = f->engine().board().Angles[0][0];
        ReleaseOnWindow(*f, QPoint(40, 40));
        blocked = f->engine().board().Angles[0][0] == angle;
        if (dlg)
            dlg->accept();
    });
    f->item(tarlina::Command::About)->trigger();
    QVERIFY(sawDialog);
    QVERIFY(dealtMeanwhile);
    QVERIFY(blocked);
    // With the dialog gone, the same release turns the card.
    f->question(2)->trigger();
    f->game().Timer1Tick();
    ReleaseOnWindow(*f, QPoint(40, 40));
    QCOMPARE(f->engine().board().Angles[0][0], 90);
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
