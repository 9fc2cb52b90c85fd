// The stored banner and icon, and the program that draws them again.

#include "Unit1Geometry.h"
#include "WindowTexts.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString Resources = QStringLiteral(RESOURCES_FOLDER);
const QString BannerText = QString::fromUtf8(velorim::kBannerSentence);

// Where the lettering may lie; every pixel outside is white.
constexpr QRect LetteringBand = velorim::geometry::kBannerLettering;
// How far the lettering may stop short of each end of the band.
constexpr int HorizontalSlack = 6;
constexpr int VerticalSlack = 2;
// Blank columns between two letters of a word are fewer than this.
constexpr int WordGapWidth = 5;

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

QImage loadResource(const QString &name)
{
    return QImage(Resources + u'/' + name);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isBlack(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == Black;
}

bool hasBlackIn(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isBlack(image, x, y))
                return true;
    return false;
}

QRect blackBoundingBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBlack(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Runs of at least WordGapWidth blank columns inside the lettering.
int countWordGaps(const QImage &image)
{
    const QRect box = blackBoundingBox(image);
    int gaps = 0;
    int blankRun = 0;
    for (int x = box.left(); x <= box.right(); ++x) {
        if (hasBlackIn(image, QRect(x, 0, 1, image.height()))) {
            gaps += blankRun >= WordGapWidth ? 1 : 0;
            blankRun = 0;
        } else {
            ++blankRun;
        }
    }
    return gaps;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void bannerHasItsSize()
    {
        QCOMPARE(loadResource("banner.png").size(), velorim::geometry::kBannerPicture);
    }

    void bannerIsBlackOnWhiteOnly()
    {
        const QImage banner = loadResource("banner.png");
        QVERIFY(!banner.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < banner.height(); ++y)
            for (int x = 0; x < banner.width(); ++x)
                colours.insert(banner.pixel(x, y));
        QCOMPARE(colours, (QSet<QRgb>{White, Black}));
    }

    void bannerIsWhiteAroundTheLettering_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("left") << QRect(QPoint(0, 0), QPoint(LetteringBand.left() - 1, 50));
        QTest::newRow("right") << QRect(QPoint(LetteringBand.right() + 1, 0), QPoint(528, 50));
        QTest::newRow("above") << QRect(QPoint(0, 0), QPoint(528, LetteringBand.top() - 1));
        QTest::newRow("below, with the two rows the window cuts off")
            << QRect(QPoint(0, LetteringBand.bottom() + 1), QPoint(528, 50));
    }

    void bannerIsWhiteAroundTheLettering()
    {
        QFETCH(QRect, area);
        const QImage banner = loadResource("banner.png");
        QVERIFY(banner.rect().contains(area));
        QVERIFY(!hasBlackIn(banner, area));
    }

    void letteringFillsItsBand()
    {
        const QRect box = blackBoundingBox(loadResource("banner.png"));
        QVERIFY(!box.isNull());
        QVERIFY2(box.left() <= LetteringBand.left() + HorizontalSlack, "starts too far right");
        QVERIFY2(box.right() >= LetteringBand.right() - HorizontalSlack, "ends too early");
        QVERIFY2(box.top() <= LetteringBand.top() + VerticalSlack, "accents too low");
        QVERIFY2(box.bottom() >= LetteringBand.bottom() - VerticalSlack, "descenders too short");
    }

    void letteringHasEveryWordOfTheSentence()
    {
        QCOMPARE(countWordGaps(loadResource("banner.png")), int(BannerText.count(u' ')));
    }

    void iconIsDrawnAtItsSize()
    {
        const QImage icon = loadResource("velorim.png");
        QCOMPARE(icon.size(), QSize(32, 32));
        QSet<QRgb> opaqueColours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    opaqueColours.insert(icon.pixel(x, y));
        // A sheet with something written on it, not a plain tile.
        QVERIFY(opaqueColours.size() >= 3);
    }

    void drawingAgainGivesTheStoredPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("banner") << QStringLiteral("banner.png");
        QTest::newRow("icon") << QStringLiteral("velorim.png");
    }

    void drawingAgainGivesTheStoredPictures()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess drawing;
        drawing.start(QStringLiteral(DRAW_BANNER), {folder.path()});
        QVERIFY(drawing.waitForFinished());
        QCOMPARE(drawing.exitStatus(), QProcess::NormalExit);
        QCOMPARE(drawing.exitCode(), 0);

        const QImage redrawn(folder.filePath(name));
        QVERIFY(!redrawn.isNull());
        QCOMPARE(redrawn.convertToFormat(QImage::Format_ARGB32),
                 loadResource(name).convertToFormat(QImage::Format_ARGB32));
        // Drawing again must not leave a changed file behind either.
        QCOMPARE(fileBytes(folder.filePath(name)), fileBytes(Resources + u'/' + name));
    }

    void drawingFailsWithoutAWritableFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no folder") << QStringList{};
        QTest::newRow("two folders") << QStringList{"/tmp", "/tmp"};
        QTest::newRow("missing folder") << QStringList{"/nonexistent-velorim-folder"};
    }

    void drawingFailsWithoutAWritableFolder()
    {
        QFETCH(QStringList, arguments);
        QProcess drawing;
        drawing.start(QStringLiteral(DRAW_BANNER), arguments);
        QVERIFY(drawing.waitForFinished());
        QCOMPARE(drawing.exitStatus(), QProcess::NormalExit);
        QVERIFY(drawing.exitCode() != 0);
        QVERIFY(!drawing.readAllStandardError().isEmpty());
    }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "PicturesTest.moc"
