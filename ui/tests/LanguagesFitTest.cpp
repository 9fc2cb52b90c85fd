// SPDX-License-Identifier: GPL-3.0-or-later

// Every text fits its place in the window's layout in every language of the
// catalogs, though the window itself is always Slovak: the page keeps the
// window's places and shows them all.

#include "FormHarness.h"
#include "GuidanceSamples.h"
#include "Languages.h"
#include "QtText.h"

#include <QLabel>
#include <QTextLayout>
#include <QtTest>

class LanguagesFitTest : public QObject {
    Q_OBJECT
private slots:
    void init() { velorim::texts::SetLanguage(velorim::texts::kOwnLanguage); }
    void cleanup() { velorim::texts::SetLanguage(velorim::texts::kOwnLanguage); }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        for (std::string_view language : velorim::texts::Languages())
            QTest::newRow(std::string(language).c_str()) << velorim::ToQString(language);
    }
    void everyTextFits()
    {
        QFETCH(QString, language);
        FormHarness harness;
        QVERIFY(velorim::texts::SetLanguage(language.toStdString()));

        // Each guidance line on one line of the panel, which wraps what is too long.
        velorim::GuidancePanel *panel = harness.Panel();
        const qreal width = panel->viewport()->width() - 2 * panel->document()->documentMargin();
        for (const std::string &line : velorim::testing::EveryGuidanceLine()) {
            const QString text = velorim::ToQString(line);
            QTextLayout layout(text, panel->font());
            layout.beginLayout();
            QTextLine first = layout.createLine();
            first.setLineWidth(width);
            layout.endLayout();
            QVERIFY2(first.textLength() == text.size(), qPrintable(text));
        }

        const QFontMetrics metrics(harness.Form().font());
        for (int item = 0; item < velorim::kBaseItems; ++item) {
            QRadioButton *button = harness.Item(item);
            button->setText(velorim::ToQString(velorim::texts::BaseName(item)));
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        }
        const QString caption = velorim::ToQString(velorim::texts::SelectorCaption());
        QVERIFY2(metrics.horizontalAdvance(caption) < harness.Selector()->width() - 16, qPrintable(caption));
        const QString credits = velorim::ToQString(velorim::texts::Credits());
        const auto *label3 = harness.Named<QLabel>(QStringLiteral("Label3"));
        QVERIFY2(label3->x() + metrics.horizontalAdvance(credits) <= velorim::geometry::kClientSize.width(),
                 qPrintable(credits));
    }
};

QTEST_MAIN(LanguagesFitTest)
#include "LanguagesFitTest.moc"
