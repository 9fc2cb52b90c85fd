// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up comparison: an empty Qt Widgets window with the
// same client size as Velorim's.

#include "Unit1Geometry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(velorim::geometry::kClientSize);
    window.show();
    return QApplication::exec();
}
