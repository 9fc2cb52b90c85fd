// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QImageReader>

namespace velorim {

QPixmap Picture(const QString &resource)
{
    // Qt reads PNG itself. Naming the format and turning detection off keeps it
    // from loading every image-format plugin on the system to ask whether one
    // of them reads the file first.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace velorim
