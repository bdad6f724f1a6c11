// The floor that start-up is held to: a Qt Widgets window of the main
// window's size that shows text, so that it pays for the fonts as the program
// does, built with the same flags.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text"));
    window.setFixedSize(386, 290);
    QLabel label(QStringLiteral("Сгенерировать"), &window);
    label.move(128, 192);
    window.show();
    return QApplication::exec();
}
