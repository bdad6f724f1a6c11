// Start-up: seed the random source, set the application's title, create the
// windows, show the main one and run until it closes. Nothing is read or saved.
#include <QApplication>

#include "NameGenerator.h"
#include "ProgramWindows.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    NameGenerator::SeedProgramRandomFromClock();

    QApplication application(argc, argv);
    SetApplicationIdentity();

    CreateWindows();
    form1->show();
    const int status = QApplication::exec();
    DestroyWindows();
    return status;
}
