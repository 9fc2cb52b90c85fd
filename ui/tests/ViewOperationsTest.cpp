// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormHarness.h"

#include <QSignalSpy>
#include <QtTest>

// The five operations through which the drill reaches the window.
class ViewOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void reportsOnlyRealChangesOfAnAnswerBox()
    {
        FormHarness harness;
        QLineEdit *units = harness.AnswerBox(0);
        QSignalSpy changes(units, &QLineEdit::textChanged);
        harness.Form().SetText(velorim::AnswerBox(0), "");
        QCOMPARE(changes.count(), 0);

        harness.Click(units);
        harness.Type(harness.RightDigitKey(0));
        QVERIFY(!units->isEnabled());
        changes.clear();
        harness.Form().SetText(velorim::AnswerBox(0), units->text().toStdString());
        QCOMPARE(changes.count(), 0);

        // A disabled box that shows a digit still reports being emptied, inside the setter.
        QString seenInside;
        connect(units, &QLineEdit::textChanged, this,
                [&] { seenInside = harness.Panel()->Line(velorim::kFeedbackLine); });
        harness.Form().SetText(velorim::AnswerBox(0), "");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(units->text(), QString());
        QCOMPARE(seenInside, QStringLiteral("Výsledkom je číslica od 0 do 4."));
    }

    void readsTheWholeTextOfABox()
    {
        FormHarness harness;
        {
            // Without its change handler, which would reject the text at once.
            const QSignalBlocker blocker(harness.AnswerBox(3));
            harness.AnswerBox(3)->setText(QStringLiteral("ab7"));
        }
        QCOMPARE(harness.Form().Text(velorim::AnswerBox(3)), std::string("ab7"));
        harness.Form().SetText(velorim::BoxAt(velorim::Row::Minuend, 1), "ľ");
        QCOMPARE(harness.Box(velorim::BoxAt(velorim::Row::Minuend, 1))->text(), QStringLiteral("ľ"));
    }

    void replacesOnePanelLineInPlace_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("line 4") << 4 << "V 5-ovej sústave 5+1-3-1=2.";
        QTest::newRow("line 3 emptied") << 3 << "";
        QTest::newRow("line 1") << 1 << "Odčítaj číslice 3. rádu";
    }
    void replacesOnePanelLineInPlace()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        FormHarness harness;
        for (int other = velorim::kInstructionLine; other <= velorim::kFeedbackLine; ++other)
            harness.Form().SetLine(other, QStringLiteral("line %1").arg(other).toStdString());
        harness.Form().SetLine(line, text.toStdString());
        QCOMPARE(harness.Panel()->LineCount(), velorim::kGuidanceLines);
        for (int other = 0; other < velorim::kGuidanceLines; ++other) {
            const QString expected = other == line ? text
                                     : other >= velorim::kInstructionLine && other <= velorim::kFeedbackLine
                                         ? QStringLiteral("line %1").arg(other)
                                         : QString();
            QCOMPARE(harness.Panel()->Line(other), expected);
        }
    }

    void wrapsThePanelWithoutScrollBars()
    {
        FormHarness harness;
        velorim::GuidancePanel *panel = harness.Panel();
        QCOMPARE(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(panel->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        harness.Form().SetLine(velorim::kFeedbackLine, std::string(200, 'x'));
        QCOMPARE(panel->LineCount(), velorim::kGuidanceLines);
        QCOMPARE(panel->Line(velorim::kFeedbackLine + 1), QString());
    }

    void readsTheSelectedItem()
    {
        FormHarness harness;
        QCOMPARE(harness.Form().ItemIndex(), velorim::kStartUpItem);
        harness.ClickItem(8);
        QCOMPARE(harness.Form().ItemIndex(), 8);
    }

    void disablesTheFocusedBoxLeavingNoControlFocused()
    {
        FormHarness harness;
        QLineEdit *units = harness.AnswerBox(0);
        harness.Click(units);
        {
            // Without its change handler, which would judge the digit.
            const QSignalBlocker blocker(units);
            units->setText(QStringLiteral("3"));
        }
        harness.Form().SetEnabled(velorim::AnswerBox(0), false);
        QVERIFY(!units->isEnabled());
        QCOMPARE(units->text(), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(harness.Form().focusWidget(), nullptr);

        harness.Form().SetEnabled(velorim::AnswerBox(2), true);
        QVERIFY(harness.AnswerBox(2)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
};

QTEST_MAIN(ViewOperationsTest)
#include "ViewOperationsTest.moc"
