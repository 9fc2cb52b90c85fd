#include "Unit1.h"

#include "BaseSelector.h"
#include "GuidancePanel.h"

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
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
