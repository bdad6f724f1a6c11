// Start-up and shut-down in the design's order, over the steps that each
// desktop toolkit gives in its Application unit.
#pragma once

// Names the program to the desktop and captions its message box.
inline constexpr const char* ApplicationTitle = "Skaldrun";

// The toolkit's steps. The tests and the benchmarks take them too, around
// windows of their own that they make for each case.
// False when the toolkit cannot show the windows, having said why.
bool InitialiseApplication(const char* title);
// Until the main window closes; gives the program's exit status.
int RunMessageLoop();
void ShutDownApplication();

// Seeds the main window's names from the clock, initialises the toolkit,
// makes the three windows, shows the main window and runs the messages until
// it closes; then destroys the windows and shuts the toolkit down. Nothing is
// read at start or saved at the end.
int RunProgram();
