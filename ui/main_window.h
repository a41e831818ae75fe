// SPDX-License-Identifier: MIT
// frmForma, the main window: the board, the interpretation list, the Next
// button, the deal timer and the menus, built from the engine's tables. It
// owns the game, shows what the game pushes through Controls and forwards
// every user action to it.
#pragma once

#include "controls.h"
#include "forms.h"
#include "game.h"
#include "random.h"

#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

namespace tarlina {

class BoardView;
class LineAnnouncer;
class MenuKeys;

class frmForma : public QMainWindow, public Controls {
    Q_OBJECT
public:
    // Deals from the clock-seeded generator, or from the given source.
    explicit frmForma(QWidget* parent = nullptr, RandomSource* random = nullptr);
    ~frmForma() override;

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    const SpreadEngine& engine() const { return game_.engine(); }

    // The controls, by their names.
    BoardView* pPole = nullptr;
    QImage pRisunok; // the card strip; never shown
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer Timer1;
    // The menu items: by id, the first that carries a command, the one
    // that asks question 0..2 (nullptr for none).
    std::map<ItemId, QAction*> items;
    QAction* item(ItemId id) const;
    QAction* item(Command command) const;
    QAction* question(int index) const;
    MenuKeys* menuKeys = nullptr; // the menus' letters
    LineAnnouncer* announcer = nullptr; // tells screen readers what the game says

    // Controls.
    void ClearBoard() override;
    ConstPixelView StripPixels() const override;
    PixelView BoardPixels() override;
    void BoardPixelsChanged(int x, int y, int w, int h) override;
    void ListAppend(std::string_view line) override;
    void ListClear() override;
    void SetTimerEnabled(bool on, int intervalMs) override;
    void SetNextEnabled(bool on) override;
    void SetNonStopChecked(bool on) override;
    void ShowFocusFrame(Cell cell, bool shown) override;
    void ShowOutline(const std::vector<Cell>& cells) override;
    void MoveFocus(FocusTarget target) override;
    void ShowAbout() override;
    void OpenWebAddress(std::string_view address) override;
    void Exit() override;
    void ShowHelp() override;
    void Announce(std::string_view text) override;
    void SetZoom(int zoom) override;

    // What the About window's link does: asks the game for the site.
    std::function<void()> siteOpener();

public slots:
    void showAbout();
    // The first use of the image readers costs milliseconds; start-up calls
    // this once the laid-out board has been painted.
    void loadWindowIcon();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void holdSize();
    // Tells the game the largest zoom the window's screen has room for.
    void fitZoom();
    void layOut(int zoom);
    void keepOnScreen();
    FocusTarget targetOf(const QObject* widget) const;
    QWidget* widgetFor(FocusTarget target) const;
    void focusIn(FocusTarget target, Qt::FocusReason reason);
    // The one place a key of the main window reaches the game.
    bool gameKey(QObject* watched, const QKeyEvent& event);

    std::unique_ptr<RandomSource> ownRandom_;
    Game game_;
    // While a control is switched off under the focus, Qt moves the focus
    // on by itself; that move is the window's, not the player's.
    bool movingFocus_ = false;
    FocusTarget reported_ = FocusTarget::Other; // as last told to the game
    QWidget* client_ = nullptr;
    QFont menuFont_; // the desktop's menu font, at zoom 1
    // A zoom the screen forces or the last run chose is not stored as the
    // player's choice.
    bool fittingZoom_ = false;
};

} // namespace tarlina
