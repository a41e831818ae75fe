// SPDX-License-Identifier: MIT
// The menus from the keyboard with their captions left as they are: no
// '&' goes into a caption (it would change the text the menus, the list
// and screen readers show), so the mnemonics live here instead. What each
// key does is the engine's menu-bar rule (MenuBarKey, key_table.h):
// F10 and Alt with a menu's letter open a menu, with its first item
// highlighted; in an open menu its items' letters pick them, Escape and
// F10 close it, and Left, Right and Alt with another menu's letter move to
// another menu, which opens before the one left closes, so the focus never
// falls back on the window in between. On a highlighted menu bar the
// letter alone opens its menu. The mnemonic letter is drawn underlined, by
// a style that adds the '&' to the text it draws and nowhere else.
#pragma once

#include "key_map.h"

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
    // A key of the window with the menus closed; true when it opened one.
    bool barKey(const GameKeyPress& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Mnemonic {
        QString caption;
        QChar letter; // lower case
    };
    void addMenu(QMenu* menu, QChar letter);
    void addItem(QAction* action, QChar letter);
    bool step(int open, const GameKeyPress& key);
    QMenu* menuFor(const QString& typed) const;
    QMenu* openOne() const; // the menu of the bar now open, if any

    QMenuBar* bar_;
    QProxyStyle* style_;
    std::vector<Mnemonic> mnemonics_;
    std::vector<QMenu*> menus_;
};

} // namespace tarlina
