// SPDX-License-Identifier: GPL-3.0-or-later

// The stored banner and icons, and the program that draws them again.

#include "QtText.h"
#include "Texts.h"
#include "Unit1Geometry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

const QString Resources = QStringLiteral(RESOURCES_FOLDER);
const QString Icons = QStringLiteral(ICONS_FOLDER);
// Stands for a fresh temporary folder in the arguments of a failing drawing.
const QString TemporaryFolder = QStringLiteral("<temporary>");
const QString BannerText = velorim::ToQString(velorim::texts::BannerSentence());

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

// The distinct colours met along a line of pixels, in order, each run once.
QList<QRgb> colourRuns(const QImage &image, QPoint from, QPoint step, int count)
{
    QList<QRgb> runs;
    for (QPoint at = from; count-- > 0; at += step) {
        const QRgb colour = image.pixel(at);
        if (runs.isEmpty() || runs.constLast() != colour)
            runs << colour;
    }
    return runs;
}

bool similar(QRgb a, QRgb b)
{
    constexpr int Tolerance = 48;
    return std::abs(qRed(a) - qRed(b)) <= Tolerance && std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= Tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= Tolerance;
}

// How many pixels of one picture have no pixel of a similar colour in the
// other within the given distance.
int pixelsWithoutNearbyMatch(const QImage &one, const QImage &other, int reach)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            bool matched = false;
            for (int dy = -reach; dy <= reach && !matched; ++dy)
                for (int dx = -reach; dx <= reach && !matched; ++dx)
                    matched = other.valid(x + dx, y + dy) && similar(one.pixel(x, y), other.pixel(x + dx, y + dy));
            count += matched ? 0 : 1;
        }
    return count;
}

// The faces that the stored pictures were drawn from: Liberation 1.07.4, as
// Debian 12's fonts-liberation has it. Debian 13's is Liberation 2, whose
// outlines differ a little, so drawn from it the pictures are alike but not
// the same.
const std::pair<const char *, const char *> StoredPicturesFaces[] = {
    {"/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
     "1c9c77c2cd0f3c2d2aeef53ea50a4d5d3d684ac73a431d7c70d7864887d194a3"},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
     "361c61b82d575c5c35fd9157fda8b0194bcfcd0d88ea8521a4fb5dd53d33dddc"},
};

bool hasTheStoredPicturesFaces()
{
    return std::all_of(std::begin(StoredPicturesFaces), std::end(StoredPicturesFaces), [](const auto &face) {
        return QCryptographicHash::hash(fileBytes(QString::fromUtf8(face.first)), QCryptographicHash::Sha256).toHex() ==
               face.second;
    });
}

// An SVG icon without its outlines' path data.
QByteArray withoutPathData(QByteArray svg)
{
    return QString::fromUtf8(svg).replace(QRegularExpression(QStringLiteral(" d=\"[^\"]*\"")), QString()).toUtf8();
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

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void bannerHasItsSize() { QCOMPARE(loadResource("banner.png").size(), velorim::geometry::kBannerPicture); }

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

    void catalogIconsAreDrawnSharpAtTheirSizes_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }

    // Drawn afresh at each size, not enlarged from a smaller one: the frame,
    // the sheet and the rule meet without blended pixels between them.
    void catalogIconsAreDrawnSharpAtTheirSizes()
    {
        QFETCH(int, size);
        const QImage icon =
            QImage(Icons + QStringLiteral("/%1x%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);

        const QRgb frame = qRgb(0x70, 0x70, 0x70);
        const QRgb ink = qRgb(0x1f, 0x2d, 0x5c);
        // From each edge to the sheet's blank margin, and down through the
        // rule left of the digits; the icon's places are in 32ths of its size.
        const auto at = [size](int place) { return size * place / 32; };
        const QList<QRgb> frameThenSheet{frame, White};
        QCOMPARE(colourRuns(icon, QPoint(0, at(16)), QPoint(1, 0), at(3)), frameThenSheet);
        QCOMPARE(colourRuns(icon, QPoint(size - 1, at(16)), QPoint(-1, 0), at(3)), frameThenSheet);
        QCOMPARE(colourRuns(icon, QPoint(at(6), 0), QPoint(0, 1), at(2)), frameThenSheet);
        QCOMPARE(colourRuns(icon, QPoint(at(6), size - 1), QPoint(0, -1), at(2)), frameThenSheet);
        QCOMPARE(colourRuns(icon, QPoint(at(6), at(19)), QPoint(0, 1), at(22) - at(19)),
                 (QList<QRgb>{White, ink, White}));
    }

    void scalableIconShowsTheSamePicture()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString rendered = folder.filePath(QStringLiteral("rendered.png"));
        QProcess rendering;
        rendering.start(QStringLiteral("rsvg-convert"),
                        {QStringLiteral("--width=256"), QStringLiteral("--height=256"), QStringLiteral("--output"),
                         rendered, Icons + QStringLiteral("/scalable.svg")});
        QVERIFY2(rendering.waitForFinished(),
                 "rsvg-convert (Debian package librsvg2-bin) is needed to draw the SVG icon");
        QCOMPARE(rendering.exitCode(), 0);

        const QImage fromSvg = QImage(rendered).convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = QImage(Icons + QStringLiteral("/256x256.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(fromSvg.size(), drawn.size());
        // The two draw the digits from differently hinted outlines, so their
        // edges may lie a few pixels apart; every part of either picture must
        // be found in the other within half a pixel of the 32-pixel icon.
        constexpr int Reach = 256 / 32 / 2;
        const int unmatched =
            pixelsWithoutNearbyMatch(fromSvg, drawn, Reach) + pixelsWithoutNearbyMatch(drawn, fromSvg, Reach);
        QVERIFY2(unmatched < drawn.width() * drawn.height() / 200,
                 qPrintable(QStringLiteral("%1 pixels have no match").arg(unmatched)));
    }

    void drawingAgainGivesTheStoredPictures_data()
    {
        QTest::addColumn<QString>("storedFolder");
        QTest::addColumn<QString>("name");
        QTest::newRow("banner") << Resources << QStringLiteral("banner.png");
        QTest::newRow("icon") << Resources << QStringLiteral("velorim.png");
        for (const QString name : {"48x48.png", "64x64.png", "128x128.png", "256x256.png", "scalable.svg"})
            QTest::newRow(qPrintable(name)) << Icons << name;
    }

    void drawingAgainGivesTheStoredPictures()
    {
        QFETCH(QString, storedFolder);
        QFETCH(QString, name);
        QTemporaryDir windowFolder;
        QTemporaryDir iconFolder;
        QVERIFY(windowFolder.isValid() && iconFolder.isValid());
        QProcess drawing;
        drawing.start(QStringLiteral(DRAW_BANNER), {windowFolder.path(), iconFolder.path()});
        QVERIFY(drawing.waitForFinished());
        QCOMPARE(drawing.exitStatus(), QProcess::NormalExit);
        QCOMPARE(drawing.exitCode(), 0);

        const QString redrawn = (storedFolder == Resources ? windowFolder : iconFolder).filePath(name);
        const QString stored = storedFolder + u'/' + name;
        if (!hasTheStoredPicturesFaces()) {
            // Other outlines of the same faces: but for at most a fiftieth of
            // either picture (edges of the 48-pixel icon's digits, shaded
            // otherwise), every pixel has one of a like colour within a pixel
            // in the other, and the SVG differs in its path data alone.
            if (name.endsWith(QStringLiteral(".png"))) {
                const QImage picture = QImage(redrawn).convertToFormat(QImage::Format_ARGB32);
                const QImage storedPicture = QImage(stored).convertToFormat(QImage::Format_ARGB32);
                QCOMPARE(picture.size(), storedPicture.size());
                const int unmatched = pixelsWithoutNearbyMatch(picture, storedPicture, 1) +
                                      pixelsWithoutNearbyMatch(storedPicture, picture, 1);
                QVERIFY2(unmatched < picture.width() * picture.height() / 50,
                         qPrintable(QStringLiteral("%1 pixels have no match").arg(unmatched)));
            } else {
                QCOMPARE(withoutPathData(fileBytes(redrawn)), withoutPathData(fileBytes(stored)));
            }
            return;
        }
        if (name.endsWith(QStringLiteral(".png"))) {
            const QImage picture(redrawn);
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
                     QImage(stored).convertToFormat(QImage::Format_ARGB32));
        }
        // Drawing again must not leave a changed file behind either.
        QVERIFY(!fileBytes(redrawn).isEmpty());
        QCOMPARE(fileBytes(redrawn), fileBytes(stored));
    }

    void drawingFailsWithoutAWritableFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no folder") << QStringList{};
        QTest::newRow("one folder") << QStringList{TemporaryFolder};
        QTest::newRow("three folders") << QStringList{TemporaryFolder, TemporaryFolder, TemporaryFolder};
        QTest::newRow("missing window folder") << QStringList{"/nonexistent-velorim-folder", TemporaryFolder};
        QTest::newRow("missing icon folder") << QStringList{TemporaryFolder, "/nonexistent-velorim-folder"};
    }

    void drawingFailsWithoutAWritableFolder()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        arguments.replaceInStrings(TemporaryFolder, folder.path());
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
