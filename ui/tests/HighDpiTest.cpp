// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormHarness.h"
#include "Unit1Geometry.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtTest>

#include <cmath>

namespace {

// The scale factor the test runs at, given to Qt in QT_SCALE_FACTOR.
qreal Scale()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

int OnScreen(qreal layoutPixels)
{
    return int(std::floor(layoutPixels * Scale()));
}

int Grey(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

} // namespace

// The window on a screen that Qt scales: the layout keeps its proportions in
// device pixels and nothing is cut off.
class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnAScaledScreen()
    {
        QVERIFY2(Scale() > 1, "run with QT_SCALE_FACTOR above 1");
        FormHarness harness;
        QCOMPARE(harness.Form().devicePixelRatio(), Scale());
    }

    void showsTheWholeClientWithoutScrolling()
    {
        FormHarness harness;
        const QImage window = harness.Form().grab().toImage();
        QCOMPARE(window.size(), velorim::geometry::kClientSize * Scale());
        auto *scrollArea = harness.Named<QScrollArea>(QStringLiteral("ClientScrollArea"));
        QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(!scrollArea->verticalScrollBar()->isVisible());
    }

    void keepsEveryControlInsideItsParentAndApart()
    {
        FormHarness harness;
        auto *client = harness.Named<QWidget>(QStringLiteral("Client"));
        for (QWidget *control : client->findChildren<QWidget *>()) {
            // The screen readers' notification is shown, but takes no room.
            const bool takesRoom = !control->size().isEmpty();
            if (takesRoom && control->isVisibleTo(client) && !control->objectName().startsWith(QStringLiteral("qt_")))
                QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
        }
        const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *one : controls) {
            for (QWidget *other : controls) {
                if (one != other)
                    QVERIFY2(!one->geometry().intersects(other->geometry()),
                             qPrintable(one->objectName() + " overlaps " + other->objectName()));
            }
        }
    }

    // Fonts scale with the screen; each text still fits the control it is in.
    void fitsEveryTextInItsControl()
    {
        FormHarness harness;
        QList<QWidget *> texts{harness.Named<QLabel>(QStringLiteral("Label3"))};
        for (int index = 0; index < velorim::kBaseItems; ++index)
            texts << harness.Item(index);
        for (QWidget *text : texts) {
            QVERIFY2(text->sizeHint().width() <= text->width(), qPrintable(text->objectName()));
            QVERIFY2(text->sizeHint().height() <= text->height(), qPrintable(text->objectName()));
        }
        for (int box = velorim::kFirstBox; box <= velorim::kLastBox; ++box) {
            QLineEdit *edit = harness.Box(box);
            QVERIFY2(edit->minimumSizeHint().height() <= edit->height(), qPrintable(edit->objectName()));
        }
    }

    void keepsEachGuidanceTextOnOneVisibleLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("instruction") << 2 << "a napíš zodpovedajúcu cifru výsledku.";
        QTest::newRow("borrow") << 3 << "Z nižšieho rádu sa prenáša 1.";
        QTest::newRow("range hint") << 4 << "Výsledkom je číslica od 0 do 9.";
        QTest::newRow("worked step") << 4 << "V 10-ovej sústave 10+0-9-1=0.";
    }
    void keepsEachGuidanceTextOnOneVisibleLine()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        FormHarness harness;
        harness.Form().SetLine(line, text.toStdString());
        velorim::GuidancePanel *panel = harness.Panel();
        const QTextBlock block = panel->document()->findBlockByNumber(line);
        QCOMPARE(block.text(), text);
        // Lays the line out as painting the panel does.
        panel->document()->documentLayout()->blockBoundingRect(block);
        QCOMPARE(block.layout()->lineCount(), 1);
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        QVERIFY(panel->viewport()->rect().contains(panel->cursorRect(end)));
    }

    // Each answer box's frame starts at its column's left, scaled, with the
    // window's face just outside; the units box is white inside.
    void drawsTheAnswerBoxesAtScaledPlaces()
    {
        FormHarness harness;
        const QImage window = harness.Form().grab().toImage();
        for (int order = 0; order < velorim::kOrders; ++order) {
            const QRect box = velorim::geometry::BoxRect(velorim::AnswerBox(order));
            const int middleY = box.top() + box.height() / 2;
            const int middleX = box.left() + box.width() / 2;
            const QString where = QString::number(box.left());
            QVERIFY2(Grey(window, OnScreen(box.left()), OnScreen(middleY)) < 200, qPrintable(where));
            QVERIFY2(Grey(window, OnScreen(box.left()) - 1, OnScreen(middleY)) >= 230, qPrintable(where));
            QVERIFY2(Grey(window, OnScreen(middleX), OnScreen(box.top())) < 200, qPrintable(where));
            QVERIFY2(Grey(window, OnScreen(middleX), OnScreen(box.top()) - 1) >= 230, qPrintable(where));
        }
        // Inside the frame of the empty units box, clear of the caret.
        const QRect inside = velorim::geometry::BoxRect(velorim::AnswerBox(0)).adjusted(5, 6, -5, -6);
        for (int x = OnScreen(inside.left()); x < OnScreen(inside.right()); ++x) {
            for (int y = OnScreen(inside.top()); y < OnScreen(inside.bottom()); ++y)
                QCOMPARE(Grey(window, x, y), 255);
        }
    }

    // Enlarged pixel by pixel: black lettering on white, in the scaled place.
    void enlargesTheBannerWithoutSmoothing()
    {
        FormHarness harness;
        const QImage banner =
            harness.Named<QLabel>(QStringLiteral("Image1"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(banner.size(), velorim::geometry::kImage1.size() * Scale());
        QRect lettering;
        for (int y = 0; y < banner.height(); ++y) {
            for (int x = 0; x < banner.width(); ++x) {
                const QRgb pixel = banner.pixel(x, y) & RGB_MASK;
                QVERIFY2(pixel == 0x000000 || pixel == 0xffffff, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                if (pixel == 0x000000)
                    lettering |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!lettering.isEmpty());
        const QRect lettered = velorim::geometry::kBannerLettering;
        const QRect allowed(QPoint(OnScreen(lettered.left()), OnScreen(lettered.top())),
                            QPoint(OnScreen(lettered.right() + 1) - 1, OnScreen(lettered.bottom() + 1) - 1));
        QVERIFY2(allowed.contains(lettering), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(lettering.x())
                                                             .arg(lettering.y())
                                                             .arg(lettering.width())
                                                             .arg(lettering.height())));
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
