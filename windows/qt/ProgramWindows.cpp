#include "ProgramWindows.h"

#include <QIcon>
#include <QPixmap>

#include "Accessibility.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "skaldrun.xpm"

void SetApplicationIdentity(const char* title)
{
    // The application name rather than Qt's display name, which Qt would
    // append to every window's caption.
    QApplication::setApplicationName(QString::fromUtf8(title));
    QApplication::setDesktopFileName(QStringLiteral("org.skaldrun.Skaldrun"));
    QApplication::setWindowIcon(QIcon(QPixmap(skaldrun)));
    InstallWindowAccessibility();
}

void CreateWindows()
{
    form1 = new Tform1;
    aboutdialog = new Taboutdialog(*form1);
    Autors = new TAutors(*form1);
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

QtFrontEnd::QtFrontEnd(int& argc, char** argv)
    : argc_(argc)
    , argv_(argv)
{
}

QtFrontEnd::~QtFrontEnd() = default;

void QtFrontEnd::InitialiseApplication(const char* title)
{
    application_ = std::make_unique<QApplication>(argc_, argv_);
    SetApplicationIdentity(title);
}

void QtFrontEnd::CreateMainWindow()
{
    form1 = new Tform1;
}

void QtFrontEnd::CreateAboutDialog()
{
    aboutdialog = new Taboutdialog(*form1);
}

void QtFrontEnd::CreateAuthorsDialog()
{
    Autors = new TAutors(*form1);
}

int QtFrontEnd::ShowMainWindowAndRun()
{
    form1->show();
    return QApplication::exec();
}

void QtFrontEnd::DestroyWindows()
{
    ::DestroyWindows();
}
