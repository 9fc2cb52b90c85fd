// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

namespace velorim {

// A PNG picture compiled into the program (":/banner.png", ":/velorim.png").
QPixmap Picture(const QString &resource);

} // namespace velorim
