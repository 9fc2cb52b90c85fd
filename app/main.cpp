// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtText.h"
#include "Texts.h"
#include "Unit1.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(velorim::ToQString(velorim::texts::WindowCaption()));
    QApplication::setApplicationDisplayName(velorim::ToQString(velorim::texts::WindowCaption()));
    // Lets the desktop match the running window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELORIM_APP_ID));

    const auto form = std::make_unique<TForm1>();
    Form1->show();
    return QApplication::exec();
}
