// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormHarness.h"
#include "GuidanceLines.h"

#include <QStringList>
#include <QTest>

// Checks of the window's state that several widget tests share. Each one
// records its failures with QTest and returns early on the first.

// The texts of boxes `first` to `last`.
inline QStringList BoxTexts(const FormHarness &harness, int first = velorim::kFirstBox, int last = velorim::kLastBox)
{
    QStringList texts;
    for (int box = first; box <= last; ++box)
        texts << harness.Box(box)->text();
    return texts;
}

inline QStringList OperandTexts(const FormHarness &harness)
{
    return BoxTexts(harness, velorim::kFirstBox, velorim::kFirstAnswerBox - 1);
}

// Every box and every panel line, as the learner sees them.
inline QStringList Screen(const FormHarness &harness)
{
    QStringList screen = BoxTexts(harness);
    for (int line = 0; line < velorim::kGuidanceLines; ++line)
        screen << harness.Panel()->Line(line);
    return screen;
}

// Twenty lines, of which only lines 1 to 4 ever hold text.
inline void VerifyPanelShape(const FormHarness &harness)
{
    QCOMPARE(harness.Panel()->LineCount(), velorim::kGuidanceLines);
    for (int line = 0; line < velorim::kGuidanceLines; ++line) {
        if (line < velorim::kInstructionLine || line > velorim::kFeedbackLine)
            QVERIFY2(harness.Panel()->Line(line).isEmpty(), qPrintable(QStringLiteral("line %1").arg(line)));
    }
}

// A new exercise in the selected base, with the units column to work on.
inline void VerifyFreshExercise(const FormHarness &harness)
{
    for (int box = velorim::kFirstBox; box < velorim::kFirstAnswerBox; ++box)
        QVERIFY2(harness.Box(box)->text().toInt() < harness.Base(), qPrintable(harness.Box(box)->text()));
    QVERIFY(harness.Number(velorim::Row::Minuend) >= harness.Number(velorim::Row::Subtrahend));
    for (int order = 0; order < velorim::kOrders; ++order)
        QCOMPARE(harness.AnswerBox(order)->text(), QString());
    QCOMPARE(harness.EnabledAnswerBox(), velorim::AnswerBox(0));
    QCOMPARE(harness.Panel()->Line(velorim::kInstructionLine), QStringLiteral("Odčítaj číslice rádu jednotiek"));
    QCOMPARE(harness.Panel()->Line(velorim::kInstructionSecondLine),
             QStringLiteral("a napíš poslednú cifru výsledku."));
    QCOMPARE(harness.Panel()->Line(velorim::kBorrowInLine), QString());
    QCOMPARE(harness.Panel()->Line(velorim::kFeedbackLine), QString());
    VerifyPanelShape(harness);
}
