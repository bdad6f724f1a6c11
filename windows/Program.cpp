#include "Program.h"

#include <cstdlib>
#include <skaldrun/NameGenerator.h>
#include <utility>

#include "ProgramWindows.h"

int RunProgram()
{
    // Seeded first, once, as the design seeds its random source before the
    // application starts.
    skaldrun::SeededGenerator names = skaldrun::SeededGenerator::FromClock();
    if (!InitialiseApplication(ApplicationTitle))
        return EXIT_FAILURE;
    int status = EXIT_SUCCESS;
    {
        ProgramWindows windows(std::move(names));
        windows.form1.SetVisible(true);
        status = RunMessageLoop();
    }
    ShutDownApplication();
    return status;
}
