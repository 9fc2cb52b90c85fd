// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowChecks.h"

#include <QSignalSpy>
#include <QtTest>

// A change of base in the window, by click and double click, and the new
// exercise that it starts; by the arrow keys it is testing/keyboard.json's
// (ui.KeyboardTableTest).
class BaseChangeTest : public QObject {
    Q_OBJECT
private slots:
    void startsANewExerciseOnceForAClickOrADoubleClick_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("item");
        QTest::newRow("click on base 2") << false << 0;
        QTest::newRow("click on base 10") << false << 8;
        QTest::newRow("double click on base 7") << true << 5;
    }
    void startsANewExerciseOnceForAClickOrADoubleClick()
    {
        QFETCH(bool, doubleClick);
        QFETCH(int, item);
        FormHarness harness;
        MakeProgress(harness);
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);

        if (doubleClick)
            harness.DoubleClickItem(item);
        else
            harness.ClickItem(item);

        QCOMPARE(clicks.count(), 1);
        QCOMPARE(harness.Selector()->ItemIndex(), item);
        QCOMPARE(harness.SelectedItem(), item);
        QCOMPARE(QApplication::focusWidget(), harness.Item(item));
        VerifyFreshExercise(harness);
    }

    void changesNothingForAClickOnTheSelectedItem()
    {
        FormHarness harness;
        MakeProgress(harness);
        const QStringList before = Screen(harness);
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);

        harness.ClickItem(velorim::kStartUpItem);
        harness.DoubleClickItem(velorim::kStartUpItem);
        harness.Press(Qt::Key_Space);

        QCOMPARE(clicks.count(), 0);
        QCOMPARE(Screen(harness), before);
        QCOMPARE(harness.EnabledAnswerBox(), velorim::AnswerBox(1));
        QCOMPARE(QApplication::focusWidget(), harness.Item(velorim::kStartUpItem));
    }

private:
    // One right digit typed, a wrong one after it: the exercise is under way.
    static void MakeProgress(FormHarness &harness)
    {
        harness.Click(harness.AnswerBox(0));
        harness.Type(harness.RightDigitKey(0));
        harness.Click(harness.AnswerBox(1));
        harness.Type(harness.WrongDigitKey(1));
        QVERIFY(!harness.Panel()->Line(velorim::kFeedbackLine).isEmpty());
    }
};

QTEST_MAIN(BaseChangeTest)
#include "BaseChangeTest.moc"
