#include "GuidancePanel.h"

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
}

void GuidancePanel::SetLine(int line, const QString &text)
{
    QTextCursor cursor(document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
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
