#include "Unit1.h"

#include "Banner.h"
#include "BaseSelector.h"
#include "GuidancePanel.h"
#include "GuidanceTexts.h"
#include "LayoutFonts.h"
#include "Pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr QPoint kWindowPosition{192, 114};
constexpr QSize kClientSize{601, 445};

constexpr int kBoxWidth = 33;
constexpr int kBoxHeight = 28;
constexpr int kColumnLefts[] = {296, 336, 376, 416};  // thousands to units
constexpr int kMinuendTop = 80;
constexpr int kSubtrahendTop = 120;
constexpr int kAnswerTop = 176;

const QStringList kBaseItems{
    QStringLiteral("dvojková"),   QStringLiteral("trojková"),  QStringLiteral("štvorková"),
    QStringLiteral("päťková"),    QStringLiteral("šestková"),  QStringLiteral("sedmičková"),
    QStringLiteral("osmičková"),  QStringLiteral("deviatková"), QStringLiteral("desiatková"),
};
constexpr int kDefaultBaseItem = 3;

QLineEdit *NewBox(QWidget *client, int number, int left, int top)
{
    auto *box = new QLineEdit(client);
    box->setObjectName(QStringLiteral("Edit%1").arg(number));
    box->setGeometry(left, top, kBoxWidth, kBoxHeight);
    box->setFont(velorim::LayoutFont(velorim::kBoxFontHeight));
    return box;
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

QLabel *NewLabel(QWidget *client, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, client);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

void TForm1::LoadLayout()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velorim"));
    setWindowIcon(QIcon(velorim::Picture(QStringLiteral(":/velorim.png"))));
    setFont(velorim::LayoutFont(velorim::kWindowFontHeight));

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
    client->setFixedSize(kClientSize);

    RadioGroup1 = new velorim::BaseSelector(QStringLiteral("RadioGroup1"), QStringLiteral("Číselná sústava"),
                                            kBaseItems, kDefaultBaseItem, client);
    RadioGroup1->setGeometry(16, 72, 121, 321);

    QLineEdit **rows[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6,
                          &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    const int rowTops[] = {kMinuendTop, kSubtrahendTop, kAnswerTop};
    for (int index = 0; index < velorim::kLastBox; ++index) {
        const int number = index + 1;
        *rows[index] = NewBox(client, number, kColumnLefts[index % 4], rowTops[index / 4]);
        boxes_[number] = *rows[index];
    }
    for (int box = 1; box < velorim::kFirstAnswerBox; ++box)
        boxes_[box]->setReadOnly(true);
    for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box)
        boxes_[box]->setEnabled(box == velorim::AnswerBox(0));

    Label1 = NewLabel(client, QStringLiteral("Label1"), QStringLiteral("-"), QRect(264, 120, 8, 29));
    Label1->setFont(velorim::LayoutFont(velorim::kMinusFontHeight));
    Label2 = NewLabel(client, QStringLiteral("Label2"), QString(36, QLatin1Char('_')), QRect(248, 152, 216, 13));
    StretchOverWidth(Label2);

    Memo1 = new velorim::GuidancePanel(velorim::kGuidanceLines, client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(152, 224, 449, 185);
    Memo1->setFont(velorim::LayoutFont(velorim::kBoxFontHeight));

    Label3 = NewLabel(client, QStringLiteral("Label3"),
                      QStringLiteral("Autori: študenti a pedagógovia katedry informatiky na univerzite"),
                      QRect(144, 432, 0, 13));
    Label3->adjustSize();

    // The banner at its own size from the top-left corner; its two white
    // bottom rows fall outside the control.
    Image1 = new velorim::Banner(velorim::Picture(QStringLiteral(":/banner.png")), client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(40, 8, 529, 49);

    scrollArea->setWidget(client);
    resize(kClientSize);
    move(kWindowPosition);
}
