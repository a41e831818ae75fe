// SPDX-License-Identifier: MIT
// The help, opened by F1 and closed by Escape hundreds of times on a real
// X server (the test runs under scripts/on-xvfb.sh), as a player at a loose
// end might: the memory the program holds does not grow with it. Each
// window is painted before it closes, since painting is what fills Qt's
// caches: a standard button's icon, painted, stays in Qt's pixmap cache
// under a key of that icon's own. The heap is read from the allocator in
// use: glibc's, or AddressSanitizer's in the sanitized build.
#include "window_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count (GCC ships the runtime without its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace tarlina;
using namespace tarlina::test;

namespace {

std::size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void helpWindowsLeaveNothingBehind();

private:
    bool openAndCloseHelp();

    std::unique_ptr<frmForma> form_;
    bool shown_ = false; // whether the last help window showed
};

void TestHelpWindow::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs X: run it under scripts/on-xvfb.sh");
    form_ = StartGame();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// F1 on the board opens the help; once it is on the screen and painted,
// Escape closes it. False if it never showed.
bool TestHelpWindow::openAndCloseHelp()
{
    shown_ = false;
    QTimer::singleShot(0, this, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                if (QTest::qWaitForWindowExposed(box)) {
                    box->repaint();
                    shown_ = true;
                }
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
    });
    form_->pPole->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form_->pPole, Qt::Key_F1); // returns once the window has closed
    QCoreApplication::processEvents();
    return shown_;
}

void TestHelpWindow::helpWindowsLeaveNothingBehind()
{
    // Twenty first, for whatever Qt sets up once.
    for (int k = 0; k < 20; ++k)
        QVERIFY(openAndCloseHelp());

    constexpr int kWindows = 300;
    const std::size_t before = HeapInUse();
    for (int k = 0; k < kWindows; ++k)
        QVERIFY(openAndCloseHelp());
    const double perWindow = (double(HeapInUse()) - double(before)) / kWindows;
    qInfo("heap after %d more help windows: %+.0f bytes per window", kWindows, perWindow);
    // A standard button's icon kept for every window (a new box with an OK
    // button each time) is some 2,000 bytes; what X and Qt's event
    // bookkeeping still grow by stays under 500.
    QVERIFY2(perWindow < 1000, qPrintable(QStringLiteral("%1 bytes held per help window").arg(perWindow)));
}

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
