// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LayoutTable.h"

#include <QFont>

namespace velorim {

// "MS Sans Serif" where it is installed; otherwise DejaVu Sans, the sans-serif
// face that the Debian package depends on. The family is decided on first use,
// so that the font system is not asked to find a substitute for the missing
// face again for every size.
const QString &LayoutFamily();

// The layout's face at the given character height in pixels.
QFont LayoutFont(int pixelHeight);

using layout::kBoxFontHeight;
using layout::kMinusFontHeight;
using layout::kWindowFontHeight;

} // namespace velorim
