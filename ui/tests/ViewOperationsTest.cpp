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
        QLineEdit *units = harness.Box(12);
        QSignalSpy changes(units, &QLineEdit::textChanged);
        harness.Form().SetText(12, "");
        QCOMPARE(changes.count(), 0);

        harness.Click(units);
        harness.Type(char('0' + harness.RightDigit(0)));
        QVERIFY(!units->isEnabled());
        changes.clear();
        harness.Form().SetText(12, units->text().toStdString());
        QCOMPARE(changes.count(), 0);

        // A disabled box that shows a digit still reports being emptied, inside the setter.
        QString seenInside;
        connect(units, &QLineEdit::textChanged, this, [&] { seenInside = harness.Panel()->Line(4); });
        harness.Form().SetText(12, "");
        QCOMPARE(changes.count(), 1);
        QCOMPARE(units->text(), QString());
        QCOMPARE(seenInside, QStringLiteral("Výsledkom je číslica od 0 do 4."));
    }

    void readsTheWholeTextOfABox()
    {
        FormHarness harness;
        {
            // Without its change handler, which would reject the text at once.
            const QSignalBlocker blocker(harness.Box(9));
            harness.Box(9)->setText(QStringLiteral("ab7"));
        }
        QCOMPARE(harness.Form().Text(9), std::string("ab7"));
        harness.Form().SetText(3, "ľ");
        QCOMPARE(harness.Box(3)->text(), QStringLiteral("ľ"));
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
        for (int other = 1; other <= 4; ++other)
            harness.Form().SetLine(other, QStringLiteral("line %1").arg(other).toStdString());
        harness.Form().SetLine(line, text.toStdString());
        QCOMPARE(harness.Panel()->LineCount(), 20);
        for (int other = 0; other < 20; ++other) {
            const QString expected = other == line ? text
                                     : other >= 1 && other <= 4 ? QStringLiteral("line %1").arg(other)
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
        harness.Form().SetLine(4, std::string(200, 'x'));
        QCOMPARE(panel->LineCount(), 20);
        QCOMPARE(panel->Line(5), QString());
    }

    void readsTheSelectedItem()
    {
        FormHarness harness;
        QCOMPARE(harness.Form().ItemIndex(), 3);
        harness.ClickItem(8);
        QCOMPARE(harness.Form().ItemIndex(), 8);
    }

    void disablesTheFocusedBoxLeavingNoControlFocused()
    {
        FormHarness harness;
        QLineEdit *units = harness.Box(12);
        harness.Click(units);
        {
            // Without its change handler, which would judge the digit.
            const QSignalBlocker blocker(units);
            units->setText(QStringLiteral("3"));
        }
        harness.Form().SetEnabled(12, false);
        QVERIFY(!units->isEnabled());
        QCOMPARE(units->text(), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(harness.Form().focusWidget(), nullptr);

        harness.Form().SetEnabled(10, true);
        QVERIFY(harness.Box(10)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
};

QTEST_MAIN(ViewOperationsTest)
#include "ViewOperationsTest.moc"
