#include "MessageBox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>

#include "Host.h"
#include "WindowDesigns.h"

namespace {

// The width a window needs for the window manager to show its whole title,
// measured in the bold title font.
int widthForTitle(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return Design::MessageBoxWidth(metrics.horizontalAdvance(title), metrics.height());
}

// A window manager such as openbox lets the user minimise even a modal box,
// whatever its hints offer. The main window, which the box blocks, would then
// look alive but ignore every click, and a click on it brings nothing back:
// so the box comes back at once by itself.
class ComesBackWhenMinimised final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window->isMinimized())
            QTimer::singleShot(0, window, [window] {
                window->showNormal();
                window->activateWindow();
            });
        return false;
    }
};

// The box belongs to the main window's taskbar entry, not one of its own.
class KeptOffTaskbar final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            Host::KeepOffTaskbar(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    ComesBackWhenMinimised comesBack;
    box.installEventFilter(&comesBack);
    KeptOffTaskbar offTaskbar;
    box.installEventFilter(&offTaskbar);
    // QMessageBox fixes its own size from its layout, so the width goes in as
    // an empty item across the layout's last row.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(widthForTitle(box.windowTitle()), 0, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}
