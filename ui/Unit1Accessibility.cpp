// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Announcement.h"
#include "GuidancePanel.h"
#include "GuidanceTexts.h"
#include "WindowTexts.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

QString RowName(velorim::Row row)
{
    switch (row) {
    case velorim::Row::Minuend:
        return QStringLiteral("Menšenec");
    case velorim::Row::Subtrahend:
        return QStringLiteral("Menšiteľ");
    case velorim::Row::Answer:
        break;
    }
    return QStringLiteral("Rozdiel");
}

} // namespace

// The base selector, its items and the credits line are named by their own
// texts; the controls below show no text that says what they are.
void TForm1::NameControlsForScreenReaders()
{
    for (int box = velorim::kFirstBox; box <= velorim::kLastBox; ++box) {
        const QString order = QString::fromStdString(velorim::OrderName(velorim::OrderOfBox(box)));
        Box(box)->setAccessibleName(QStringLiteral("%1, číslica %2").arg(RowName(velorim::RowOfBox(box)), order));
    }
    Label1->setAccessibleName(QStringLiteral("Znamienko mínus"));
    Label2->setAccessibleName(QStringLiteral("Čiara pod menšiteľom"));
    Memo1->setAccessibleName(QStringLiteral("Pokyny"));
    Image1->setAccessibleName(QString::fromUtf8(velorim::kBannerSentence));
    Announcement1 = new velorim::Announcement(Memo1->parentWidget());
    for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box)
        Box(box)->installEventFilter(this);
}

// The focus stays in the enabled answer box after a wrong digit or a rejected
// text, so that box describes itself with the feedback line as well, for
// readers that present descriptions.
void TForm1::ShowFeedbackInEnabledBox()
{
    const QString feedback = Memo1->Line(velorim::kFeedbackLine);
    for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box) {
        const QString description = Box(box)->isEnabled() ? feedback : QString();
        if (Box(box)->accessibleDescription() != description)
            Box(box)->setAccessibleDescription(description);
    }
}

// An answer box entered is heard with its name and then the instruction of
// its column: the instruction is said once the window has reported the focus.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            this, [this] { Announcement1->Say(Instruction()); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

QString TForm1::Instruction() const
{
    return Memo1->Line(velorim::kInstructionLine) + QLatin1Char(' ') + Memo1->Line(velorim::kInstructionSecondLine);
}

TForm1::HandlerRun::HandlerRun(TForm1 &form, Outcome outcome) : form_(form), outcome_(outcome)
{
    if (form_.handlerDepth_++ > 0)
        return;
    form_.enabledBoxAtStart_ = form_.EnabledAnswerBox();
    form_.linesWritten_.fill(false);
}

TForm1::HandlerRun::~HandlerRun()
{
    if (--form_.handlerDepth_ == 0)
        form_.SayOutcome(outcome_);
}

int TForm1::EnabledAnswerBox() const
{
    for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box) {
        if (Box(box)->isEnabled())
            return box;
    }
    return 0;
}

// Only the state in which the outermost run leaves the window is said: the
// range hint that an inner run writes on the way is overwritten by then.
void TForm1::SayOutcome(HandlerRun::Outcome outcome)
{
    const int enabledBox = EnabledAnswerBox();
    QString text;
    if (outcome == HandlerRun::Outcome::NewExercise ||
        (enabledBox == velorim::AnswerBox(0) && enabledBoxAtStart_ != enabledBox))
        text = NewExerciseText();
    else if (enabledBox != enabledBoxAtStart_)
        text = Instruction();
    else
        text = OutcomeOfTheDigit();
    if (!text.isEmpty())
        Announcement1->Say(text);
}

// The borrow-in line and the worked step after a wrong digit, the range hint
// after a rejected text: the lines among 3 and 4 that the run wrote.
QString TForm1::OutcomeOfTheDigit() const
{
    QStringList written;
    for (int line : {velorim::kBorrowInLine, velorim::kFeedbackLine}) {
        if (linesWritten_[line] && !Memo1->Line(line).isEmpty())
            written << Memo1->Line(line);
    }
    return written.join(QLatin1Char(' '));
}

// The two numbers digit by digit as their boxes show them, then the instruction.
QString TForm1::NewExerciseText() const
{
    QStringList numbers;
    for (int firstBox : {1, 5}) {
        QStringList digits;
        for (int box = firstBox; box < firstBox + 4; ++box) {
            if (!Box(box)->text().isEmpty())
                digits << Box(box)->text();
        }
        numbers << digits.join(QLatin1Char(' '));
    }
    return QStringLiteral("Nový príklad: %1 mínus %2. %3").arg(numbers[0], numbers[1], Instruction());
}
