// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up baseline: a Qt Widgets window with the same client size as
// Velorim's, showing one label.

#include "QtText.h"
#include "Texts.h"
#include "Unit1Geometry.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Label window"));
    window.resize(velorim::geometry::kClientSize);
    QLabel label(velorim::ToQString(velorim::texts::BannerSentence()), &window);
    label.move(20, 20);
    window.show();
    return QApplication::exec();
}
