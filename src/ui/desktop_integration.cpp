/*
 * Reports a batch's state to the desktop with session bus messages: a broadcast signal for
 * progress and a method call for a notification. Neither function keeps state or reads an answer
 * from the receiver, so they can be called in any order.
 */
#include "ui/desktop_integration.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace desktop {

void showProgress(double fraction)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/kestrova/LauncherEntry"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    QVariantMap properties;
    // A negative fraction goes out as progress 0 with the bar hidden, 1.2 as a visible 1.
    properties.insert(QStringLiteral("progress"), std::clamp(fraction, 0.0, 1.0));
    properties.insert(QStringLiteral("progress-visible"), fraction >= 0.0);
    signal << QStringLiteral("application://%1").arg(QLatin1String(kDesktopId)) << properties;
    bus.send(signal);
}

void notify(const QString& title, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Only a daemon already running counts; one the bus would start on demand is not woken.
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.example.kestrova"));
    // Notify fixes the order and types of these arguments, hence the casts: id 0 replaces no
    // earlier notification, and -1 leaves the timeout to the daemon.
    call << QStringLiteral("Kestrova") << uint(0) << QStringLiteral("kestrova") << title << body << QStringList()
         << hints << int(-1);
    bus.asyncCall(call);  // never waits for the notification daemon
}

}  // namespace desktop
