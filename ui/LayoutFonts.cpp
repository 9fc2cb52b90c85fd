// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutFonts.h"

#include <QFontDatabase>

namespace velorim {

const QString &LayoutFamily()
{
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("DejaVu Sans");
    return family;
}

QFont LayoutFont(int pixelHeight)
{
    QFont font(LayoutFamily());
    // Without DejaVu Sans either, the font system still picks a sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace velorim
