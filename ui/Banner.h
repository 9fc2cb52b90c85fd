// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace velorim {

// A picture shown at its own size from the top-left corner. On a scaled
// screen it is enlarged pixel by pixel, so two-colour lettering stays
// sharp-edged instead of turning grey at its edges.
class Banner : public QLabel {
    Q_OBJECT
public:
    Banner(const QPixmap &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velorim
