// The program's three windows, made in the design's order: form1, which
// becomes the main window, then aboutdialog and Autors, hidden, each owned by
// form1 and handed to it. They live as long as this does; start-up makes them
// once, and every test makes a fresh set. The units are the toolkit's own,
// under the same names in each.
#pragma once

#include <skaldrun/NameGenerator.h>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

struct ProgramWindows {
    // The main window draws its names from NAMES.
    explicit ProgramWindows(skaldrun::SeededGenerator names);
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    Tform1 form1;
    Taboutdialog aboutdialog;
    TAutors Autors;
};
