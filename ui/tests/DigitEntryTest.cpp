// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowChecks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

// Answers typed key by key into the window, column by column.
class DigitEntryTest : public QObject {
    Q_OBJECT
private slots:
    // The rows cover the base the window opens with and both ends of the selector, the smallest
    // and the largest base.
    void acceptsAWholeExerciseAndShowsTheNext_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("base 5, as opened") << 3;
        QTest::newRow("base 2") << 0;
        QTest::newRow("base 10") << 8;
    }
    void acceptsAWholeExerciseAndShowsTheNext()
    {
        QFETCH(int, item);
        FormHarness harness;
        if (item != harness.SelectedItem())
            harness.ClickItem(item);
        QCOMPARE(harness.SelectedItem(), item);
        // Kept as key characters, ready to be typed, and read before the first key so that they
        // belong to the opening exercise.
        char expected[velorim::kOrders];
        for (int order = 0; order < velorim::kOrders; ++order)
            expected[order] = harness.RightDigitKey(order);

        for (int order = 0; order < velorim::kOrders; ++order) {
            QLineEdit *box = harness.AnswerBox(order);
            // Only the box of the current column may be open; this is checked before the click, so
            // the click itself cannot be what opened it.
            QCOMPARE(harness.EnabledAnswerBox(), velorim::AnswerBox(order));
            harness.Click(box);
            QCOMPARE(QApplication::focusWidget(), box);
            harness.Type(expected[order]);
            // The last right digit clears the answer row for the next exercise, so its box can no
            // longer be compared with what was typed.
            if (order == velorim::kOrders - 1)
                break;
            QCOMPARE(box->text(), QString(QLatin1Char(expected[order])));
            QVERIFY(!box->isEnabled());
            QCOMPARE(QApplication::focusWidget(), nullptr);
            // By now the panel asks for the following column, hence order + 1: after order 1 it
            // names order 2.
            QCOMPARE(harness.Panel()->Line(velorim::kInstructionLine),
                     QStringLiteral("Odčítaj číslice %1. rádu").arg(order + 1));
            QCOMPARE(harness.Panel()->Line(velorim::kInstructionSecondLine),
                     QStringLiteral("a napíš zodpovedajúcu cifru výsledku."));
            QCOMPARE(harness.Panel()->Line(velorim::kFeedbackLine), QString());
            VerifyPanelShape(harness);
        }

        // The right thousands digit brings the next exercise in the same base.
        QCOMPARE(harness.SelectedItem(), item);
        // Finishing an exercise does not put the learner into the new units box; a click is needed
        // there, as at the start.
        QCOMPARE(QApplication::focusWidget(), nullptr);
        VerifyFreshExercise(harness);
    }

    // Goes on to the tens with a wrong digit, so that the borrow line and the worked feedback are
    // both on the panel.
    void showsTheBorrowComingIntoTheTens()
    {
        FormHarness harness;
        harness.Click(harness.AnswerBox(0));
        harness.Type(harness.RightDigitKey(0));
        harness.Click(harness.AnswerBox(1));
        harness.Type(harness.WrongDigitKey(1));
        const int minuendUnits = harness.Box(velorim::BoxAt(velorim::Row::Minuend, 0))->text().toInt();
        const int subtrahendUnits = harness.Box(velorim::BoxAt(velorim::Row::Subtrahend, 0))->text().toInt();
        // The units receive no borrow themselves, so the line depends on these two digits alone: 1
        // minus 3 passes on 1, while 3 minus 3 passes on 0.
        QCOMPARE(harness.Panel()->Line(velorim::kBorrowInLine),
                 QStringLiteral("Z nižšieho rádu sa prenáša %1.").arg(subtrahendUnits > minuendUnits ? 1 : 0));
        // The base is 5 because the test leaves the selector on its start-up item.
        QVERIFY(harness.Panel()->Line(velorim::kFeedbackLine).startsWith(QStringLiteral("V 5-ovej sústave ")));
    }

    void clearsAWrongDigitAndKeepsTheFocus()
    {
        FormHarness harness;
        const QStringList operands = OperandTexts(harness);
        QLineEdit *units = harness.AnswerBox(0);
        harness.Click(units);
        // The key is a valid digit with the wrong value, so it draws the worked solution and not
        // the message about the permitted digits.
        harness.Type(harness.WrongDigitKey(0));

        QCOMPARE(units->text(), QString());
        QVERIFY(units->isEnabled());
        QCOMPARE(QApplication::focusWidget(), units);
        const QString worked = harness.Panel()->Line(velorim::kFeedbackLine);
        QVERIFY2(worked.startsWith(QStringLiteral("V 5-ovej sústave ")), qPrintable(worked));
        // The right digit closes the worked line, so a result of 2 gives an ending of "=2.".
        QVERIFY2(worked.endsWith(QStringLiteral("=%1.").arg(harness.RightDigit(0))), qPrintable(worked));
        QCOMPARE(OperandTexts(harness), operands);
        VerifyPanelShape(harness);

        // The learner types again at once.
        harness.Type(harness.RightDigitKey(0));
        // The key was sent without another click, so this fails if the wrong digit had cost the
        // box its focus or had stayed in it.
        QVERIFY(!units->isEnabled());
        QCOMPARE(harness.EnabledAnswerBox(), velorim::AnswerBox(1));
    }

    // Each row breaks the rule in its own way: too long, a letter, a letter outside ASCII, a
    // blank, and a text far longer than the 32767 characters a QLineEdit takes by default.
    void rejectsWhatIsNotOneDigit_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("two digits") << "12";
        QTest::newRow("a letter") << "a";
        QTest::newRow("an accented letter") << "č";
        QTest::newRow("a blank") << " ";
        QTest::newRow("100,000 digits") << QString(100000, QLatin1Char('3'));
    }
    void rejectsWhatIsNotOneDigit()
    {
        QFETCH(QString, pasted);
        FormHarness harness;
        QLineEdit *units = harness.AnswerBox(0);
        harness.Click(units);
        QStringList changes;
        // Sees the box between the paste and the check, which the final text no longer shows. The
        // empty text may be recorded before the pasted one, since the clearing happens within the
        // same change.
        connect(units, &QLineEdit::textChanged, this, [&changes](const QString &text) { changes << text; });
        QGuiApplication::clipboard()->setText(pasted);
        harness.Press(Qt::Key_V, Qt::ControlModifier);

        // The paste arrived whole; the check emptied the box inside that change.
        QVERIFY(changes.contains(pasted));

        QCOMPARE(units->text(), QString());
        QCOMPARE(QApplication::focusWidget(), units);
        // The highest digit named is the base less one, which is 4 in base 5.
        QCOMPARE(harness.Panel()->Line(velorim::kFeedbackLine), QStringLiteral("Výsledkom je číslica od 0 do 4."));
        QCOMPARE(harness.EnabledAnswerBox(), velorim::AnswerBox(0));
        VerifyPanelShape(harness);
    }

    // After a right digit the focus rests nowhere until the next click, and keys sent in that time
    // must be lost without a trace.
    void ignoresKeysWhileNoBoxHasTheFocus()
    {
        FormHarness harness;
        harness.Click(harness.AnswerBox(0));
        harness.Type(harness.RightDigitKey(0));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        const QStringList before = BoxTexts(harness);
        const QString feedback = harness.Panel()->Line(velorim::kFeedbackLine);
        // Mixes digits valid in base 5 with one that is too large and a letter, so neither an
        // accepted answer nor an error message may appear.
        for (char key : {'0', '1', '7', 'x'})
            harness.Type(key);
        harness.Press(Qt::Key_Down);
        QCOMPARE(BoxTexts(harness), before);
        QCOMPARE(harness.Panel()->Line(velorim::kFeedbackLine), feedback);
        // The arrow key must not have reached the selector, where it would have changed the base
        // and thrown the exercise away.
        QCOMPARE(harness.SelectedItem(), velorim::kStartUpItem);
    }
};

// Each data row runs as a call of its own to the test slot, with a new harness and so a new
// window.
QTEST_MAIN(DigitEntryTest)
#include "DigitEntryTest.moc"
