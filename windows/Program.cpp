/*
 * Holds the chosen race and runs the program, keeping the message loop's exit status until
 * shut-down is done.
 */
#include "Program.h"

#include "ProgramRandom.h"

skaldrun::RaceCode SelectedRace = skaldrun::RaceCode::None;

int RunProgram()
{
    skaldrun::SeedProgramRandomFromClock();
    InitialiseApplication(ApplicationTitle);
    CreateWindows();
    ShowMainWindow();
    const int status = RunMessageLoop();
    DestroyWindows();
    ShutDownApplication();
    return status;
}
