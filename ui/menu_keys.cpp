// SPDX-License-Identifier: MIT
#include "menu_keys.h"

#include "frm_forma.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace tarlina {
namespace {

// Draws menu and menu-bar captions with their mnemonic letter underlined,
// as if the caption held an '&' before it.
class MnemonicStyle : public QProxyStyle {
public:
    explicit MnemonicStyle(const MenuKeys& keys)
        : keys_(keys)
    {
    }

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && (element == CE_MenuItem || element == CE_MenuBarItem)) {
            // A menu item's text carries its shortcut after a tab.
            const QString caption = item->text.section(QLatin1Char('\t'), 0, 0);
            const int at = keys_.letterIndex(caption);
            if (at >= 0) {
                QStyleOptionMenuItem marked(*item);
                marked.text.insert(at, QLatin1Char('&'));
                QProxyStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    const MenuKeys& keys_;
};

QChar Typed(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) || key->text().size() != 1)
        return {};
    return key->text().at(0).toLower();
}

} // namespace

MenuKeys::MenuKeys(frmForma& window)
    : QObject(&window)
    , bar_(window.menuBar())
    , style_(new MnemonicStyle(*this))
{
    setObjectName(QStringLiteral("MenuKeys"));
    style_->setParent(this);
    bar_->setStyle(style_);
    bar_->installEventFilter(this);

    auto* menu = window.findChild<QMenu*>(QStringLiteral("Menu"));
    auto* help = window.findChild<QMenu*>(QStringLiteral("Help"));
    addMenu(menu, QChar(0x043C)); // м
    addMenu(help, QChar(0x0441)); // с
    static constexpr char16_t kQuestionLetters[3] = {u'б', u'е', u'д'};
    for (std::size_t n = 0; n < window.MenuLevel.size(); ++n) {
        addItem(window.MenuLevel[n], QChar(kQuestionLetters[n]));
        window.MenuLevel[n]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + int(n))));
    }
    addItem(window.MenuNonStop, QChar(u'о'));
    window.MenuNonStop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addItem(window.MenuExit, QChar(u'в'));
    window.MenuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addItem(window.HelpCalHelpl, QChar(u'в'));
    addItem(window.HelpAbout, QChar(u'о'));

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    connect(f10, &QShortcut::activated, this, [this] { openMenu(menus_.front()); });
}

void MenuKeys::addMenu(QMenu* menu, QChar letter)
{
    menu->setStyle(style_);
    menu->installEventFilter(this);
    menus_.push_back(menu);
    mnemonics_.push_back({menu->title(), letter});
    auto* open = new QShortcut(
        QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode()))), bar_->window());
    connect(open, &QShortcut::activated, this, [this, menu] { openMenu(menu); });
}

void MenuKeys::addItem(QAction* action, QChar letter)
{
    mnemonics_.push_back({action->text(), letter});
}

QString MenuKeys::letterOf(const QString& caption) const
{
    for (const Mnemonic& m : mnemonics_)
        if (m.caption == caption)
            return QString(m.letter);
    return {};
}

int MenuKeys::letterIndex(const QString& caption) const
{
    const QString letter = letterOf(caption);
    return letter.isEmpty() ? -1 : int(caption.indexOf(letter, 0, Qt::CaseInsensitive));
}

QAction* MenuKeys::itemFor(QMenu* menu, const QString& typed) const
{
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled() && letterOf(action->text()) == typed)
            return action;
    return nullptr;
}

QMenu* MenuKeys::menuFor(const QString& typed) const
{
    for (QMenu* menu : menus_)
        if (letterOf(menu->title()) == typed)
            return menu;
    return nullptr;
}

void MenuKeys::openMenu(QMenu* menu)
{
    bar_->setActiveAction(menu->menuAction());
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) {
            menu->setActiveAction(action);
            break;
        }
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QChar typed = Typed(key);
    if (typed.isNull())
        return QObject::eventFilter(watched, event);

    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        // Alt with a menu's letter goes to that menu, as on the menu bar.
        if (key->modifiers() & Qt::AltModifier)
            if (QMenu* other = menuFor(typed); other && other != menu) {
                openMenu(other);
                return true;
            }
        if (QAction* item = itemFor(menu, typed)) {
            // Return on the highlighted item closes the menus and triggers it
            // exactly as a click does.
            menu->setActiveAction(item);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &enter);
            return true;
        }
    } else if (watched == bar_ && bar_->activeAction()) {
        if (QMenu* menu = menuFor(typed)) {
            openMenu(menu);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarlina
