// The steps of start-up and shut-down on Qt: the application's name, icon
// and Russian texts, and the message loop. The QApplication itself is
// main()'s, or the test harness's.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <memory>

#include "Accessibility.h"
#include "BuildSettings.h"
#include "Program.h"
#include "skaldrun.xpm"

namespace {

std::unique_ptr<QTranslator> qtTexts;

// The icon at each size that panels, menus and window lists draw a window's
// icon at, up to twice the drawn 32 pixels, so that none of them has to
// scale it: smoothly below 32, each pixel a block above, as the packages'
// larger icons are.
QIcon programIcon()
{
    const QPixmap drawn(skaldrun_icon);
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        const Qt::TransformationMode scaling
            = size < drawn.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
        icon.addPixmap(
            size == drawn.width() ? drawn : drawn.scaled(size, size, Qt::IgnoreAspectRatio, scaling));
    }
    return icon;
}

}  // namespace

bool InitialiseApplication(const char* title)
{
    // The application name rather than Qt's display name, which Qt would
    // append to every window's caption.
    QApplication::setApplicationName(QString::fromUtf8(title));
    QApplication::setDesktopFileName(QStringLiteral(SKALDRUN_APP_ID));
    QApplication::setWindowIcon(programIcon());
    // Qt's own texts, such as the name field's context menu, in Russian like
    // the rest of the program, whatever the user's locale.
    qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts.get());
    InstallWindowAccessibility();
    return true;
}

int RunMessageLoop()
{
    return QApplication::exec();
}

void ShutDownApplication()
{
    RemoveWindowAccessibility();
    QApplication::removeTranslator(qtTexts.get());
    qtTexts.reset();
}
