#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "WindowDesigns.h"

namespace {

// Each window is found by the class its design names, which is its class here.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    auto* window = qobject_cast<QWidget*>(object);
    if (window == nullptr || !window->isWindow())
        return nullptr;
    for (const Design::Window* design : Design::AllWindows)
        if (className == QLatin1String(design->className))
            return new QAccessibleWidget(
                window, design == &Design::Form1Design ? QAccessible::Window : QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void InstallWindowAccessibility()
{
    QAccessible::installFactory(windowAccessible);
}

void RemoveWindowAccessibility()
{
    QAccessible::removeFactory(windowAccessible);
}
