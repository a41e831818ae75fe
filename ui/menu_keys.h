// SPDX-License-Identifier: MIT
// The menus from the keyboard with their captions left as they are: no
// '&' goes into a caption (it would change the text the menus, the list
// and screen readers show), so the mnemonics live here instead.
//
// - Alt+letter opens a menu of the menu bar ("Меню" Alt+М, "Справка"
//   Alt+С) with its first item highlighted; F10 opens the first menu, as
//   on GNOME and KDE.
// - In an open menu the letter alone picks the item; Alt with a menu's
//   letter, or Left and Right, move to another menu, which opens before
//   the one left closes, so the focus never falls back on the window in
//   between; on a highlighted menu bar the letter alone opens its menu.
// - The mnemonic letter is drawn underlined, by a style that adds the '&'
//   to the text it draws and nowhere else.
// The letters are the menus' table's; the shortcuts beside the items are
// the game's, which takes them wherever the focus is.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMainWindow;
class QMenuBar;
class QProxyStyle;

namespace tarlina {

class MenuKeys : public QObject {
    Q_OBJECT
public:
    // Gives the window's menus their letters; the menus and their items are
    // found by their names in the menus' table.
    explicit MenuKeys(QMainWindow& window);

    // The letter that picks a caption, as written in it; empty for none.
    QString letterOf(const QString& caption) const;
    // The position of that letter in the caption, or -1.
    int letterIndex(const QString& caption) const;

    // Opens a menu of the menu bar with its first item highlighted.
    void openMenu(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Mnemonic {
        QString caption;
        QChar letter; // lower case
    };
    void addMenu(QMenu* menu, QChar letter);
    void addItem(QAction* action, QChar letter);
    QAction* itemFor(QMenu* menu, const QString& typed) const;
    QMenu* menuFor(const QString& typed) const;
    QMenu* openOne() const; // the menu of the bar now open, if any
    QMenu* neighbour(QMenu* menu, int step) const;

    QMenuBar* bar_;
    QProxyStyle* style_;
    std::vector<Mnemonic> mnemonics_;
    std::vector<QMenu*> menus_;
};

} // namespace tarlina
