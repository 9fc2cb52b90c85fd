// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Announcement.h"
#include "GuidancePanel.h"
#include "QtText.h"
#include "Texts.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

// The base selector, its items and the credits line are named by their own
// texts; the controls below show no text that says what they are.
void TForm1::NameControlsForScreenReaders()
{
    namespace texts = velorim::texts;
    for (int box = velorim::kFirstBox; box <= velorim::kLastBox; ++box)
        Box(box)->setAccessibleName(
            velorim::ToQString(texts::BoxName(velorim::RowOfBox(box), velorim::OrderOfBox(box))));
    Label1->setAccessibleName(velorim::ToQString(texts::MinusSignName()));
    Label2->setAccessibleName(velorim::ToQString(texts::RuleName()));
    Memo1->setAccessibleName(velorim::ToQString(texts::GuidancePanelName()));
    Image1->setAccessibleName(velorim::ToQString(texts::BannerSentence()));
    Announcement1 = new velorim::Announcement(Memo1->parentWidget());
    for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box)
        Box(box)->installEventFilter(this);
}

// An answer box entered is heard with its name and then what the drill says
// of entering it, once the window has reported the focus: a reader that hears
// the notification first would cut it short with the box's name.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box) {
        if (watched != Box(box) || event->type() != QEvent::FocusIn)
            continue;
        const int order = velorim::OrderOfBox(box);
        QMetaObject::invokeMethod(this, [this, order] { Say(events_.AnswerBoxEntered(order)); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

int TForm1::EnabledAnswerBox() const
{
    for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box) {
        if (Box(box)->isEnabled())
            return box;
    }
    return 0;
}

void TForm1::Say(const std::optional<velorim::Outcome> &outcome)
{
    if (outcome)
        Announcement1->Say(velorim::ToQString(outcome->sentence));
}
