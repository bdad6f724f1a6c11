/*
 * Builds the main window before its two dialogs, then connects their behaviours.
 */
#include "ProgramWindows.h"

#include <utility>

ProgramWindows::ProgramWindows(skaldrun::SeededGenerator names)
    : form1(std::move(names))
    , aboutdialog(form1)
    , Autors(form1)
{
    form1.behaviour.SetDialogs(aboutdialog.behaviour, Autors.behaviour);
}
