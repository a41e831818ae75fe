// SPDX-License-Identifier: MIT
// Oprog, the About window: the author, version, date, e-mail and web site,
// a picture, an engraved separator and a white, blue and red flag. A click
// on the site's address, or Enter or Space on it, asks for the site, which
// the game opens when it is a web address. Built from kAboutWindow.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;

namespace tarlina {

class Oprog : public QDialog {
    Q_OBJECT
public:
    explicit Oprog(QWidget* parent = nullptr, std::function<void()> openSite = {});

    QPushButton* OK = nullptr;
    QLabel* Label1 = nullptr; // the web link
    QLabel* Image1 = nullptr;

    static QString siteAddress(); // with its scheme, as the link opens it
    static QString siteCaption(); // without it, as the link shows it

    // The five lines of text, top to bottom.
    static QStringList textLines();

    void Label1Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnScreen(QWidget* parent);

    std::function<void()> openSite_;
};

} // namespace tarlina
