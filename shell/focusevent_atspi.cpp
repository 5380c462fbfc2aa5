#include "shell/focusevent.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

namespace shell {

void sendDescriptionChange(QWidget *widget, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    // The connection and object paths of Qt's AT-SPI bridge, so that the event comes from the
    // object the screen reader knows.
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!bus.isConnected() || !face)
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/")
        + QString::number(QAccessible::uniqueId(face));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(event);
}

} // namespace shell
