// Runs inside its own session bus (dbus-run-session): it stands in for the desktop, serving
// org.freedesktop.Notifications and listening for launcher-entry updates.
#include "engine_support.h"
#include "ui/desktop_integration.h"
#include "ui/input_tab.h"
#include "ui/main_window.h"
#include "ui_support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace engine_support;

// What the desktop heard.
class FakeDesktop : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList notes;
    QList<QVariantMap> updates;
public slots:
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        notes << app + "|" + summary + "|" + body;
        return uint(notes.size());
    }
    void onUpdate(const QString& uri, const QVariantMap& properties)
    {
        if (uri == QString("application://") + desktop::kDesktopId)
            updates << properties;
    }
};

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void progressAndNotification();
};

// A batch in a window that is not active: the launcher entry shows the progress and hides it
// at the end, and one notification tells how the batch went.
void TestDesktop::progressAndNotification()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus: run this test through dbus-run-session (CTest does)");
    FakeDesktop fake;
    QVERIFY(bus.registerObject("/org/freedesktop/Notifications", &fake, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService("org.freedesktop.Notifications"));
    QVERIFY(bus.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update", &fake,
                        SLOT(onUpdate(QString, QVariantMap))));

    QTemporaryDir dir;
    ToolRunner run(ToolRegistry::forToolsFolder(toolsDir(), "Linux"));
    for (int i = 0; i < 3; ++i)
        run.runProcess({run.registry().IMAGE_MAGICK_PATH, "-size", "32x32", "plasma:", "-seed", QString::number(i + 1),
                        dir.filePath(QString("p%1.png").arg(i))});
    MainWindow w;  // never shown: not the active window
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.path())});
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    w.dropEvent(&drop);
    QVERIFY(ui_support::waitForList(w.inputTab()));
    QSignalSpy ended(&w, &MainWindow::batchEnded);
    w.convert();
    QVERIFY(ended.wait(60000));
    QTRY_COMPARE(fake.notes, QStringList{"Kestrova|Conversion Finished|All 3 files were converted."});
    QTRY_VERIFY(!fake.updates.isEmpty() && !fake.updates.last().value("progress-visible").toBool());
    bool sawFull = false;
    for (const QVariantMap& u : fake.updates)
        sawFull |= u.value("progress-visible").toBool() && u.value("progress").toDouble() == 1.0;
    QVERIFY(sawFull);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
