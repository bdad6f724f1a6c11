// Start-up on Windows.
#include <windows.h>

#include "ProgramWindows.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    Win32FrontEnd frontEnd;
    return RunProgram(frontEnd);
}
