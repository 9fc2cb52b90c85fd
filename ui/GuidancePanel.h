// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

namespace velorim {

// A read-only panel of a fixed number of lines; the learner can select and
// copy its text. Long lines wrap instead of scrolling, and the view always
// starts at the first line.
class GuidancePanel : public QPlainTextEdit {
    Q_OBJECT
public:
    GuidancePanel(int lineCount, QWidget *parent);

    // Replaces the text of `line` in place; the number of lines stays the same.
    void SetLine(int line, const QString &text);
    QString Line(int line) const;
    int LineCount() const;
};

} // namespace velorim
