#include "FormHarness.h"
#include "WindowTexts.h"

#include <QAccessible>
#include <QLabel>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// What assistive technology was told while a test listened.
struct ToldEvent {
    QObject *object;
    QAccessible::Event type;
    QString insertedText;
};
QList<ToldEvent> told;

void Listen(QAccessibleEvent *event)
{
    QString inserted;
    if (event->type() == QAccessible::TextInserted)
        inserted = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
    else if (event->type() == QAccessible::TextUpdated)
        inserted = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
    told.append({event->object(), event->type(), inserted});
}

QString AccessibleText(QObject *control, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QStringLiteral("<no accessible interface>");
}

} // namespace

// The window as a screen reader sees it, through Qt's accessibility interfaces.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // As if a screen reader were running: Qt reports events only then.
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QAccessible::installUpdateHandler(Listen);
        QVERIFY(QAccessible::isActive());
    }
    void init() { told.clear(); }

    void namesEveryBoxByItsNumberAndOrder_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("Edit1") << 1 << "Menšenec, číslica 3. rádu";
        QTest::newRow("Edit2") << 2 << "Menšenec, číslica 2. rádu";
        QTest::newRow("Edit3") << 3 << "Menšenec, číslica 1. rádu";
        QTest::newRow("Edit4") << 4 << "Menšenec, číslica rádu jednotiek";
        QTest::newRow("Edit5") << 5 << "Menšiteľ, číslica 3. rádu";
        QTest::newRow("Edit6") << 6 << "Menšiteľ, číslica 2. rádu";
        QTest::newRow("Edit7") << 7 << "Menšiteľ, číslica 1. rádu";
        QTest::newRow("Edit8") << 8 << "Menšiteľ, číslica rádu jednotiek";
        QTest::newRow("Edit9") << 9 << "Rozdiel, číslica 3. rádu";
        QTest::newRow("Edit10") << 10 << "Rozdiel, číslica 2. rádu";
        QTest::newRow("Edit11") << 11 << "Rozdiel, číslica 1. rádu";
        QTest::newRow("Edit12") << 12 << "Rozdiel, číslica rádu jednotiek";
    }
    void namesEveryBoxByItsNumberAndOrder()
    {
        QFETCH(int, box);
        QFETCH(QString, name);
        FormHarness harness;
        QCOMPARE(AccessibleText(harness.Box(box), QAccessible::Name), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(harness.Box(box))->role(), QAccessible::EditableText);
        // The box's digit stays its value, apart from its name.
        QCOMPARE(AccessibleText(harness.Box(box), QAccessible::Value), harness.Box(box)->text());
    }

    void namesThePanelThePictureAndTheSigns_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("Memo1") << "Memo1" << "Pokyny" << QAccessible::EditableText;
        QTest::newRow("Image1") << "Image1"
                                << QString::fromUtf8(velorim::kBannerSentence)
                                << QAccessible::Graphic;
        QTest::newRow("Label1") << "Label1" << "Znamienko mínus" << QAccessible::StaticText;
        QTest::newRow("Label2") << "Label2" << "Čiara pod menšiteľom" << QAccessible::StaticText;
    }
    void namesThePanelThePictureAndTheSigns()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        FormHarness harness;
        QObject *object = harness.Named<QWidget>(control);
        QVERIFY(object);
        QCOMPARE(AccessibleText(object, QAccessible::Name), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(object)->role(), role);
    }

    void namesTheBaseSelectorAndTheCreditsByTheirTexts()
    {
        FormHarness harness;
        QCOMPARE(AccessibleText(harness.Selector(), QAccessible::Name), harness.Selector()->title());
        for (int index = 0; index < velorim::kBaseItems; ++index) {
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(harness.Item(index));
            QCOMPARE(item->role(), QAccessible::RadioButton);
            QCOMPARE(item->text(QAccessible::Name), harness.Item(index)->text());
            QCOMPARE(bool(item->state().checked), index == velorim::kStartUpItem);
        }
        auto *credits = harness.Named<QLabel>(QStringLiteral("Label3"));
        QCOMPARE(AccessibleText(credits, QAccessible::Name), credits->text());
    }

    // Everything that a reader can reach on the window says what it is.
    void leavesNoVisibleControlUnnamed()
    {
        FormHarness harness;
        QStringList unnamed;
        QList<QAccessibleInterface *> pending{
            QAccessible::queryAccessibleInterface(harness.Named<QWidget>(QStringLiteral("Client")))};
        while (!pending.isEmpty()) {
            QAccessibleInterface *node = pending.takeLast();
            for (int child = 0; child < node->childCount(); ++child) {
                QAccessibleInterface *control = node->child(child);
                // Qt names the inner parts of its controls qt_...; the control itself is named.
                if (control->state().invisible || control->object()->objectName().startsWith(QStringLiteral("qt_")))
                    continue;
                if (control->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << control->object()->objectName();
                pending << control;
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    void tellsOfThePanelTextAfterAWrongDigit()
    {
        FormHarness harness;
        harness.Click(harness.AnswerBox(0));
        told.clear();
        harness.Type(harness.WrongDigitKey(0));

        const QString worked = harness.Panel()->Line(velorim::kFeedbackLine);
        QVERIFY(worked.startsWith(QStringLiteral("V 5-ovej sústave ")));
        const bool panelTold = std::any_of(told.cbegin(), told.cend(), [&](const ToldEvent &event) {
            return event.object == harness.Panel() && event.insertedText == worked;
        });
        QVERIFY2(panelTold, qPrintable(worked));
    }

    void describesTheEnabledBoxWithTheFeedbackLine()
    {
        FormHarness harness;
        QLineEdit *units = harness.AnswerBox(0);
        harness.Click(units);
        QCOMPARE(AccessibleText(units, QAccessible::Description), QString());

        harness.Type(harness.WrongDigitKey(0));
        QCOMPARE(AccessibleText(units, QAccessible::Description), harness.Panel()->Line(velorim::kFeedbackLine));
        QVERIFY(harness.Panel()->Line(velorim::kFeedbackLine).startsWith(QStringLiteral("V 5-ovej sústave ")));
        QVERIFY(ToldOfDescription(units));

        harness.Type('x');
        QCOMPARE(AccessibleText(units, QAccessible::Description), QStringLiteral("Výsledkom je číslica od 0 do 4."));

        harness.Type(harness.RightDigitKey(0));
        for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box)
            QCOMPARE(AccessibleText(harness.Box(box), QAccessible::Description), QString());
    }

    void describesTheNextBoxWithItsOwnFeedbackOnly()
    {
        FormHarness harness;
        harness.Click(harness.AnswerBox(0));
        harness.Type(harness.RightDigitKey(0));
        QLineEdit *tens = harness.AnswerBox(1);
        harness.Click(tens);
        harness.Type(harness.WrongDigitKey(1));
        QCOMPARE(AccessibleText(tens, QAccessible::Description), harness.Panel()->Line(velorim::kFeedbackLine));
        QCOMPARE(AccessibleText(harness.AnswerBox(0), QAccessible::Description), QString());

        harness.Type(harness.RightDigitKey(1));
        QCOMPARE(harness.EnabledAnswerBox(), velorim::AnswerBox(2));
        for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box)
            QCOMPARE(AccessibleText(harness.Box(box), QAccessible::Description), QString());
    }

private:
    static bool ToldOfDescription(QObject *control)
    {
        return std::any_of(told.cbegin(), told.cend(), [&](const ToldEvent &event) {
            return event.object == control && event.type == QAccessible::DescriptionChanged;
        });
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
