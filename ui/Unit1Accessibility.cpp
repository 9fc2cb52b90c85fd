#include "Unit1.h"

#include "GuidancePanel.h"
#include "GuidanceTexts.h"
#include "WindowTexts.h"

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
