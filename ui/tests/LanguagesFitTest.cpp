// SPDX-License-Identifier: GPL-3.0-or-later

// Every text fits its place in the window's layout in every language of the
// catalogs, though the window itself is always Slovak: the page keeps the
// window's places and shows them all. The rooms that the translators' check
// measures against are no wider than the window's places really are.

#include "Catalogs.h"
#include "FormHarness.h"
#include "Languages.h"
#include "LayoutFonts.h"
#include "QtText.h"
#include "TextPlaces.h"

#include <QTextLayout>
#include <QtTest>

namespace {

// The width of `text` on one line in `font`.
qreal LineWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    return line.naturalTextWidth();
}

} // namespace

class LanguagesFitTest : public QObject {
    Q_OBJECT
private slots:
    // Every catalog of facts/po/, as the page writer carries them.
    void initTestCase() { velorim::texts::SetCatalogs(velorim::texts::CompiledCatalogs()); }
    void init() { velorim::texts::SetLanguage(velorim::texts::kOwnLanguage); }
    void cleanup() { velorim::texts::SetLanguage(velorim::texts::kOwnLanguage); }

    void theRoomsAreNoWiderThanTheWindowsPlaces()
    {
        using namespace velorim::texts;
        FormHarness harness;
        velorim::GuidancePanel *panel = harness.Panel();
        QVERIFY(kPanelLine.width <= panel->viewport()->width() - 2 * panel->document()->documentMargin());

        QRadioButton *item = harness.Item(0);
        item->setText(QString());
        QVERIFY(kBaseItem.width <= item->width() - item->sizeHint().width());
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        for (std::string_view language : velorim::texts::Languages())
            QTest::newRow(std::string(language).c_str()) << velorim::ToQString(language);
    }
    void everyTextFits()
    {
        using namespace velorim::texts;
        QFETCH(QString, language);
        FormHarness harness;
        QVERIFY(SetLanguage(language.toStdString()));

        for (const PlacedText &placed : EveryPlacedText()) {
            // The page alone shows the texts in other faces, and measures them itself.
            if (placed.room->face != Face::Sans)
                continue;
            const QString text = velorim::ToQString(placed.text);
            const qreal width = LineWidth(text, velorim::LayoutFont(placed.room->fontHeight));
            QVERIFY2(width <= placed.room->width, qPrintable(QStringLiteral("%1 px in %2 px of %3: %4")
                                                                 .arg(width)
                                                                 .arg(placed.room->width)
                                                                 .arg(QString::fromUtf8(placed.room->place), text)));
        }
    }
};

QTEST_MAIN(LanguagesFitTest)
#include "LanguagesFitTest.moc"
