// Oprog, the About window: the author, version, date, e-mail and web site,
// a picture, an engraved separator and a white, blue and red flag. A click
// on the site's address opens it in the browser.
#pragma once

#include <QDialog>
#include <QString>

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

    void Label1Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tarlina
