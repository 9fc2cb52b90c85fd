#include "Unit1.h"

#include "GuidancePanel.h"
#include "GuidanceTexts.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The order words of the guidance texts, units first.
const QString kOrderNames[] = {
    QStringLiteral("rádu jednotiek"),
    QStringLiteral("1. rádu"),
    QStringLiteral("2. rádu"),
    QStringLiteral("3. rádu"),
};
// The rows of boxes, top to bottom.
const QString kRowNames[] = {
    QStringLiteral("Menšenec"),
    QStringLiteral("Menšiteľ"),
    QStringLiteral("Rozdiel"),
};

} // namespace

// The base selector, its items and the credits line are named by their own
// texts; the controls below show no text that says what they are.
void TForm1::NameControlsForScreenReaders()
{
    for (int box = 1; box <= velorim::kLastBox; ++box) {
        const int row = (box - 1) / 4;
        const int order = 3 - (box - 1) % 4;
        Box(box)->setAccessibleName(
            QStringLiteral("%1, číslica %2").arg(kRowNames[row], kOrderNames[order]));
    }
    Label1->setAccessibleName(QStringLiteral("Znamienko mínus"));
    Label2->setAccessibleName(QStringLiteral("Čiara pod menšiteľom"));
    Memo1->setAccessibleName(QStringLiteral("Pokyny"));
    Image1->setAccessibleName(QStringLiteral("Určte rozdiel čísel zapísaných v zvolenej pozičnej číselnej sústave."));
}

// The focus stays in the enabled answer box, so a screen reader hears the
// outcome of a digit there: that box describes itself with the feedback line.
void TForm1::ShowFeedbackInEnabledBox()
{
    const QString feedback = Memo1->Line(velorim::kFeedbackLine);
    for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box) {
        const QString description = Box(box)->isEnabled() ? feedback : QString();
        if (Box(box)->accessibleDescription() != description)
            Box(box)->setAccessibleDescription(description);
    }
}
