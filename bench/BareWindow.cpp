// The floor for start-up: a bare Qt Widgets window of the main window's size,
// built with the same flags as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(386, 290);
    window.show();
    return QApplication::exec();
}
