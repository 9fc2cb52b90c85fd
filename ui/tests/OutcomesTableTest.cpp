// SPDX-License-Identifier: GPL-3.0-or-later

// The window tells a screen reader, after each event of the table that the
// page's tests read too, exactly the sentence the table gives; its Slovak
// cases, since the window is always Slovak.

#include "Announcement.h"
#include "FormHarness.h"
#include "Languages.h"
#include "QtText.h"
#include "TableCases.h"

#include <QClipboard>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

class OutcomesTableTest : public QObject {
    Q_OBJECT
private slots:
    void saysWhatTheTableSays_data()
    {
        const QJsonArray cases = TableCases(VELORIM_OUTCOMES_TABLE);
        QVERIFY2(!cases.isEmpty(), VELORIM_OUTCOMES_TABLE);
        QTest::addColumn<qint64>("clockMs");
        QTest::addColumn<QJsonArray>("steps");
        for (const QJsonValue &oneCase : cases) {
            const QJsonObject object = oneCase.toObject();
            // The window is always Slovak.
            if (object[QStringLiteral("language")].toString() != velorim::ToQString(velorim::texts::kOwnLanguage))
                continue;
            QTest::newRow(qPrintable(object[QStringLiteral("name")].toString()))
                << qint64(object[QStringLiteral("clock_ms")].toInteger()) << object[QStringLiteral("steps")].toArray();
        }
    }
    void saysWhatTheTableSays()
    {
        QFETCH(qint64, clockMs);
        QFETCH(QJsonArray, steps);
        velorim::ClockSeededRandom random([clockMs] { return std::uint64_t(clockMs) * 1'000'000; });
        FormHarness harness(random);
        QVERIFY(harness.Opened());
        auto *announcement = harness.Named<velorim::Announcement>(QStringLiteral("Announcement"));

        for (const QJsonValue &value : steps) {
            const QJsonObject step = value.toObject();
            const QString event = step[QStringLiteral("event")].toString();
            const QString text = step[QStringLiteral("text")].toString();
            if (event == QStringLiteral("enter")) {
                harness.Click(harness.AnswerBox(step[QStringLiteral("order")].toInt()));
            } else if (event == QStringLiteral("type")) {
                harness.Type(text.toLatin1().at(0));
            } else if (event == QStringLiteral("paste")) {
                QGuiApplication::clipboard()->setText(text);
                harness.Press(Qt::Key_V, Qt::ControlModifier);
            } else if (event == QStringLiteral("base")) {
                harness.ClickItem(step[QStringLiteral("item")].toInt());
            }
            QCoreApplication::processEvents();
            QCOMPARE(announcement->Text(), step[QStringLiteral("says")].toString());
        }
    }
};

QTEST_MAIN(OutcomesTableTest)
#include "OutcomesTableTest.moc"
