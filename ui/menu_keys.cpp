// SPDX-License-Identifier: MIT
#include "menu_keys.h"

#include "forms.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

#include <algorithm>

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

    // An open menu stays open when Alt goes down: the keyboard sends Alt on
    // its own before the letter of Alt+С, which moves to another menu.
    // Escape closes it; the menu bar keeps its own Alt navigation.
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation && qobject_cast<const QMenu*>(widget))
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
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

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QChar Typed(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) || key->text().size() != 1)
        return {};
    return key->text().at(0).toLower();
}

} // namespace

MenuKeys::MenuKeys(QMainWindow& window)
    : QObject(&window)
    , bar_(window.menuBar())
    , style_(new MnemonicStyle(*this))
{
    setObjectName(QStringLiteral("MenuKeys"));
    style_->setParent(this);
    bar_->setStyle(style_);
    bar_->installEventFilter(this);

    // The letters come from the menus' table, as the captions do.
    for (const Menu& table : Menus()) {
        auto* menu = window.findChild<QMenu*>(Utf8(table.name));
        if (!menu)
            continue;
        addMenu(menu, Utf8(table.letter).at(0));
        for (const MenuItem& entry : table.items)
            if (!entry.separator())
                if (auto* action = window.findChild<QAction*>(Utf8(entry.name)))
                    addItem(action, Utf8(entry.letter).at(0));
    }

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
    if (letter.isEmpty())
        return -1;
    const QByteArray utf8 = caption.toUtf8();
    const int at = LetterOffset(std::string_view(utf8.constData(), std::size_t(utf8.size())), letter.toStdString());
    return at < 0 ? -1 : int(QString::fromUtf8(utf8.constData(), at).size());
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

QMenu* MenuKeys::openOne() const
{
    for (QMenu* menu : menus_)
        if (menu->isVisible())
            return menu;
    return nullptr;
}

QMenu* MenuKeys::neighbour(QMenu* menu, int step) const
{
    const auto at = std::find(menus_.begin(), menus_.end(), menu);
    if (at == menus_.end())
        return nullptr;
    const auto count = static_cast<std::ptrdiff_t>(menus_.size());
    const std::ptrdiff_t next = ((at - menus_.begin()) + step % count + count) % count;
    return menus_[static_cast<std::size_t>(next)];
}

void MenuKeys::openMenu(QMenu* menu)
{
    // From one open menu to another, the new one shows before the old one
    // closes, and the old one closes before the bar is told: Qt's bar
    // closes first, opens after and gives the window's focus widget the
    // focus again in between, which a screen reader says before it
    // reaches the new menu, if it does.
    if (QMenu* open = openOne(); open && open != menu) {
        const QRect caption = bar_->actionGeometry(menu->menuAction());
        menu->popup(bar_->mapToGlobal(caption.bottomLeft() + QPoint(0, 1)));
        open->hide();
    }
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

    // Left and Right in an open menu go to the menu beside it, wrapping
    // round, as Qt's menu bar would, but without closing first.
    if (auto* menu = qobject_cast<QMenu*>(watched);
        menu && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && key->modifiers() == Qt::NoModifier)
        if (QMenu* other = neighbour(menu, key->key() == Qt::Key_Right ? 1 : -1); other && other != menu) {
            openMenu(other);
            return true;
        }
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
