// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowChecks.h"

#include <QSignalSpy>
#include <QtTest>

// A change of base in the window, by click, double click and arrow keys, and
// the new exercise that it starts.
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

    void stepsWithTheArrowKeysAndWraps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Down from base 10 to base 2") << 8 << int(Qt::Key_Down) << 0;
        QTest::newRow("Right from base 10 to base 2") << 8 << int(Qt::Key_Right) << 0;
        QTest::newRow("Up from base 2 to base 10") << 0 << int(Qt::Key_Up) << 8;
        QTest::newRow("Left from base 2 to base 10") << 0 << int(Qt::Key_Left) << 8;
        QTest::newRow("Down from base 5") << 3 << int(Qt::Key_Down) << 4;
        QTest::newRow("Right from base 5") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("Up from base 5") << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("Left from base 5") << 3 << int(Qt::Key_Left) << 2;
    }
    void stepsWithTheArrowKeysAndWraps()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        FormHarness harness;
        if (from != harness.SelectedItem())
            harness.ClickItem(from);
        MakeProgress(harness);
        harness.Item(from)->setFocus();
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);

        harness.Press(Qt::Key(key));

        QCOMPARE(clicks.count(), 1);
        QCOMPARE(harness.SelectedItem(), to);
        QCOMPARE(QApplication::focusWidget(), harness.Item(to));
        VerifyFreshExercise(harness);
    }

    void raisesOncePerArrowKeyPress()
    {
        FormHarness harness;
        QSignalSpy clicks(harness.Selector(), &velorim::BaseSelector::selectionChanged);
        QList<int> seen;
        connect(harness.Selector(), &velorim::BaseSelector::selectionChanged, this,
                [&] { seen << harness.Selector()->ItemIndex(); });
        for (int press = 0; press < 7; ++press)
            harness.Press(Qt::Key_Down);
        QCOMPARE(clicks.count(), 7);
        QCOMPARE(seen, (QList<int>{4, 5, 6, 7, 8, 0, 1}));
        QCOMPARE(harness.Base(), velorim::BaseOfItem(1));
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
