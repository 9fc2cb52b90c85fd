// SPDX-License-Identifier: GPL-3.0-or-later

#include "Banner.h"

#include <QPainter>
#include <QtTest>

// The banner alone: its picture at its own size from the top-left corner,
// enlarged pixel by pixel on a scaled screen, so that it keeps two colours.
class BannerTest : public QObject {
    Q_OBJECT
private slots:
    void drawsThePictureAtItsOwnSizeFromTheTopLeftWithoutSmoothing()
    {
        // A checkerboard: any smoothing of its edges would show as grey.
        QImage picture(20, 10, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: rgb(0, 0, 255)"));
        velorim::Banner banner(QPixmap::fromImage(picture), &window);
        banner.setGeometry(0, 0, 30, 8); // wider than the picture, two rows shorter
        window.resize(40, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const qreal scale = banner.devicePixelRatioF();
        const QImage shown = banner.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(30, 8) * scale);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint source(int(x / scale), int(y / scale));
                const QRgb pixel = shown.pixel(x, y) & RGB_MASK;
                if (source.x() < picture.width()) {
                    QVERIFY2(pixel == (picture.pixel(source) & RGB_MASK),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                } else {
                    QVERIFY2(pixel != 0x000000 && pixel != 0xffffff,
                             qPrintable(QStringLiteral("picture drawn past its width at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(BannerTest)
#include "BannerTest.moc"
