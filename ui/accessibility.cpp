// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include "about_window.h"
#include "board_accessible.h"
#include "board_view.h"
#include "forms.h"
#include "line_announcer.h"
#include "spoken_forms.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

#include <array>

namespace tarlina {
namespace {

// The announcer as a status bar over the game's words, the main window its
// parent. Orca speaks a notification inside a status bar without the word
// "уведомление" before it, so the game's words come first.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(LineAnnouncer* announcer)
        : QAccessibleObject(announcer)
    {
    }
    LineAnnouncer* announcer() const { return static_cast<LineAnnouncer*>(object()); }
    QWidget* mainWindow() const { return announcer()->owner()->window(); }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(mainWindow()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto& notices = announcer()->notices();
        return index >= 0 && index < int(notices.size())
            ? QAccessible::queryAccessibleInterface(notices[std::size_t(index)])
            : nullptr;
    }
    int childCount() const override { return int(announcer()->notices().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& notices = announcer()->notices();
        for (std::size_t k = 0; k < notices.size(); ++k)
            if (child && child->object() == notices[k])
                return int(k);
        return -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override
    {
        const QWidget* owner = announcer()->owner();
        return QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !announcer()->owner()->isVisible();
        return s;
    }
    QWindow* window() const override { return mainWindow()->windowHandle(); }
};

// A line the game says, as a notification: its name is the words.
class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(Notice* notice)
        : QAccessibleObject(notice)
    {
    }
    // The cast holds because Factory makes this interface for a Notice and nothing else.
    Notice* notice() const { return static_cast<Notice*>(object()); }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(notice()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? notice()->text() : QString(); }
    QRect rect() const override
    {
        const QWidget* owner = notice()->owner();
        return QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !notice()->owner()->isVisible();
        return s;
    }
    QWindow* window() const override { return notice()->owner()->window()->windowHandle(); }
};

// One of the About window's painted lines, as a paragraph of text where it
// is drawn. Not a label: Orca reads a dialog's loose labels of three words
// or more as it opens instead of its description, so it would skip
// "Версия: 2.0" and "Сайт    :", and with the description say the others
// twice.
class AboutLineAccessible : public QAccessibleInterface {
public:
    AboutLineAccessible(Oprog* dialog, int line)
        : dialog_(dialog)
        , line_(line)
    {
    }
    bool isValid() const override { return !dialog_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return dialog_ ? dialog_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(dialog_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // The line as said: no colons, the e-mail address in words.
        return t == QAccessible::Name ? QString::fromStdString(SpokenAboutLine(line_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!dialog_)
            return {};
        const QFontMetrics metrics(dialog_->font());
        const QPoint origin(kAboutWindow.textX, kAboutWindow.textRows[line_]);
        return QRect(dialog_->mapToGlobal(origin),
            QSize(metrics.horizontalAdvance(Oprog::textLines().value(line_)), metrics.height()));
    }
    QAccessible::Role role() const override { return QAccessible::Paragraph; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !dialog_ || !dialog_->isVisible();
        s.readOnly = true;
        return s;
    }

private:
    QPointer<Oprog> dialog_;
    int line_;
};

// The About window, with its painted lines after its widgets.
class AboutAccessible : public QAccessibleWidget {
public:
    explicit AboutAccessible(Oprog* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog)
    {
        for (int k = 0; k < kLines; ++k) {
            lines_[std::size_t(k)] = new AboutLineAccessible(dialog, k);
            ids_[std::size_t(k)] = QAccessible::registerAccessibleInterface(lines_[std::size_t(k)]);
        }
    }
    ~AboutAccessible() override
    {
        for (const QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }
    // Every painted line, top to bottom, and the site, as said, as the
    // window's description, which Orca reads once as the window opens.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return QString::fromStdString(SpokenAbout());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return QAccessibleWidget::childCount() + kLines; }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index >= widgets && index < widgets + kLines)
            return lines_[std::size_t(index - widgets)];
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int k = 0; k < kLines; ++k)
            if (lines_[std::size_t(k)] == child)
                return QAccessibleWidget::childCount() + k;
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    // Keep in step with kAboutLineCount, by which textLines() and paintEvent count: a line beyond
    // this number would be painted and described but have no interface of its own.
    static constexpr int kLines = 5;
    std::array<AboutLineAccessible*, kLines> lines_{};
    std::array<QAccessible::Id, kLines> ids_{};
};

// The web address: a link that a screen reader can press.
class SiteLinkAccessible : public QAccessibleWidget {
public:
    SiteLinkAccessible(QLabel* label, Oprog* dialog)
        : QAccessibleWidget(label, QAccessible::Link)
        , dialog_(dialog)
    {
        addControllingSignal(QStringLiteral("linkActivated(QString)"));
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // The site in words, with no scheme or dots to spell out.
        case QAccessible::Name: return QString::fromStdString(SpokenSite());
        case QAccessible::Description: return {};
        default: return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && dialog_)
            dialog_->Label1Click();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QPointer<Oprog> dialog_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("tarlina::BoardView"))
        return new BoardAccessible(static_cast<BoardView*>(object));
    if (className == QLatin1String("tarlina::LineAnnouncer"))
        return new AnnouncerAccessible(static_cast<LineAnnouncer*>(object));
    if (className == QLatin1String("tarlina::Notice"))
        return new NoticeAccessible(static_cast<Notice*>(object));
    if (className == QLatin1String("tarlina::Oprog"))
        return new AboutAccessible(static_cast<Oprog*>(object));
    // The main window's message boxes are the help's parts: dialogs to a
    // screen reader, where Qt makes every message box an alert, which Orca
    // opens with «тревога». Known by their parent, which they have before
    // anything asks for their interface (their name comes later).
    if (className == QLatin1String("QMessageBox") && qobject_cast<QMainWindow*>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    if (className == QLatin1String("QLabel")) {
        // Oprog names its link before giving it a text, so the name is
        // there when the first event asks for the interface.
        auto* dialog = qobject_cast<Oprog*>(object->parent());
        if (dialog && object->objectName() == QLatin1String("Label1"))
            return new SiteLinkAccessible(static_cast<QLabel*>(object), dialog);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // The static is initialised on the first call alone, even with several threads, so later calls
    // do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace tarlina
