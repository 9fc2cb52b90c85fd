// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the window's banner (banner.png) and its 32 x 32 application icon
// (velorim.png) into the first folder named, and the same icon for desktops
// and software catalogs (48x48.png to 256x256.png and scalable.svg) into the
// second.

#include "QtText.h"
#include "Texts.h"
#include "Unit1Geometry.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

const QString SerifFontFile = QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf");
const QString SansBoldFontFile = QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");

const QString BannerText = velorim::ToQString(velorim::texts::BannerSentence());
constexpr QSize BannerSize = velorim::geometry::kBannerPicture;
// At 18 pixels the accents reach 13 rows above the baseline and the
// descenders 3 below, so the lettering fills rows 17 to 33 and, with the
// wider word gaps, columns 22 to 513.
constexpr int BannerPixelSize = 18;
constexpr int BannerWordSpacing = 2;
const QPoint BannerBaselineStart(22, 30);

// The icon as drawn at 32 x 32; every larger size is drawn afresh from these
// places, each rounded to whole pixels so that edges stay sharp.
constexpr int IconSize = 32;
constexpr int IconDigitPixelSize = 10;
constexpr int IconDigitsRight = 27;
constexpr double IconCornerRadius = 4;
const QColor IconFrame(0x70, 0x70, 0x70);
const QColor IconInk(0x1f, 0x2d, 0x5c);
const QColor IconAnswerInk(0xc0, 0x1c, 0x28);
const QRect IconMinusSign(5, 14, 5, 2);
const QRect IconRule(4, 20, 24, 1);

struct IconNumber {
    int baseline;
    QString digits;
    QColor colour;
};
const IconNumber IconNumbers[] = {
    {9, QStringLiteral("52"), IconInk},
    {18, QStringLiteral("17"), IconInk},
    {29, QStringLiteral("35"), IconAnswerInk},
};

// The sizes of the catalog icons beside the window's own.
constexpr int CatalogIconSizes[] = {48, 64, 128, 256};

QTextStream &errors()
{
    static QTextStream stream(stderr);
    return stream;
}

// Loading the face from its file, not by a family name that each machine
// may resolve differently, keeps a second drawing identical to the first.
std::optional<QFont> fontFromFile(const QString &path, int pixelSize)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return std::nullopt;
    QFont font(QFontDatabase::applicationFontFamilies(id).constFirst());
    font.setPixelSize(pixelSize);
    // Otherwise the desktop's font settings choose the hinting.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage drawBanner(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWordSpacing(BannerWordSpacing);

    QImage canvas(BannerSize, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(BannerBaselineStart, BannerText);
    painter.end();

    // This conversion writes every bit of each row; the one through a given
    // colour table leaves the padding bits unset, and the file would then
    // differ from one drawing to the next.
    return canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

int scaled(int length, double scale)
{
    return qRound(length * scale);
}

QRect scaled(const QRect &rect, double scale)
{
    return QRect(scaled(rect.x(), scale), scaled(rect.y(), scale), scaled(rect.width(), scale),
                 scaled(rect.height(), scale));
}

// A sheet with a small written subtraction: 52 − 17 over a rule, and 35.
QImage drawIcon(QFont font, int size)
{
    const double scale = double(size) / IconSize;
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    // A frame a whole number of pixels wide, lying just inside the edge.
    const int frameWidth = std::max(1, scaled(1, scale));
    painter.setPen(QPen(IconFrame, frameWidth));
    painter.setBrush(Qt::white);
    const double inset = frameWidth / 2.0;
    painter.drawRoundedRect(QRectF(inset, inset, size - frameWidth, size - frameWidth), IconCornerRadius * scale,
                            IconCornerRadius * scale);

    // Every size sets the numbers where the 32-pixel icon has them, so that
    // all sizes and the SVG show one picture.
    font.setBold(true);
    font.setPixelSize(IconDigitPixelSize);
    const QFontMetrics metrics(font);
    font.setPixelSize(scaled(IconDigitPixelSize, scale));
    painter.setFont(font);
    for (const IconNumber &number : IconNumbers) {
        painter.setPen(number.colour);
        painter.drawText(QPoint(scaled(IconDigitsRight - metrics.horizontalAdvance(number.digits), scale),
                                scaled(number.baseline, scale)),
                         number.digits);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(IconInk);
    painter.drawRect(scaled(IconMinusSign, scale));
    painter.drawRect(scaled(IconRule, scale));
    painter.end();
    return icon;
}

QString svgNumber(double value)
{
    return QString::number(qRound(value * 100) / 100.0);
}

// The digits as outlines, so that the picture needs no font where it is shown.
QString svgPathData(const QPainterPath &path)
{
    QStringList commands;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = svgNumber(element.x) + u' ' + svgNumber(element.y);
        if (element.isMoveTo()) {
            if (i > 0)
                commands << QStringLiteral("Z");
            commands << u'M' + point;
        } else if (element.isLineTo()) {
            commands << u'L' + point;
        } else if (element.isCurveTo()) {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            commands << u'C' + point + u' ' + svgNumber(second.x) + u' ' + svgNumber(second.y) + u' ' +
                            svgNumber(end.x) + u' ' + svgNumber(end.y);
            i += 2;
        }
    }
    commands << QStringLiteral("Z");
    return commands.join(u' ');
}

QString svgRect(const QRect &rect, const QColor &colour)
{
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(colour.name());
}

// The 32 x 32 drawing as a scalable picture, with the same places and colours.
QString iconSvg(QFont font)
{
    font.setPixelSize(IconDigitPixelSize);
    font.setBold(true);
    const QFontMetrics metrics(font);

    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(IconSize);
    svg += QStringLiteral("  <rect x=\"0.5\" y=\"0.5\" width=\"%1\" height=\"%1\" rx=\"%2\" "
                          "fill=\"#ffffff\" stroke=\"%3\"/>\n")
               .arg(IconSize - 1)
               .arg(IconCornerRadius)
               .arg(IconFrame.name());
    for (const IconNumber &number : IconNumbers) {
        QPainterPath outline;
        outline.addText(QPointF(IconDigitsRight - metrics.horizontalAdvance(number.digits), number.baseline), font,
                        number.digits);
        svg += QStringLiteral("  <path fill=\"%1\" fill-rule=\"evenodd\" d=\"%2\"/>\n")
                   .arg(number.colour.name(), svgPathData(outline));
    }
    svg += svgRect(IconMinusSign, IconInk);
    svg += svgRect(IconRule, IconInk);
    svg += QStringLiteral("</svg>\n");
    return svg;
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    errors() << "draw_banner: cannot write " << path << Qt::endl;
    return false;
}

bool save(const QString &text, const QString &path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
        return true;
    errors() << "draw_banner: cannot write " << path << Qt::endl;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown; the offscreen platform also keeps a display's font
    // settings out of the pixels.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        errors() << "usage: draw_banner WINDOW_FOLDER ICON_FOLDER" << Qt::endl;
        return 2;
    }
    const QString windowFolder = arguments.at(1);
    const QString iconFolder = arguments.at(2);

    const std::optional<QFont> serif = fontFromFile(SerifFontFile, BannerPixelSize);
    const std::optional<QFont> sansBold = fontFromFile(SansBoldFontFile, IconDigitPixelSize);
    if (!serif || !sansBold) {
        errors() << "draw_banner: cannot load " << (serif ? SansBoldFontFile : SerifFontFile)
                 << " (Debian package fonts-liberation)" << Qt::endl;
        return 1;
    }

    bool saved = save(drawBanner(*serif), windowFolder + QStringLiteral("/banner.png")) &&
                 save(drawIcon(*sansBold, IconSize), windowFolder + QStringLiteral("/velorim.png"));
    for (const int size : CatalogIconSizes)
        saved = saved && save(drawIcon(*sansBold, size), iconFolder + QStringLiteral("/%1x%1.png").arg(size));
    saved = saved && save(iconSvg(*sansBold), iconFolder + QStringLiteral("/scalable.svg"));
    return saved ? 0 : 1;
}
