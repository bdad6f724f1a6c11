// Start-up on Linux and every other platform with Qt Widgets.
#include <QApplication>

#include "Program.h"

int main(int argc, char* argv[])
{
    // Qt's application object comes first: it takes Qt's own options from
    // the command line, as the program takes none of its own.
    QApplication application(argc, argv);
    return RunProgram();
}
