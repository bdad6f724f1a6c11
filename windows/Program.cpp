#include "Program.h"

RaceCode SelectedRace = RaceCode::None;

int RunProgram(FrontEnd& frontEnd)
{
    NameGenerator::SeedProgramRandomFromClock();
    frontEnd.InitialiseApplication(ApplicationTitle);
    frontEnd.CreateMainWindow();
    frontEnd.CreateAboutDialog();
    frontEnd.CreateAuthorsDialog();
    const int status = frontEnd.ShowMainWindowAndRun();
    frontEnd.DestroyWindows();
    return status;
}
