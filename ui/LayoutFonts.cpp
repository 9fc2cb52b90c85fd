// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayoutFonts.h"

#include "Faces.h"

#include <QFontDatabase>

namespace velorim {

const QString &LayoutFamily()
{
    static const QString family = QFontDatabase::hasFamily(QString::fromLatin1(faces::kLayoutFamily))
                                      ? QString::fromLatin1(faces::kLayoutFamily)
                                      : QString::fromLatin1(faces::kWindowSans.family);
    return family;
}

QFont LayoutFont(int pixelHeight)
{
    QFont font(LayoutFamily());
    // Without the substitute either, the font system still picks a sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace velorim
