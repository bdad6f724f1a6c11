#include "ProgramWindows.h"

#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

void SetApplicationTitle()
{
    // The application name rather than Qt's display name, which Qt would
    // append to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Skaldrun"));
}

void CreateWindows()
{
    form1 = new Tform1;
    aboutdialog = new Taboutdialog;
    Autors = new TAutors;
}

void DestroyWindows()
{
    delete Autors;
    Autors = nullptr;
    delete aboutdialog;
    aboutdialog = nullptr;
    delete form1;
    form1 = nullptr;
}
