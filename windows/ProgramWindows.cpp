#include "ProgramWindows.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "skaldrun.xpm"

void SetApplicationIdentity()
{
    // The application name rather than Qt's display name, which Qt would
    // append to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Skaldrun"));
    QApplication::setDesktopFileName(QStringLiteral("org.skaldrun.Skaldrun"));
    QApplication::setWindowIcon(QIcon(QPixmap(skaldrun)));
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
