#include "shell/focusevent.h"

#include <QAccessible>
#include <QWidget>

namespace shell {

// Elsewhere the screen readers read the description that Qt's own event names; it is sent again
// so that the same text twice is said twice.
void sendDescriptionChange(QWidget *widget, const QString &)
{
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace shell
