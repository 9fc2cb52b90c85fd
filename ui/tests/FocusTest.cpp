// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowChecks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

// What the keys do in the boxes and the panel where the focus is. Where the
// focus goes, key by key, is testing/keyboard.json's (ui.KeyboardTableTest).
class FocusTest : public QObject {
    Q_OBJECT
private slots:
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
};

QTEST_MAIN(FocusTest)
#include "FocusTest.moc"
