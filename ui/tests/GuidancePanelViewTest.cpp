// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormHarness.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

// The guidance panel shows its text from line 0 whatever the learner does in
// it, while the caret, selecting, copying and reading line by line still work.
class GuidancePanelViewTest : public QObject {
    Q_OBJECT
private slots:
    void staysAtLineZeroUnderTheWheel()
    {
        FormHarness harness;
        velorim::GuidancePanel *panel = harness.Panel();
        const int lineOneTop = LineTop(panel, 1);
        for (int notch = 0; notch < 3; ++notch)
            Wheel(panel, -120);
        VerifyAtLineZero(panel, lineOneTop);
        Wheel(panel, -20 * 120);
        VerifyAtLineZero(panel, lineOneTop);
        // Still on line 0 after the wheel turned back up.
        Wheel(panel, 120);
        VerifyAtLineZero(panel, lineOneTop);
    }

    void staysAtLineZeroUnderTheKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("caretLine"); // -1: wherever the key leaves it
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << 1 << 19;
        QTest::newRow("Shift+Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1 << 19;
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 25 << 19;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << 3 << -1;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 3 << -1;
    }
    void staysAtLineZeroUnderTheKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QFETCH(int, caretLine);
        FormHarness harness;
        velorim::GuidancePanel *panel = harness.Panel();
        const int lineOneTop = LineTop(panel, 1);
        harness.Click(panel);
        QCOMPARE(QApplication::focusWidget(), panel);
        for (int press = 0; press < presses; ++press)
            harness.Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        VerifyAtLineZero(panel, lineOneTop);
        if (caretLine >= 0)
            QCOMPARE(panel->textCursor().blockNumber(), caretLine);
    }

    void staysAtLineZeroWhileTheMouseSelectsPastItsBottom()
    {
        FormHarness harness;
        velorim::GuidancePanel *panel = harness.Panel();
        const int lineOneTop = LineTop(panel, 1);
        QWindow *window = harness.Form().windowHandle();
        const QPoint top = panel->viewport()->mapTo(&harness.Form(), QPoint(20, 4));
        const QPoint below = panel->mapTo(&harness.Form(), QPoint(20, panel->height() + 10));
        QTest::mousePress(window, Qt::LeftButton, {}, top);
        QTest::mouseMove(window, below);
        // A selection dragged past the edge scrolls on by itself towards the
        // pointer, which the panel asks the desktop for.
        QCursor::setPos(harness.Form().mapToGlobal(below));
        QTest::qWait(400);
        QTest::mouseMove(window, below + QPoint(5, 20));
        QTest::mouseRelease(window, Qt::LeftButton, {}, below + QPoint(5, 20));
        VerifyAtLineZero(panel, lineOneTop);
        QVERIFY(panel->textCursor().hasSelection());
    }

    void movesTheCaretThroughAllLinesForAScreenReader()
    {
        FormHarness harness;
        velorim::GuidancePanel *panel = harness.Panel();
        const int lineOneTop = LineTop(panel, 1);
        harness.Click(panel);
        harness.Press(Qt::Key_Home, Qt::ControlModifier);
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(panel)->textInterface();
        QVERIFY(text);
        for (int line = 0; line < 20; ++line) {
            QCOMPARE(panel->textCursor().blockNumber(), line);
            // What a screen reader reads when the caret arrives on a line.
            int start = 0;
            int end = 0;
            const QString read = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
            QCOMPARE(read.trimmed(), panel->Line(line));
            harness.Press(Qt::Key_Down);
        }
        QCOMPARE(panel->textCursor().blockNumber(), 19);
        QCOMPARE(harness.Panel()->Line(1), QStringLiteral("Odčítaj číslice rádu jednotiek"));
        VerifyAtLineZero(panel, lineOneTop);
    }

    void copiesAllLinesAfterTheLearnerTriedToScroll()
    {
        FormHarness harness;
        velorim::GuidancePanel *panel = harness.Panel();
        harness.Click(panel);
        harness.Press(Qt::Key_End, Qt::ControlModifier);
        Wheel(panel, -3 * 120);
        harness.Press(Qt::Key_A, Qt::ControlModifier);
        harness.Press(Qt::Key_C, Qt::ControlModifier);
        const QStringList copied =
            QGuiApplication::clipboard()->text().split(QChar::ParagraphSeparator).join('\n').split('\n');
        QCOMPARE(copied.size(), 20);
        for (int line = 0; line < 20; ++line)
            QCOMPARE(copied[line], panel->Line(line));
        QCOMPARE(copied[2], QStringLiteral("a napíš poslednú cifru výsledku."));
    }

private:
    // Where line `line` of the panel lies in its view, in pixels from the top.
    static int LineTop(const velorim::GuidancePanel *panel, int line)
    {
        return panel->cursorRect(QTextCursor(panel->document()->findBlockByNumber(line))).top();
    }
    static void VerifyAtLineZero(const velorim::GuidancePanel *panel, int lineOneTop)
    {
        QCOMPARE(panel->verticalScrollBar()->value(), 0);
        QCOMPARE(LineTop(panel, 1), lineOneTop);
        QVERIFY(LineTop(panel, 0) >= 0);
    }
    // Notches of a mouse wheel over the middle of the panel; negative turns down.
    static void Wheel(velorim::GuidancePanel *panel, int angle)
    {
        const QPointF middle = QRectF(panel->viewport()->rect()).center();
        QWheelEvent wheel(middle, panel->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(panel->viewport(), &wheel);
    }
};

QTEST_MAIN(GuidancePanelViewTest)
#include "GuidancePanelViewTest.moc"
