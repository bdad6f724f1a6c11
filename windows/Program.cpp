#include "Program.h"

RaceCode SelectedRace = RaceCode::None;

int RunProgram()
{
    NameGenerator::SeedProgramRandomFromClock();
    InitialiseApplication(ApplicationTitle);
    CreateWindows();
    ShowMainWindow();
    const int status = RunMessageLoop();
    DestroyWindows();
    ShutDownApplication();
    return status;
}
