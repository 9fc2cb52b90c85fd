// Draws the window's banner (banner.png) and the application icon
// (velorim.png) into the folder named by the only argument.

#include "Unit1Geometry.h"
#include "WindowTexts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace {

const QString SerifFontFile =
    QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf");
const QString SansBoldFontFile =
    QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");

const QString BannerText = QString::fromUtf8(velorim::kBannerSentence);
constexpr QSize BannerSize = velorim::geometry::kBannerPicture;
// At 18 pixels the accents reach 13 rows above the baseline and the
// descenders 3 below, so the lettering fills rows 17 to 33 and, with the
// wider word gaps, columns 22 to 513.
constexpr int BannerPixelSize = 18;
constexpr int BannerWordSpacing = 2;
const QPoint BannerBaselineStart(22, 30);

const QSize IconSize(32, 32);
constexpr int IconDigitPixelSize = 10;
constexpr int IconDigitsRight = 27;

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

// A sheet with a small written subtraction: 52 − 17 over a rule, and 35.
QImage drawIcon(QFont font)
{
    const QColor ink(0x1f, 0x2d, 0x5c);
    const QColor answerInk(0xc0, 0x1c, 0x28);

    QImage icon(IconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);

    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const auto rightAligned = [&](int baseline, const QString &digits, const QColor &colour) {
        painter.setPen(colour);
        painter.drawText(QPoint(IconDigitsRight - metrics.horizontalAdvance(digits), baseline),
                         digits);
    };
    rightAligned(9, QStringLiteral("52"), ink);
    rightAligned(18, QStringLiteral("17"), ink);
    rightAligned(29, QStringLiteral("35"), answerInk);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRect(5, 14, 5, 2);  // the minus sign
    painter.drawRect(4, 20, 24, 1); // the rule
    painter.end();
    return icon;
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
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
    if (arguments.size() != 2) {
        errors() << "usage: draw_banner OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    const QString folder = arguments.at(1);

    const std::optional<QFont> serif = fontFromFile(SerifFontFile, BannerPixelSize);
    const std::optional<QFont> sansBold = fontFromFile(SansBoldFontFile, IconDigitPixelSize);
    if (!serif || !sansBold) {
        errors() << "draw_banner: cannot load " << (serif ? SansBoldFontFile : SerifFontFile)
                 << " (Debian package fonts-liberation)" << Qt::endl;
        return 1;
    }

    const bool saved = save(drawBanner(*serif), folder + QStringLiteral("/banner.png"))
                       && save(drawIcon(*sansBold), folder + QStringLiteral("/velorim.png"));
    return saved ? 0 : 1;
}
