// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuidancePanel.h"

#include <QSignalSpy>
#include <QtTest>

// The panel alone: a fixed number of lines, each replaced in place, read-only.
class GuidancePanelTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        panel_ = std::make_unique<velorim::GuidancePanel>(kLines, nullptr);
        panel_->resize(300, 200);
    }
    void cleanup() { panel_.reset(); }

    void startsWithItsLinesEmpty()
    {
        QCOMPARE(panel_->LineCount(), kLines);
        for (int line = 0; line < kLines; ++line)
            QCOMPARE(panel_->Line(line), QString());
    }

    void replacesOneLineAndKeepsTheOthers_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("the first line") << 0 << "Odčítaj číslice 1. rádu";
        QTest::newRow("a middle line emptied") << 2 << "";
        QTest::newRow("the last line") << kLines - 1 << "V 5-ovej sústave 5+1-4-0=2.";
        QTest::newRow("longer than the panel is wide") << 3 << QString(400, QLatin1Char('x'));
    }
    void replacesOneLineAndKeepsTheOthers()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        for (int other = 0; other < kLines; ++other)
            panel_->SetLine(other, QStringLiteral("line %1").arg(other));

        panel_->SetLine(line, text);

        QCOMPARE(panel_->LineCount(), kLines);
        for (int other = 0; other < kLines; ++other)
            QCOMPARE(panel_->Line(other), other == line ? text : QStringLiteral("line %1").arg(other));
    }

    void leavesALineThatAlreadyReadsSoUntouched()
    {
        panel_->SetLine(1, QStringLiteral("Výsledkom je číslica od 0 do 4."));
        QSignalSpy changes(panel_.get(), &QPlainTextEdit::textChanged);
        panel_->SetLine(1, QStringLiteral("Výsledkom je číslica od 0 do 4."));
        QCOMPARE(changes.count(), 0);
    }

    void takesNoTypingButLetsTheTextBeSelected()
    {
        panel_->SetLine(1, QStringLiteral("a napíš poslednú cifru výsledku."));
        panel_->show();
        QVERIFY(QTest::qWaitForWindowActive(panel_.get()));
        panel_->setFocus();
        QTest::keyClicks(panel_.get(), QStringLiteral("7x"));
        QTest::keyClick(panel_.get(), Qt::Key_Return);
        QTest::keyClick(panel_.get(), Qt::Key_Delete);
        QCOMPARE(panel_->LineCount(), kLines);
        QCOMPARE(panel_->Line(1), QStringLiteral("a napíš poslednú cifru výsledku."));

        QTest::keyClick(panel_.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(panel_->textCursor().selectedText().contains(QStringLiteral("a napíš poslednú cifru výsledku.")));
    }

private:
    static constexpr int kLines = 6;
    std::unique_ptr<velorim::GuidancePanel> panel_;
};

QTEST_MAIN(GuidancePanelTest)
#include "GuidancePanelTest.moc"
