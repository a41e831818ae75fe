// SPDX-License-Identifier: MIT
// Tells a screen reader of a line just listed while the keyboard focus is
// elsewhere. Screen readers speak a list's new line only when the list has
// the focus (Qt raises nothing they read for it); what Orca speaks wherever
// the focus is, is a notification showing. So each line is raised as a
// notification of its own, which keeps its text: a reader that asks for the
// name late still gets this line, not a later one.
#pragma once

#include <QObject>
#include <QString>

#include <deque>

class QWidget;

namespace tarlina {

class Notice : public QObject {
    Q_OBJECT
public:
    Notice(const QString& text, QObject* parent);
    const QString& text() const { return text_; }
    QWidget* owner() const; // the widget the line belongs to

private:
    QString text_;
};

class LineAnnouncer : public QObject {
    Q_OBJECT
public:
    // owner: the widget the lines belong to (the interpretation list).
    explicit LineAnnouncer(QWidget* owner);

    QWidget* owner() const;
    void announce(const QString& text);
    // The notices still kept, oldest first.
    const std::deque<Notice*>& notices() const { return notices_; }

    // A whole spread's lines, so a reader that lags behind finds them all.
    static constexpr std::size_t kKept = 64;

private:
    std::deque<Notice*> notices_;
};

} // namespace tarlina
