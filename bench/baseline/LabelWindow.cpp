// The start-up baseline: a Qt Widgets window with the same client size as
// Velorim's, showing one label.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Label window"));
    window.resize(601, 445);
    QLabel label(QStringLiteral("Určte rozdiel čísel zapísaných v zvolenej pozičnej číselnej sústave."), &window);
    label.move(20, 20);
    window.show();
    return QApplication::exec();
}
