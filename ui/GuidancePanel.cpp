// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuidancePanel.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace velorim {

GuidancePanel::GuidancePanel(int lineCount, QWidget *parent) : QPlainTextEdit(parent)
{
    setPlainText(QString(lineCount - 1, QLatin1Char('\n')));
    setUndoRedoEnabled(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no scroll bar nothing would show that lines had scrolled out of
    // view, and only empty lines lie below the guidance: the view stays at
    // line 0 whatever the wheel, the keys or a mouse selection ask for. The
    // caret still moves through every line.
    QScrollBar *lines = verticalScrollBar();
    connect(lines, &QScrollBar::rangeChanged, lines, [lines] { lines->setRange(0, 0); });
    lines->setRange(0, 0);
}

void GuidancePanel::SetLine(int line, const QString &text)
{
    // A line that already reads so needs no new layout and no repaint.
    if (Line(line) == text)
        return;
    QTextCursor cursor(document()->findBlockByNumber(line));
    // One edit block: the line is laid out once, when the panel paints, not
    // again after each step of the replacement.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    cursor.endEditBlock();
}

QString GuidancePanel::Line(int line) const
{
    return document()->findBlockByNumber(line).text();
}

int GuidancePanel::LineCount() const
{
    return document()->blockCount();
}

} // namespace velorim
