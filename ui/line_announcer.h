// Tells a screen reader of a line just listed while the keyboard focus is
// elsewhere. Screen readers speak a list's new line only when the list has
// the focus; what Orca speaks wherever the focus is is a notification
// showing, so each line is raised as a notification that names it.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tarlina {

class LineAnnouncer : public QObject {
    Q_OBJECT
public:
    // owner: the widget the lines belong to (the interpretation list).
    explicit LineAnnouncer(QWidget* owner);

    QWidget* owner() const;
    const QString& text() const { return text_; }
    void announce(const QString& text);

private:
    QString text_;
};

} // namespace tarlina
