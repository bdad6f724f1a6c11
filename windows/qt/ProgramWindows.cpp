// The steps of start-up and shut-down on Qt. The QApplication itself is
// main()'s, or the test harness's.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <memory>

#include "Accessibility.h"
#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "skaldrun.xpm"

namespace {

std::unique_ptr<QTranslator> qtTexts;

}  // namespace

void InitialiseApplication(const char* title)
{
    // The application name rather than Qt's display name, which Qt would
    // append to every window's caption.
    QApplication::setApplicationName(QString::fromUtf8(title));
    QApplication::setDesktopFileName(QStringLiteral("org.skaldrun.Skaldrun"));
    QApplication::setWindowIcon(QIcon(QPixmap(skaldrun_icon)));
    // Qt's own texts, such as the name field's context menu, in Russian like
    // the rest of the program, whatever the user's locale.
    qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts.get());
    InstallWindowAccessibility();
}

void CreateWindows()
{
    form1 = new Tform1;
    aboutdialog = new Taboutdialog(*form1);
    Autors = new TAutors(*form1);
}

void ShowMainWindow()
{
    form1->show();
}

int RunMessageLoop()
{
    return QApplication::exec();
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

void ShutDownApplication()
{
    RemoveWindowAccessibility();
    QApplication::removeTranslator(qtTexts.get());
    qtTexts.reset();
}
