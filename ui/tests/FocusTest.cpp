// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowChecks.h"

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
        const QWidgetList stops = Stops(harness, 0);
        QCOMPARE(QApplication::focusWidget(), harness.Item(velorim::kStartUpItem));
        for (qsizetype step = 1; step <= stops.size(); ++step) {
            harness.Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stops[step % stops.size()]);
        }
        for (qsizetype step = stops.size() - 1; step >= 0; --step) {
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
        // The enabled answer box is the ninth stop after the selected base item.
        for (int step = 0; step < velorim::kFirstAnswerBox; ++step)
            harness.Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), harness.AnswerBox(0));
        harness.Type(harness.RightDigitKey(0));

        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(harness.Form().focusWidget(), nullptr);
        QVERIFY(harness.Form().isActiveWindow());

        // The first Tab goes to the selected base item, and the tens box is now a stop.
        const QWidgetList stops = Stops(harness, 1);
        for (qsizetype step = 0; step < stops.size(); ++step) {
            harness.Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stops[step]);
        }
    }

    void focusesTheSelectedItemWhenActivatedWithoutAFocusedControl()
    {
        FormHarness harness;
        harness.ClickItem(7);
        harness.Click(harness.AnswerBox(0));
        harness.Type(harness.RightDigitKey(0));
        QCOMPARE(QApplication::focusWidget(), nullptr);

        QVERIFY(harness.Reactivate());
        QCOMPARE(QApplication::focusWidget(), harness.Item(7));
    }

    void selectsTheWholeTextOfABoxEnteredWithTab()
    {
        FormHarness harness;
        const int minuendUnits = velorim::BoxAt(velorim::Row::Minuend, 0);
        for (int step = 0; step < minuendUnits; ++step)
            harness.Press(Qt::Key_Tab);
        QLineEdit *units = harness.Box(minuendUnits);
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
        QCOMPARE(harness.Panel()->LineCount(), velorim::kGuidanceLines);
        QCOMPARE(harness.Panel()->Line(velorim::kInstructionLine), QStringLiteral("Odčítaj číslice rádu jednotiek"));
        QCOMPARE(harness.Panel()->Line(0), QString());
    }

    void letsTheLearnerCopyThePanelText()
    {
        FormHarness harness;
        harness.Click(harness.Panel());
        harness.Press(Qt::Key_A, Qt::ControlModifier);
        harness.Press(Qt::Key_C, Qt::ControlModifier);
        const QStringList copied =
            QGuiApplication::clipboard()->text().split(QChar::ParagraphSeparator).join('\n').split('\n');
        QCOMPARE(copied.size(), velorim::kGuidanceLines);
        QCOMPARE(copied[velorim::kInstructionLine], QStringLiteral("Odčítaj číslice rádu jednotiek"));
        QCOMPARE(copied[velorim::kInstructionSecondLine], QStringLiteral("a napíš poslednú cifru výsledku."));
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
        harness.Click(harness.AnswerBox(0));
        harness.Type(harness.RightDigitKey(0));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        const QStringList before = Screen(harness);

        harness.Press(key, modifiers);
        QCOMPARE(QApplication::focusWidget(), harness.AnswerBox(1));
        QCOMPARE(Screen(harness), before);
        QCOMPARE(harness.SelectedItem(), velorim::kStartUpItem);

        // The learner goes on typing there.
        harness.Type(harness.RightDigitKey(1));
        QCOMPARE(harness.EnabledAnswerBox(), velorim::AnswerBox(2));
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void returnLeadsIntoTheUnitsBoxOfTheNextExercise()
    {
        FormHarness harness;
        for (int order = 0; order < velorim::kOrders; ++order) {
            harness.Click(harness.AnswerBox(order));
            harness.Type(harness.RightDigitKey(order));
        }
        QCOMPARE(QApplication::focusWidget(), nullptr);
        harness.Press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), harness.AnswerBox(0));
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
        const QStringList before = Screen(harness);
        harness.Press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(Screen(harness), before);
    }

    void keepsTheFocusAwayWithOtherKeysAfterARightDigit()
    {
        FormHarness harness;
        harness.Click(harness.AnswerBox(0));
        harness.Type(harness.RightDigitKey(0));
        harness.Press(Qt::Key_Return, Qt::ControlModifier);
        harness.Press(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

private:
    // The Tab stops from the selected base item on, with the answer box of `activeOrder` the enabled one.
    static QWidgetList Stops(const FormHarness &harness, int activeOrder)
    {
        QWidgetList stops{harness.Item(harness.SelectedItem())};
        for (int box = velorim::kFirstBox; box < velorim::kFirstAnswerBox; ++box)
            stops << harness.Box(box);
        stops << harness.AnswerBox(activeOrder) << harness.Panel();
        return stops;
    }
};

QTEST_MAIN(FocusTest)
#include "FocusTest.moc"
