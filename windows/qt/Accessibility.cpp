#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    auto* window = qobject_cast<QWidget*>(object);
    if (window == nullptr || !window->isWindow())
        return nullptr;
    if (className == QLatin1String("Tform1"))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (className == QLatin1String("Taboutdialog") || className == QLatin1String("TAutors"))
        return new QAccessibleWidget(window, QAccessible::Dialog);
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
