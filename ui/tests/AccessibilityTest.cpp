// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormHarness.h"
#include "QtText.h"
#include "Texts.h"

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
    QString name; // the object's accessible name when it was told
};
QList<ToldEvent> told;

QString AccessibleText(QObject *control, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QStringLiteral("<no accessible interface>");
}

void Listen(QAccessibleEvent *event)
{
    QString inserted;
    if (event->type() == QAccessible::TextInserted)
        inserted = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
    else if (event->type() == QAccessible::TextUpdated)
        inserted = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
    const QString name =
        event->type() == QAccessible::ObjectShow ? AccessibleText(event->object(), QAccessible::Name) : QString();
    told.append({event->object(), event->type(), inserted, name});
}

// A worked step of the panel, "V 5-ovej sústave 5+1-4-0=2.", as a screen
// reader is told it: its arithmetic in Slovak words.
QString InWords(const QString &line)
{
    const QString base = QStringLiteral("sústave ");
    const qsizetype arithmetic = line.indexOf(base) + base.size();
    return line.left(arithmetic) + line.mid(arithmetic)
                                       .replace('+', QStringLiteral(" plus "))
                                       .replace('-', QStringLiteral(" mínus "))
                                       .replace('=', QStringLiteral(" rovná sa "));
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
        QTest::newRow("Memo1") << "Memo1"
                               << "Pokyny" << QAccessible::EditableText;
        QTest::newRow("Image1") << "Image1" << velorim::ToQString(velorim::texts::BannerSentence())
                                << QAccessible::Graphic;
        QTest::newRow("Label1") << "Label1"
                                << "Znamienko mínus" << QAccessible::StaticText;
        QTest::newRow("Label2") << "Label2"
                                << "Čiara pod menšiteľom" << QAccessible::StaticText;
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

    // The outcome is told once, by the notification: a reader that also reads
    // a changed description aloud (Orca 48 does) would otherwise say it twice.
    void describesNoAnswerBoxWithItsOutcome()
    {
        FormHarness harness;
        harness.Click(harness.AnswerBox(0));
        told.clear();
        harness.Type(harness.WrongDigitKey(0));
        harness.Type('x');
        harness.Type(harness.RightDigitKey(0));
        for (int box = velorim::kFirstAnswerBox; box <= velorim::kLastBox; ++box) {
            QVERIFY(!ToldOfDescription(harness.Box(box)));
            QCOMPARE(AccessibleText(harness.Box(box), QAccessible::Description), QString());
        }
    }

    // Each key is answered by one notification, with the state in which the
    // handler left the panel: never the range hint of an inner run.
    void announcesTheOutcomeOfEachKeyOnce()
    {
        FormHarness harness;
        harness.Click(harness.Box(12));
        const QString rangeHint = QStringLiteral("Výsledkom je číslica od 0 do 4.");

        QCOMPARE(AnnouncedAfter(harness, 'x'), QStringList{rangeHint});
        const QStringList wrongUnits = AnnouncedAfter(harness, char('0' + (harness.RightDigit(0) + 1) % 5));
        QVERIFY(harness.Panel()->Line(4).startsWith(QStringLiteral("V 5-ovej sústave ")));
        QCOMPARE(wrongUnits, QStringList{InWords(harness.Panel()->Line(4))});
        const QStringList nine = AnnouncedAfter(harness, '9');
        QCOMPARE(nine, QStringList{InWords(harness.Panel()->Line(4))});
        QCOMPARE(AnnouncedAfter(harness, char('0' + harness.RightDigit(0))),
                 QStringList{QStringLiteral("Odčítaj číslice 1. rádu a napíš zodpovedajúcu cifru výsledku.")});

        harness.Click(harness.Box(11));
        const QStringList wrongTens = AnnouncedAfter(harness, char('0' + (harness.RightDigit(1) + 1) % 5));
        QVERIFY(harness.Panel()->Line(3).startsWith(QStringLiteral("Z nižšieho rádu sa prenáša ")));
        QCOMPARE(wrongTens, QStringList{harness.Panel()->Line(3) + ' ' + InWords(harness.Panel()->Line(4))});
        // A rejected text after it: the range hint alone, though line 3 still shows the borrow.
        QCOMPARE(AnnouncedAfter(harness, '-'), QStringList{rangeHint});
        QVERIFY(!harness.Panel()->Line(3).isEmpty());
    }

    void announcesTheNextExerciseWithItsNumbers()
    {
        FormHarness harness;
        for (int order = 0; order < 3; ++order) {
            harness.Click(harness.Box(12 - order));
            harness.Type(char('0' + harness.RightDigit(order)));
        }
        harness.Click(harness.Box(9));
        const QStringList announced = AnnouncedAfter(harness, char('0' + harness.RightDigit(3)));
        QCOMPARE(announced, QStringList{NewExercise(harness)});
        QCOMPARE(harness.EnabledAnswerBox(), 12);
    }

    void announcesTheExerciseOfANewBase()
    {
        FormHarness harness;
        told.clear();
        harness.Press(Qt::Key_Down);
        QCOMPARE(harness.Base(), 6);
        QCOMPARE(Announced(), QStringList{NewExercise(harness)});
    }

    // Tab into the answer box: the reader hears of the focus before anything
    // else about the box, then the instruction of its column.
    void entersTheAnswerBoxWithItsFocusFirstAndTheInstruction()
    {
        FormHarness harness;
        for (int step = 0; step < 8; ++step)
            harness.Press(Qt::Key_Tab);
        told.clear();
        harness.Press(Qt::Key_Tab);
        QLineEdit *units = harness.Box(12);
        QCOMPARE(QApplication::focusWidget(), units);
        const auto first =
            std::find_if(told.cbegin(), told.cend(), [&](const ToldEvent &event) { return event.object == units; });
        QVERIFY(first != told.cend());
        QCOMPARE(first->type, QAccessible::Focus);
        const QStringList instruction{
            QStringLiteral("Odčítaj číslice rádu jednotiek a napíš poslednú cifru výsledku.")};
        QCOMPARE(AnnouncedOnceItIs(instruction), instruction);
    }

    void returnEntersTheAnswerBoxWithTheInstruction()
    {
        FormHarness harness;
        harness.Click(harness.Box(12));
        harness.Type(char('0' + harness.RightDigit(0)));
        told.clear();
        harness.Press(Qt::Key_Return);
        QVERIFY(ToldOf(harness.Box(11), QAccessible::Focus));
        const QStringList instruction{QStringLiteral("Odčítaj číslice 1. rádu a napíš zodpovedajúcu cifru výsledku.")};
        QCOMPARE(AnnouncedOnceItIs(instruction), instruction);
    }

private:
    // The texts that the notification was shown with since the last clear.
    static QStringList Announced()
    {
        QStringList texts;
        for (const ToldEvent &event : told) {
            if (event.type == QAccessible::ObjectShow && event.object->objectName() == QStringLiteral("Announcement"))
                texts << event.name;
        }
        return texts;
    }
    // What was announced once it is `expected`, or after five seconds of
    // handling events. (Qt 6.8's QTRY_COMPARE narrows its timeout to an int
    // inside the macro, which -Wconversion rejects.)
    static QStringList AnnouncedOnceItIs(const QStringList &expected)
    {
        (void)QTest::qWaitFor([&] { return Announced() == expected; });
        return Announced();
    }
    // What one key brought, after what was said of earlier input.
    static QStringList AnnouncedAfter(const FormHarness &harness, char key)
    {
        QCoreApplication::processEvents();
        told.clear();
        harness.Type(key);
        QCoreApplication::processEvents();
        return Announced();
    }
    // The new exercise as a listener should hear it, from what the boxes show.
    static QString NewExercise(const FormHarness &harness)
    {
        QStringList numbers;
        for (int first : {1, 5}) {
            QStringList digits;
            for (int box = first; box < first + 4; ++box) {
                if (!harness.Box(box)->text().isEmpty())
                    digits << harness.Box(box)->text();
            }
            numbers << digits.join(' ');
        }
        return QStringLiteral(
                   "Nový príklad: %1 mínus %2. Odčítaj číslice rádu jednotiek a napíš poslednú cifru výsledku.")
            .arg(numbers[0], numbers[1]);
    }
    static bool ToldOf(QObject *control, QAccessible::Event type)
    {
        return std::any_of(told.cbegin(), told.cend(),
                           [&](const ToldEvent &event) { return event.object == control && event.type == type; });
    }

    static bool ToldOfDescription(QObject *control)
    {
        return std::any_of(told.cbegin(), told.cend(), [&](const ToldEvent &event) {
            return event.object == control && event.type == QAccessible::DescriptionChanged;
        });
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
