// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up comparison: an empty Qt Widgets window with the
// same client size as Velorim's.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(601, 445);
    window.show();
    return QApplication::exec();
}
