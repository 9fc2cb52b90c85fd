// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Banner.h"
#include "BaseSelector.h"
#include "GuidanceLines.h"
#include "GuidancePanel.h"
#include "LayoutFonts.h"
#include "Pictures.h"
#include "QtText.h"
#include "StartingState.h"
#include "Texts.h"
#include "Unit1Geometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <limits>

namespace {

using namespace velorim;

void LayOutBox(QLineEdit *box, int number)
{
    box->setObjectName(QStringLiteral("Edit%1").arg(number));
    box->setGeometry(geometry::BoxRect(number));
    box->setFont(LayoutFont(kBoxFontHeight));
    // A long paste must arrive whole, to be judged as what the learner put in.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setEnabled(EnabledAtStart(number));
    box->setReadOnly(!IsAnswerBox(number));
}

// A substitute face draws the underscores of the rule narrower than the
// layout's face; widen them so that the rule still spans its whole width.
void StretchOverWidth(QLabel *label)
{
    QFont font = label->font();
    const int textWidth = QFontMetrics(font).horizontalAdvance(label->text());
    if (textWidth > 0 && textWidth < label->width()) {
        font.setStretch(100 * label->width() / textWidth);
        label->setFont(font);
    }
}

QLabel *NewLabel(QWidget *client, const QString &name, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, client);
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}

QStringList BaseItemNames()
{
    QStringList names;
    for (int item = 0; item < kBaseItems; ++item)
        names << ToQString(texts::BaseName(item));
    return names;
}

} // namespace

void TForm1::LoadLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(texts::WindowCaption()));
    setWindowIcon(QIcon(Picture(QStringLiteral(":/velorim.png"))));
    setFont(LayoutFont(kWindowFontHeight));

    // The controls keep their places on a client of fixed size; a smaller
    // window scrolls it instead of moving them.
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("ClientScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(scrollArea);

    auto *client = new QWidget(scrollArea);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(geometry::kClientSize);

    RadioGroup1 = new BaseSelector(QStringLiteral("RadioGroup1"), ToQString(texts::SelectorCaption()), BaseItemNames(),
                                   kStartUpItem, client);
    RadioGroup1->setGeometry(geometry::kRadioGroup1);

    for (QLineEdit **box :
         {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12})
        *box = new QLineEdit(client);
    for (int box = kFirstBox; box <= kLastBox; ++box)
        LayOutBox(Box(box), box);

    Label1 = NewLabel(client, QStringLiteral("Label1"), ToQString(texts::MinusSign()), geometry::kLabel1);
    Label1->setFont(LayoutFont(kMinusFontHeight));
    Label2 = NewLabel(client, QStringLiteral("Label2"), ToQString(texts::Rule()), geometry::kLabel2);
    StretchOverWidth(Label2);

    Memo1 = new GuidancePanel(kGuidanceLines, client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(geometry::kMemo1);
    Memo1->setFont(LayoutFont(kBoxFontHeight));

    Label3 = NewLabel(client, QStringLiteral("Label3"), ToQString(texts::Credits()),
                      QRect(geometry::kLabel3Position, QSize()));
    Label3->adjustSize();

    // The banner at its own size from the top-left corner; its two white
    // bottom rows fall outside the control.
    Image1 = new Banner(Picture(QStringLiteral(":/banner.png")), client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(geometry::kImage1);

    scrollArea->setWidget(client);
    resize(geometry::kClientSize);
    move(geometry::kWindowPosition);
}
