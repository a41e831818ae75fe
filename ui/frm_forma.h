// SPDX-License-Identifier: MIT
// frmForma, the main window: the board, the interpretation list, the Next
// button, the deal timer and the menus. It is the engine's view of the
// screen (Controls) and hands every user action to the engine.
#pragma once

#include "controls.h"
#include "random.h"
#include "spread_control.h"
#include "spread_engine.h"

#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

namespace tarlina {

class BoardView;
class LineAnnouncer;
class MenuKeys;

inline constexpr int kClientWidth = 628;
inline constexpr int kClientHeight = 336;
inline constexpr int kDealIntervalMs = 500;

class frmForma : public QMainWindow, public Controls {
    Q_OBJECT
public:
    // Deals from the clock-seeded generator, or from the given source.
    explicit frmForma(QWidget* parent = nullptr, RandomSource* random = nullptr);
    ~frmForma() override;

    SpreadEngine& engine() { return engine_; }
    SpreadControl& spread() { return spread_; }

    // The controls, by their names.
    BoardView* pPole = nullptr;
    QImage pRisunok; // the card strip; never shown
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer Timer1;
    std::array<QAction*, 3> MenuLevel{};
    QAction* MenuNonStop = nullptr;
    QAction* MenuExit = nullptr;
    QAction* HelpCalHelpl = nullptr;
    QAction* HelpAbout = nullptr;
    MenuKeys* menuKeys = nullptr; // the menus' letters and shortcuts
    LineAnnouncer* announcer = nullptr; // tells screen readers of new lines

    // Controls.
    void ClearBoard() override;
    void BlockCopy(int sx, int sy, int w, int h, int dx, int dy) override;
    ConstPixelView StripPixels() const override;
    PixelView BoardPixels() override;
    void BoardPixelsChanged(int x, int y, int w, int h) override;
    void ListAppend(std::string_view line) override;
    void ListClear() override;
    int ListCount() const override;
    bool TimerEnabled() const override;
    void SetTimerEnabled(bool on) override;
    bool NextEnabled() const override;
    void SetNextEnabled(bool on) override;
    bool NonStopChecked() const override;
    void SetNonStopChecked(bool on) override;
    std::string LevelCaption(int index) const override;

public slots:
    void showAbout();
    // The first use of the image readers costs milliseconds; start-up calls
    // this once the laid-out board has been painted.
    void loadWindowIcon();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void outlineSelectedMeaning();

    std::unique_ptr<RandomSource> ownRandom_;
    SpreadEngine engine_;
    SpreadControl spread_;
};

} // namespace tarlina
