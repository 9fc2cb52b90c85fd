// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faces.h"
#include "LayoutFonts.h"
#include "QtText.h"
#include "Texts.h"
#include "WindowChecks.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <link.h>

namespace {

// Draws the listed digits in turn, round and round.
class ListedDigits final : public velorim::RandomSource {
public:
    explicit ListedDigits(std::vector<std::int32_t> digits) : digits_(std::move(digits)) {}
    void SeedFromClock() override {}
    std::int32_t Below(std::int32_t n) override { return digits_[next_++ % digits_.size()] % n; }

private:
    std::vector<std::int32_t> digits_;
    std::size_t next_ = 0;
};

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
        QCOMPARE(harness.SelectedItem(), velorim::kStartUpItem);
        QCOMPARE(harness.Item(velorim::kStartUpItem)->text(), QStringLiteral("päťková"));
        QCOMPARE(harness.Base(), 5);
        QVERIFY(!harness.Box(velorim::BoxAt(velorim::Row::Minuend, 0))->text().isEmpty());
        QVERIFY(!harness.Box(velorim::BoxAt(velorim::Row::Subtrahend, 0))->text().isEmpty());
        VerifyFreshExercise(harness);
        QCOMPARE(QApplication::focusWidget(), harness.Item(velorim::kStartUpItem));
    }

    void refersToTheWindowAsFormOneFromBeforeItsLayoutIsLoaded()
    {
        // Every event that reaches the window while its layout is built and
        // FormCreate runs finds Form1 already referring to it.
        class FormOneWatch : public QObject {
        public:
            int events = 0;
            int eventsWithoutFormOne = 0;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (auto *form = qobject_cast<TForm1 *>(watched)) {
                    ++events;
                    if (Form1 != form)
                        ++eventsWithoutFormOne;
                }
                return QObject::eventFilter(watched, event);
            }
        } watch;
        QVERIFY(Form1 == nullptr);
        qApp->installEventFilter(&watch);
        FormHarness harness;
        qApp->removeEventFilter(&watch);

        QVERIFY(watch.events > 0);
        QCOMPARE(watch.eventsWithoutFormOne, 0);
        QCOMPARE(Form1, &harness.Form());
    }

    void clearsFormOneWhenItsWindowIsDestroyed()
    {
        {
            FormHarness harness;
            QCOMPARE(Form1, &harness.Form());
        }
        QVERIFY(Form1 == nullptr);
    }

    // Each window owns its drill: a second window's exercise leaves the
    // first one's as it was.
    void judgesEachWindowByItsOwnExercise()
    {
        ListedDigits fours{{4, 4, 4, 4, 1, 1, 1, 1}}; // 4444 - 1111 = 3333 in base 5
        ListedDigits twos{{2, 2, 2, 2, 0, 0, 0, 0}};  // 2222 - 0 = 2222
        FormHarness first(fours);
        const FormHarness second(twos);
        first.Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first.Form()));
        first.Click(first.Box(12));
        first.Type('3');
        QCOMPARE(first.Box(12)->text(), QStringLiteral("3"));
        QVERIFY(first.Box(11)->isEnabled());
        QVERIFY(second.Box(12)->isEnabled());
        QVERIFY(second.Box(12)->text().isEmpty());
    }

    void placesEveryControlWhereTheLayoutPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        namespace geometry = velorim::geometry;
        QTest::newRow("Image1") << "Image1" << geometry::kImage1;
        QTest::newRow("RadioGroup1") << "RadioGroup1" << geometry::kRadioGroup1;
        QTest::newRow("Label1") << "Label1" << geometry::kLabel1;
        QTest::newRow("Label2") << "Label2" << geometry::kLabel2;
        QTest::newRow("Memo1") << "Memo1" << geometry::kMemo1;
        for (int box = velorim::kFirstBox; box <= velorim::kLastBox; ++box) {
            const QString name = QStringLiteral("Edit%1").arg(box);
            QTest::newRow(qPrintable(name)) << name << geometry::BoxRect(box);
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
        for (int index = 0; index < velorim::kBaseItems; ++index) {
            QCOMPARE(harness.Item(index)->text(), velorim::ToQString(velorim::texts::BaseName(index)));
            QCOMPARE(harness.Item(index)->geometry(), velorim::geometry::ItemRect(index));
        }
        QCOMPARE(harness.Selector()->title(), velorim::ToQString(velorim::texts::SelectorCaption()));
    }

    void givesTheWindowItsPlaceAndClientSize()
    {
        FormHarness harness;
        QCOMPARE(harness.Form().size(), velorim::geometry::kClientSize);
        QCOMPARE(harness.Form().pos(), velorim::geometry::kWindowPosition);
        QCOMPARE(harness.Form().windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        auto *credits = harness.Named<QLabel>("Label3");
        QCOMPARE(credits->pos(), velorim::geometry::kLabel3Position);
        QVERIFY(!credits->text().isEmpty());
        QVERIFY(!credits->text().contains('\n'));
        QVERIFY(credits->x() + credits->width() <= velorim::geometry::kClientSize.width());
    }

    void setsFontsAndStates()
    {
        FormHarness harness;
        QCOMPARE(QFontInfo(harness.Form().font()).pixelSize(), velorim::kWindowFontHeight);
        QCOMPARE(QFontInfo(harness.Named<QLabel>("Label2")->font()).pixelSize(), velorim::kWindowFontHeight);
        QCOMPARE(QFontInfo(harness.Named<QLabel>("Label1")->font()).pixelSize(), velorim::kMinusFontHeight);
        QCOMPARE(QFontInfo(harness.Panel()->font()).pixelSize(), velorim::kBoxFontHeight);
        QVERIFY(QFontInfo(harness.Form().font()).styleHint() != QFont::Serif);
        for (int box = velorim::kFirstBox; box <= velorim::kLastBox; ++box) {
            QCOMPARE(QFontInfo(harness.Box(box)->font()).pixelSize(), velorim::kBoxFontHeight);
            QCOMPARE(harness.Box(box)->isReadOnly(), !velorim::IsAnswerBox(box));
            QCOMPARE(harness.Box(box)->isEnabled(), !velorim::IsAnswerBox(box) || box == velorim::AnswerBox(0));
        }
        QVERIFY(harness.Panel()->isReadOnly());
    }

    // The face is found as asked for, not replaced by one that the font
    // system searches out for a missing face.
    void drawsEveryTextInTheLayoutFace()
    {
        FormHarness harness;
        const QString face = velorim::LayoutFamily();
        QVERIFY2(face == QString::fromLatin1(velorim::faces::kLayoutFamily) ||
                     face == QString::fromLatin1(velorim::faces::kWindowSans.family),
                 qPrintable(face));
        const QList<QWidget *> controls{&harness.Form(),
                                        harness.Named<QLabel>("Label1"),
                                        harness.Named<QLabel>("Label2"),
                                        harness.Named<QLabel>("Label3"),
                                        harness.Selector(),
                                        harness.Item(3),
                                        harness.Panel(),
                                        harness.Box(1),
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
        QCOMPARE(banner.size(), velorim::geometry::kBannerPicture);
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(
            shown,
            banner.copy(QRect(QPoint(0, 0), velorim::geometry::kImage1.size())).convertToFormat(QImage::Format_RGB32));
    }

    void scrollsInsteadOfMovingControls()
    {
        FormHarness harness;
        auto *scrollArea = harness.Named<QScrollArea>("ClientScrollArea");
        QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(!scrollArea->verticalScrollBar()->isVisible());

        harness.Form().resize(400, 300);
        // Waited for with qWaitFor: Qt 6.8's QTRY_VERIFY narrows its timeout
        // to an int inside the macro, which -Wconversion rejects.
        QVERIFY(QTest::qWaitFor([&] { return scrollArea->horizontalScrollBar()->isVisible(); }));
        QVERIFY(scrollArea->verticalScrollBar()->isVisible());
        const QRect units = velorim::geometry::BoxRect(velorim::AnswerBox(0));
        QCOMPARE(harness.AnswerBox(0)->pos(), units.topLeft());

        harness.Form().resize(900, 700);
        QVERIFY(QTest::qWaitFor([&] { return !scrollArea->horizontalScrollBar()->isVisible(); }));
        QCOMPARE(harness.AnswerBox(0)->mapTo(&harness.Form(), QPoint(0, 0)), units.topLeft());
        QCOMPARE(harness.AnswerBox(0)->size(), units.size());
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
