// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "BaseSelector.h"
#include "GuidancePanel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

QList<QWidget *> TForm1::TabStops() const
{
    QList<QWidget *> stops{RadioGroup1->SelectedItem()};
    for (int box = velorim::kFirstBox; box <= velorim::kLastBox; ++box) {
        if (Box(box)->isEnabled())
            stops.append(Box(box));
    }
    stops.append(Memo1);
    return stops;
}

bool TForm1::focusNextPrevChild(bool next)
{
    const QList<QWidget *> stops = TabStops();
    const auto current = stops.indexOf(focusWidget());
    qsizetype target = 0;
    // With no control focused, either direction starts at the selected base item.
    if (current >= 0)
        target = (current + (next ? 1 : -1) + stops.size()) % stops.size();
    // The enabled answer box is always empty, so there is nothing to select
    // in it; entered as by Tab, it would report its caret before its focus,
    // and a screen reader would not say its name.
    const bool answerBox = stops[target] == Box(EnabledAnswerBox());
    stops[target]->setFocus(answerBox ? Qt::OtherFocusReason : next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Return or Enter with no control focused, as after a right digit, leads back
// into the answer box that takes the next digit. Keys reach the window itself
// only while no control has the focus.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !focusWidget() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        EnabledAnswerBox() != 0) {
        Box(EnabledAnswerBox())->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}
