// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace velorim {

// A spot of the window that draws nothing and that screen readers know as a
// notification: each text said through it is shown anew, and a reader speaks
// a notification that appears wherever the keyboard focus is. It stays hidden
// until the first text.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget *parent);

    void Say(const QString &text);
    // The text said last, empty before the first.
    QString Text() const;
};

} // namespace velorim
