// SPDX-License-Identifier: MIT
// Oprog, the About window: the author, version, date, e-mail and web site,
// a picture, an engraved separator and a white, blue and red flag. A click
// on the site's address opens it in the browser.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace tarlina {

inline constexpr int kAboutWidth = 383;
inline constexpr int kAboutHeight = 208;

class Oprog : public QDialog {
    Q_OBJECT
public:
    explicit Oprog(QWidget* parent = nullptr);

    QPushButton* OK = nullptr;
    QLabel* Label1 = nullptr; // the web link
    QLabel* Image1 = nullptr;

    static QString siteAddress(); // with its scheme, as the link opens it
    static QString siteCaption(); // without it, as the link shows it

    // The five lines of text, top to bottom, and the rows they start at.
    static QStringList textLines();
    static constexpr int kTextX = 112;
    static constexpr int kTextRows[5] = {8, 32, 56, 88, 112};

    void Label1Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnScreen(QWidget* parent);
};

} // namespace tarlina
