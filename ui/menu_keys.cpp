// SPDX-License-Identifier: MIT
#include "menu_keys.h"

#include "forms.h"
#include "key_table.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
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
}

void MenuKeys::addMenu(QMenu* menu, QChar letter)
{
    menu->setStyle(style_);
    menu->installEventFilter(this);
    menus_.push_back(menu);
    mnemonics_.push_back({menu->title(), letter});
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

bool MenuKeys::barKey(const GameKeyPress& key)
{
    return step(-1, key);
}

bool MenuKeys::step(int open, const GameKeyPress& key)
{
    const MenuStep step = MenuBarKey(open, {key.key, key.modifiers}, key.text);
    switch (step.kind) {
    case MenuStep::Kind::Open:
        if (step.menu >= 0 && step.menu < int(menus_.size()))
            openMenu(menus_[std::size_t(step.menu)]);
        return true;
    case MenuStep::Kind::Close:
        if (QMenu* menu = openOne())
            menu->close();
        return true;
    case MenuStep::Kind::Pick: {
        const MenuItem* entry = ItemById(step.item);
        QMenu* menu = openOne();
        auto* action = entry && menu ? bar_->window()->findChild<QAction*>(Utf8(entry->name)) : nullptr;
        if (!action || !action->isEnabled())
            return true;
        // Return on the highlighted item closes the menus and triggers it
        // exactly as a click does.
        menu->setActiveAction(action);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
        return true;
    }
    case MenuStep::Kind::None: break;
    }
    return false;
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const GameKeyPress press = ToGame(*key);

    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        const auto at = std::find(menus_.begin(), menus_.end(), menu);
        if (at != menus_.end() && step(int(at - menus_.begin()), press))
            return true;
    } else if (watched == bar_ && bar_->activeAction() && !press.text.empty()
        && (press.modifiers & ~(kShift | kAlt)) == 0) {
        // The menu bar highlighted, no menu open: a menu's letter opens it.
        if (QMenu* menu = menuFor(QString::fromStdString(press.text).toLower())) {
            openMenu(menu);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarlina
