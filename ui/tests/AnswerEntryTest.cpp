/*
 * Drives the subtraction window through a FormHarness, clicking into answer boxes and sending
 * keys, then reads back box texts, the focus and the lines of the panel. Boxes 1 to 4 and 5 to 8
 * hold the two operands and 9 to 12 the answer, units at the right end, so an exercise is answered
 * from box 12 down to box 9. A right digit closes its box and opens the next on the left; a wrong
 * or malformed one is cleared and leaves the box open. Each test makes its own harness, so no
 * exercise carries over between tests or data rows.
 */
#include "FormHarness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

// Answers typed key by key into the window, column by column.
class AnswerEntryTest : public QObject {
    Q_OBJECT
private slots:
    void acceptsAWholeExerciseAndShowsTheNext_data()
    {
        // The column holds an index into the base selector, not a base: item 0 stands for base 2,
        // item 3 for base 5 and item 8 for base 10.
        QTest::addColumn<int>("item");
        QTest::newRow("base 5, as opened") << 3;
        QTest::newRow("base 2") << 0;
        QTest::newRow("base 10") << 8;
    }
    void acceptsAWholeExerciseAndShowsTheNext()
    {
        QFETCH(int, item);
        FormHarness harness;
        // The row for base 5 must run on the exercise the window opened with, so no click is sent
        // when the item is already selected.
        if (item != harness.SelectedItem())
            harness.ClickItem(item);
        QCOMPARE(harness.SelectedItem(), item);
        int expected[4];
        // The answers are taken before any key is sent, so every digit typed below belongs to the
        // exercise that was on show at the start.
        for (int order = 0; order < 4; ++order)
            expected[order] = harness.RightDigit(order);

        for (int order = 0; order < 4; ++order) {
            // Order 0 is the units column in box 12, and order 3 the thousands column in box 9.
            QLineEdit *box = harness.Box(12 - order);
            QCOMPARE(harness.EnabledAnswerBox(), 12 - order);
            harness.Click(box);
            QCOMPARE(QApplication::focusWidget(), box);
            harness.Type(char('0' + expected[order]));
            // The fourth right digit replaces the exercise at once, so the checks below, on a
            // filled and closed box, hold for the first three columns only.
            if (order == 3)
                break;
            QCOMPARE(box->text(), QString::number(expected[order]));
            QVERIFY(!box->isEnabled());
            QCOMPARE(QApplication::focusWidget(), nullptr);
            // The instruction already names the next column: after the units (order 0) it asks for
            // order 1.
            QCOMPARE(harness.Panel()->Line(1), QStringLiteral("Odčítaj číslice %1. rádu").arg(order + 1));
            QCOMPARE(harness.Panel()->Line(2), QStringLiteral("a napíš zodpovedajúcu cifru výsledku."));
            QCOMPARE(harness.Panel()->Line(4), QString());
            VerifyPanelShape(harness);
        }

        // The right thousands digit brings the next exercise in the same base.
        QCOMPARE(harness.SelectedItem(), item);
        // The answer row is empty again, and box 12 rather than box 9 is the open one, which shows
        // that the exercise restarted at the units.
        for (int box = 9; box <= 12; ++box)
            QCOMPARE(harness.Box(box)->text(), QString());
        QCOMPARE(harness.EnabledAnswerBox(), 12);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(harness.Panel()->Line(1), QStringLiteral("Odčítaj číslice rádu jednotiek"));
        QCOMPARE(harness.Panel()->Line(3), QString());
        QCOMPARE(harness.Panel()->Line(4), QString());
        VerifyPanelShape(harness);
        // A digit of the new operands must exist in the base in use; in base 2 each has to be 0 or
        // 1.
        for (int box = 1; box <= 8; ++box)
            QVERIFY(harness.Box(box)->text().toInt() < harness.Base());
    }

    // Answers the units rightly and the tens wrongly, then reads the borrow line and the worked
    // feedback together.
    void showsTheBorrowComingIntoTheTens()
    {
        FormHarness harness;
        harness.Click(harness.Box(12));
        harness.Type(char('0' + harness.RightDigit(0)));
        harness.Click(harness.Box(11));
        // Adding 1 modulo 5 gives a digit that is valid in base 5 yet differs from the right one;
        // 4, for example, becomes 0.
        harness.Type(char('0' + (harness.RightDigit(1) + 1) % 5));
        // Nothing is borrowed into the units, so comparing the two unit digits is enough: 2 minus
        // 4 borrows, while 3 minus 3 does not, hence the strict comparison.
        const bool unitsBorrowed = harness.Box(8)->text().toInt() > harness.Box(4)->text().toInt();
        QCOMPARE(harness.Panel()->Line(3), QStringLiteral("Z nižšieho rádu sa prenáša %1.").arg(unitsBorrowed ? 1 : 0));
        QVERIFY(harness.Panel()->Line(4).startsWith(QStringLiteral("V 5-ovej sústave ")));
    }

    void clearsAWrongDigitAndKeepsTheFocus()
    {
        FormHarness harness;
        const QStringList operands = OperandTexts(harness);
        QLineEdit *units = harness.Box(12);
        harness.Click(units);
        const int wrong = (harness.RightDigit(0) + 1) % 5;
        harness.Type(char('0' + wrong));

        QCOMPARE(units->text(), QString());
        QVERIFY(units->isEnabled());
        QCOMPARE(QApplication::focusWidget(), units);
        const QString worked = harness.Panel()->Line(4);
        QVERIFY2(worked.startsWith(QStringLiteral("V 5-ovej sústave ")), qPrintable(worked));
        // The feedback works the column out and ends with the right digit, so for an answer of 3
        // it must end in "=3.".
        QVERIFY2(worked.endsWith(QStringLiteral("=%1.").arg(harness.RightDigit(0))), qPrintable(worked));
        // Unchanged operands show that a mistake keeps the learner on the same exercise.
        QCOMPARE(OperandTexts(harness), operands);
        VerifyPanelShape(harness);

        // The learner types again at once.
        harness.Type(char('0' + harness.RightDigit(0)));
        // No click came before this key, so the box can only have closed if it kept the focus and
        // had really been emptied.
        QVERIFY(!units->isEnabled());
        QCOMPARE(harness.EnabledAnswerBox(), 11);
    }

    void rejectsWhatIsNotOneDigit_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("two digits") << "12";
        QTest::newRow("a letter") << "a";
        QTest::newRow("an accented letter") << "č";
        QTest::newRow("a blank") << " ";
        // A QLineEdit cuts its text at 32767 characters by default, so this row also requires that
        // the box has a limit of at least 100,000.
        QTest::newRow("100,000 digits") << QString(100000, QLatin1Char('3'));
    }
    void rejectsWhatIsNotOneDigit()
    {
        QFETCH(QString, pasted);
        FormHarness harness;
        QLineEdit *units = harness.Box(12);
        harness.Click(units);
        QStringList changes;
        // Records each text the box passes through. Clearing the box inside a handler sends a
        // nested signal that may reach this lambda before the pasted text does, so the list is
        // searched and not compared in order.
        connect(units, &QLineEdit::textChanged, this, [&changes](const QString &text) { changes << text; });
        QGuiApplication::clipboard()->setText(pasted);
        // Pasting puts the text in as a single change, which typing key by key could not do for
        // several characters.
        harness.Press(Qt::Key_V, Qt::ControlModifier);

        // The paste arrived whole; the check emptied the box inside that change.
        QVERIFY(changes.contains(pasted));
        QCOMPARE(units->text(), QString());
        QCOMPARE(QApplication::focusWidget(), units);
        QCOMPARE(harness.Panel()->Line(4), QStringLiteral("Výsledkom je číslica od 0 do 4."));
        QCOMPARE(harness.EnabledAnswerBox(), 12);
        VerifyPanelShape(harness);
    }

    // The right units digit closes box 12 and leaves the focus nowhere; until the learner clicks
    // the tens box, keys must reach neither a box nor the selector.
    void ignoresKeysWhileNoBoxHasTheFocus()
    {
        FormHarness harness;
        harness.Click(harness.Box(12));
        harness.Type(char('0' + harness.RightDigit(0)));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        const QStringList before = AllBoxTexts(harness);
        const QString feedback = harness.Panel()->Line(4);
        for (char key : {'0', '1', '7', 'x'})
            harness.Type(key);
        // With the focus on the selector this key would move from item 3 to item 4.
        harness.Press(Qt::Key_Down);
        QCOMPARE(AllBoxTexts(harness), before);
        QCOMPARE(harness.Panel()->Line(4), feedback);
        QCOMPARE(harness.SelectedItem(), 3);
    }

private:
    static QStringList OperandTexts(const FormHarness &harness)
    {
        QStringList texts;
        for (int box = 1; box <= 8; ++box)
            texts << harness.Box(box)->text();
        return texts;
    }
    static QStringList AllBoxTexts(const FormHarness &harness)
    {
        QStringList texts;
        for (int box = 1; box <= 12; ++box)
            texts << harness.Box(box)->text();
        return texts;
    }
    // Twenty lines, of which only lines 1 to 4 ever hold text.
    static void VerifyPanelShape(const FormHarness &harness)
    {
        // A failing check returns from this helper only: the test is marked as failed, but the
        // caller carries on.
        QCOMPARE(harness.Panel()->LineCount(), 20);
        QCOMPARE(harness.Panel()->Line(0), QString());
        for (int line = 5; line < 20; ++line)
            QCOMPARE(harness.Panel()->Line(line), QString());
    }
};

// Makes the QApplication and runs the private slots, feeding each test the rows of the slot with
// the same name plus "_data". The moc include has to follow because the Q_OBJECT class is defined
// in this source file.
QTEST_MAIN(AnswerEntryTest)
#include "AnswerEntryTest.moc"
