/*
 * Both entry points do nothing when the desktop lacks what they need: a visible main window and
 * the taskbar object for progress, a system tray for messages. Each builds its shell object on
 * first use and keeps it for later calls.
 */
#include "ui/desktop_integration.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QWidget>

#include <shobjidl.h>
#include <windows.h>

#include <algorithm>

// Windows: progress on the program's taskbar button (ITaskbarList3), and a balloon from the
// notification area for a batch that ends unseen.
namespace desktop {
namespace {
HWND mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible() && !w->parentWidget())
            return reinterpret_cast<HWND>(w->winId());
    return nullptr;
}

ITaskbarList3* taskbar()
{
    // Runs once: a failure is kept as null too, so progress then stays off until the program
    // restarts.
    static ITaskbarList3* list = [] {
        ITaskbarList3* l = nullptr;
        if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                    reinterpret_cast<void**>(&l)))
            || FAILED(l->HrInit())) {
            // Set only when creation worked but HrInit failed.
            if (l)
                l->Release();
            return static_cast<ITaskbarList3*>(nullptr);
        }
        return l;
    }();
    return list;
}
}  // namespace

void showProgress(double fraction)
{
    const HWND window = mainWindow();
    ITaskbarList3* list = window ? taskbar() : nullptr;
    if (!list)
        return;
    // A negative fraction takes the bar away; 0.0 keeps it, empty.
    if (fraction < 0.0) {
        list->SetProgressState(window, TBPF_NOPROGRESS);
        return;
    }
    constexpr ULONGLONG steps = 1000;
    list->SetProgressState(window, TBPF_NORMAL);
    // Truncates to whole steps: 0.4567 gives 456 of 1000, and 1.2 is held at 1000.
    list->SetProgressValue(window, ULONGLONG(std::clamp(fraction, 0.0, 1.0) * steps), steps);
}

void notify(const QString& title, const QString& body)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    static QSystemTrayIcon* icon = [] {
        auto* i = new QSystemTrayIcon(QApplication::windowIcon(), qApp);
        i->setToolTip(QStringLiteral("Kestrova"));
        return i;
    }();
    // A balloon needs a visible icon, which then stays in the tray.
    icon->show();
    icon->showMessage(title, body, QSystemTrayIcon::Information, 8000);
}

}  // namespace desktop
