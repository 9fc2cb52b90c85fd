#include "FormHarness.h"
#include "LayoutFonts.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <link.h>

namespace {

// The image-format plugins that this process has loaded.
QStringList LoadedImagePlugins()
{
    QStringList plugins;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *found) {
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            if (path.contains(QStringLiteral("/imageformats/")))
                static_cast<QStringList *>(found)->append(path);
            return 0;
        },
        &plugins);
    return plugins;
}

} // namespace

// The window as it opens, and the properties its layout gives every control.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    // Runs first: any picture loaded the usual way, here or in a test before,
    // loads the plugins. Checked before the window is first painted, as the
    // style draws the base selector's frame from a picture of its own.
    void loadsThePicturesWithoutImagePlugins()
    {
        TForm1 form;
        QVERIFY(!form.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
        QCOMPARE(form.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(LoadedImagePlugins(), QStringList());
        // The check sees the plugins that a picture loaded the usual way brings in.
        QVERIFY(!QImage(QStringLiteral(":/banner.png")).isNull());
        QVERIFY(!LoadedImagePlugins().isEmpty());
    }

    void opensWithTheFirstExerciseInBaseFive()
    {
        FormHarness harness;
        QVERIFY(harness.Opened());
        QCOMPARE(harness.Form().windowTitle(), QStringLiteral("Velorim"));
        QCOMPARE(harness.SelectedItem(), 3);
        QCOMPARE(harness.Item(3)->text(), QStringLiteral("päťková"));
        for (int box = 1; box <= 8; ++box)
            QVERIFY2(harness.Box(box)->text().toInt() < 5, qPrintable(harness.Box(box)->text()));
        QVERIFY(!harness.Box(4)->text().isEmpty());
        QVERIFY(!harness.Box(8)->text().isEmpty());
        QVERIFY(harness.Number(1) >= harness.Number(5));

        velorim::GuidancePanel *panel = harness.Panel();
        QCOMPARE(panel->LineCount(), 20);
        QCOMPARE(panel->Line(1), QStringLiteral("Odčítaj číslice rádu jednotiek"));
        QCOMPARE(panel->Line(2), QStringLiteral("a napíš poslednú cifru výsledku."));
        for (int line : {0, 3, 4, 5, 19})
            QCOMPARE(panel->Line(line), QString());

        for (int box = 9; box <= 12; ++box)
            QCOMPARE(harness.Box(box)->text(), QString());
        QCOMPARE(harness.EnabledAnswerBox(), 12);
        QCOMPARE(QApplication::focusWidget(), harness.Item(3));
    }

    void placesEveryControlWhereTheLayoutPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Image1") << "Image1" << QRect(40, 8, 529, 49);
        QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(16, 72, 121, 321);
        QTest::newRow("Label1") << "Label1" << QRect(264, 120, 8, 29);
        QTest::newRow("Label2") << "Label2" << QRect(248, 152, 216, 13);
        QTest::newRow("Memo1") << "Memo1" << QRect(152, 224, 449, 185);
        const int lefts[] = {296, 336, 376, 416};
        const int tops[] = {80, 120, 176};
        for (int box = 1; box <= 12; ++box) {
            const QString name = QStringLiteral("Edit%1").arg(box);
            QTest::newRow(qPrintable(name)) << name << QRect(lefts[(box - 1) % 4], tops[(box - 1) / 4], 33, 28);
        }
    }
    void placesEveryControlWhereTheLayoutPutsIt()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        FormHarness harness;
        auto *control = harness.Named<QWidget>(name);
        QVERIFY(control);
        QCOMPARE(QRect(control->mapTo(&harness.Form(), QPoint(0, 0)), control->size()), geometry);
    }

    void placesTheBaseItemsInOneColumn()
    {
        FormHarness harness;
        const QStringList names{"dvojková", "trojková", "štvorková", "päťková", "šestková",
                                "sedmičková", "osmičková", "deviatková", "desiatková"};
        for (int index = 0; index < 9; ++index) {
            QCOMPARE(harness.Item(index)->text(), names[index]);
            QCOMPARE(harness.Item(index)->geometry(), QRect(8, 17 + 33 * index, 111, 33));
        }
        QCOMPARE(harness.Selector()->title(), QStringLiteral("Číselná sústava"));
    }

    void givesTheWindowItsPlaceAndClientSize()
    {
        FormHarness harness;
        QCOMPARE(harness.Form().size(), QSize(601, 445));
        QCOMPARE(harness.Form().pos(), QPoint(192, 114));
        QCOMPARE(harness.Form().windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        auto *credits = harness.Named<QLabel>("Label3");
        QCOMPARE(credits->pos(), QPoint(144, 432));
        QVERIFY(!credits->text().isEmpty());
        QVERIFY(!credits->text().contains('\n'));
        QVERIFY(credits->x() + credits->width() <= 601);
    }

    void setsFontsAndStates()
    {
        FormHarness harness;
        QCOMPARE(QFontInfo(harness.Form().font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(harness.Named<QLabel>("Label2")->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(harness.Named<QLabel>("Label1")->font()).pixelSize(), 23);
        QCOMPARE(QFontInfo(harness.Panel()->font()).pixelSize(), 16);
        QVERIFY(QFontInfo(harness.Form().font()).styleHint() != QFont::Serif);
        for (int box = 1; box <= 12; ++box) {
            QCOMPARE(QFontInfo(harness.Box(box)->font()).pixelSize(), 16);
            QCOMPARE(harness.Box(box)->isReadOnly(), box <= 8);
            QCOMPARE(harness.Box(box)->isEnabled(), box <= 8 || box == 12);
        }
        QVERIFY(harness.Panel()->isReadOnly());
    }

    // The face is found as asked for, not replaced by one that the font
    // system searches out for a missing face.
    void drawsEveryTextInTheLayoutFace()
    {
        FormHarness harness;
        const QString face = velorim::LayoutFamily();
        QVERIFY2(face == QStringLiteral("MS Sans Serif") || face == QStringLiteral("DejaVu Sans"), qPrintable(face));
        const QList<QWidget *> controls{&harness.Form(),           harness.Named<QLabel>("Label1"),
                                        harness.Named<QLabel>("Label2"), harness.Named<QLabel>("Label3"),
                                        harness.Selector(),        harness.Item(3),
                                        harness.Panel(),           harness.Box(1),
                                        harness.Box(12)};
        for (QWidget *control : controls) {
            QCOMPARE(control->font().family(), face);
            QCOMPARE(QFontInfo(control->font()).family(), face);
        }
    }

    void stretchesTheRuleOverItsWidth()
    {
        FormHarness harness;
        auto *rule = harness.Named<QLabel>("Label2");
        const int drawn = QFontMetrics(rule->font()).horizontalAdvance(rule->text());
        QVERIFY2(drawn >= rule->width() - 6 && drawn <= rule->width() + 6, qPrintable(QString::number(drawn)));
    }

    void showsTheBannerAtItsOwnSizeFromTheTopLeft()
    {
        FormHarness harness;
        auto *image = harness.Named<QLabel>("Image1");
        const QImage banner = image->pixmap().toImage();
        QCOMPARE(banner.size(), QSize(529, 51));
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, banner.copy(0, 0, 529, 49).convertToFormat(QImage::Format_RGB32));
    }

    void scrollsInsteadOfMovingControls()
    {
        FormHarness harness;
        auto *scrollArea = harness.Named<QScrollArea>("ClientScrollArea");
        QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(!scrollArea->verticalScrollBar()->isVisible());

        harness.Form().resize(400, 300);
        QTRY_VERIFY(scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(scrollArea->verticalScrollBar()->isVisible());
        QCOMPARE(harness.Box(12)->pos(), QPoint(416, 176));

        harness.Form().resize(900, 700);
        QTRY_VERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QCOMPARE(harness.Box(12)->mapTo(&harness.Form(), QPoint(0, 0)), QPoint(416, 176));
        QCOMPARE(harness.Box(12)->size(), QSize(33, 28));
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
