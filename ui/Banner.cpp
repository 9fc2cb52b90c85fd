// SPDX-License-Identifier: GPL-3.0-or-later

#include "Banner.h"

#include <QPainter>

namespace velorim {

Banner::Banner(const QPixmap &picture, QWidget *parent) : QLabel(parent)
{
    setPixmap(picture);
}

void Banner::paintEvent(QPaintEvent *)
{
    // QLabel smooths a picture that the screen scales; draw it nearest-neighbour instead.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, pixmap());
}

} // namespace velorim
