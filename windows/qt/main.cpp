// Start-up on Linux and every other platform with Qt Widgets.
#include "ProgramWindows.h"

int main(int argc, char* argv[])
{
    QtFrontEnd frontEnd(argc, argv);
    return RunProgram(frontEnd);
}
