#include "FormHarness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

// Where the keyboard focus goes: Tab order, disabled boxes, activation.
class FocusTest : public QObject {
    Q_OBJECT
private slots:
    void tabVisitsTheStopsInOrderAndWraps()
    {
        FormHarness harness;
        const QWidgetList stops = Stops(harness, 12);
        QCOMPARE(QApplication::focusWidget(), harness.Item(3));
        for (int step = 1; step <= stops.size(); ++step) {
            harness.Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stops[step % stops.size()]);
        }
        for (int step = stops.size() - 1; step >= 0; --step) {
            harness.Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), stops[step]);
        }
    }

    void tabGoesThroughTheNewlySelectedItem()
    {
        FormHarness harness;
        harness.ClickItem(6);
        harness.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), harness.Panel());
        harness.Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), harness.Item(6));
    }

    void leavesNoControlFocusedAfterARightDigit()
    {
        FormHarness harness;
        for (int step = 0; step < 9; ++step)
            harness.Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), harness.Box(12));
        harness.Type(char('0' + harness.RightDigit(0)));

        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(harness.Form().focusWidget(), nullptr);
        QVERIFY(harness.Form().isActiveWindow());

        // The first Tab goes to the selected base item, and the tens box is now a stop.
        const QWidgetList stops = Stops(harness, 11);
        for (int step = 0; step < stops.size(); ++step) {
            harness.Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stops[step]);
        }
    }

    void focusesTheSelectedItemWhenActivatedWithoutAFocusedControl()
    {
        FormHarness harness;
        harness.ClickItem(7);
        harness.Click(harness.Box(12));
        harness.Type(char('0' + harness.RightDigit(0)));
        QCOMPARE(QApplication::focusWidget(), nullptr);

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!harness.Form().isActiveWindow());
        QApplication::setActiveWindow(&harness.Form());
        QTRY_VERIFY(harness.Form().isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), harness.Item(7));
    }

    void selectsTheWholeTextOfABoxEnteredWithTab()
    {
        FormHarness harness;
        for (int step = 0; step < 4; ++step)
            harness.Press(Qt::Key_Tab);
        QLineEdit *units = harness.Box(4);
        QCOMPARE(QApplication::focusWidget(), units);
        QVERIFY(!units->text().isEmpty());
        QCOMPARE(units->selectedText(), units->text());
    }

    void keepsOperandsAndPanelUnchangedByTyping()
    {
        FormHarness harness;
        harness.Press(Qt::Key_Tab);
        const QString minuendThousands = harness.Box(1)->text();
        harness.Type('7');
        harness.Press(Qt::Key_Backspace);
        QCOMPARE(harness.Box(1)->text(), minuendThousands);

        harness.Click(harness.Panel());
        QCOMPARE(QApplication::focusWidget(), harness.Panel());
        harness.Type('7');
        harness.Press(Qt::Key_Return);
        harness.Press(Qt::Key_Delete);
        QCOMPARE(harness.Panel()->LineCount(), 20);
        QCOMPARE(harness.Panel()->Line(1), QStringLiteral("Odčítaj číslice rádu jednotiek"));
        QCOMPARE(harness.Panel()->Line(0), QString());
    }

    void letsTheLearnerCopyThePanelText()
    {
        FormHarness harness;
        harness.Click(harness.Panel());
        harness.Press(Qt::Key_A, Qt::ControlModifier);
        harness.Press(Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QGuiApplication::clipboard()->text().split(QChar::ParagraphSeparator).join('\n').split('\n');
        QCOMPARE(copied.size(), 20);
        QCOMPARE(copied[1], QStringLiteral("Odčítaj číslice rádu jednotiek"));
        QCOMPARE(copied[2], QStringLiteral("a napíš poslednú cifru výsledku."));
    }

    // Return or Enter with no control focused leads into the enabled answer
    // box and changes nothing else: no text, no line, no selection.
    void returnLeadsIntoTheEnabledAnswerBox_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void returnLeadsIntoTheEnabledAnswerBox()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        FormHarness harness;
        harness.Click(harness.Box(12));
        harness.Type(char('0' + harness.RightDigit(0)));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        const QStringList before = WindowTexts(harness);

        harness.Press(key, modifiers);
        QCOMPARE(QApplication::focusWidget(), harness.Box(11));
        QCOMPARE(WindowTexts(harness), before);
        QCOMPARE(harness.SelectedItem(), 3);

        // The learner goes on typing there.
        harness.Type(char('0' + harness.RightDigit(1)));
        QCOMPARE(harness.EnabledAnswerBox(), 10);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void returnLeadsIntoTheUnitsBoxOfTheNextExercise()
    {
        FormHarness harness;
        for (int order = 0; order < 4; ++order) {
            harness.Click(harness.Box(12 - order));
            harness.Type(char('0' + harness.RightDigit(order)));
        }
        QCOMPARE(QApplication::focusWidget(), nullptr);
        harness.Press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), harness.Box(12));
    }

    // Where a control has the focus, Return is that control's key as before.
    void returnLeavesTheFocusOfAFocusedControl_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::newRow("base item") << 0;
        QTest::newRow("operand box") << 3;
        QTest::newRow("panel") << 10;
    }
    void returnLeavesTheFocusOfAFocusedControl()
    {
        QFETCH(int, tabs);
        FormHarness harness;
        for (int step = 0; step < tabs; ++step)
            harness.Press(Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        const QStringList before = WindowTexts(harness);
        harness.Press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(WindowTexts(harness), before);
    }

    void keepsTheFocusAwayWithOtherKeysAfterARightDigit()
    {
        FormHarness harness;
        harness.Click(harness.Box(12));
        harness.Type(char('0' + harness.RightDigit(0)));
        harness.Press(Qt::Key_Return, Qt::ControlModifier);
        harness.Press(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

private:
    // Every box's text and every line of the panel.
    static QStringList WindowTexts(const FormHarness &harness)
    {
        QStringList texts;
        for (int box = 1; box <= 12; ++box)
            texts << harness.Box(box)->text();
        for (int line = 0; line < harness.Panel()->LineCount(); ++line)
            texts << harness.Panel()->Line(line);
        return texts;
    }

    // The Tab stops from the selected base item on, with `answerBox` the enabled one.
    static QWidgetList Stops(const FormHarness &harness, int answerBox)
    {
        QWidgetList stops{harness.Item(harness.SelectedItem())};
        for (int box = 1; box <= 8; ++box)
            stops << harness.Box(box);
        stops << harness.Box(answerBox) << harness.Panel();
        return stops;
    }
};

QTEST_MAIN(FocusTest)
#include "FocusTest.moc"
