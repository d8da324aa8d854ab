#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/translations.h"

#include "core/tool_check.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
int g_signalFds[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalFds[0], &c, 1);
}

// Logging out, `kill` or Ctrl+C in the terminal close the window the way its close button
// does, so the tab states are saved and a running batch is stopped cleanly.
void closeOnTerminationSignals(MainWindow* window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char c;
        [[maybe_unused]] const auto n = ::read(g_signalFds[1], &c, 1);
        window->closeWithoutAsking();
    });
    struct sigaction sa = {};
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}
#endif

// Qt aborts when it finds no display; say plainly what is missing instead.
bool displayAvailable()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}
}  // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("kestrova: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start Kestrova from a desktop session; for batches without a window use kestrova-cli.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrova"));
    loadTranslations();
    Fonts::loadFonts();
    QApplication::setFont(Fonts::DEFAULT());

    if (const QString chosen = ToolRegistry::unknownToolsChoice(); !chosen.isEmpty()) {
        const QString text = QApplication::translate("main", "KESTROVA_TOOLS is \"%1\"; it can be \"bundled\" or \"system\".")
                                 .arg(chosen);
        std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
        QMessageBox::critical(nullptr, QApplication::translate("main", "System Tools"), text);
        return 2;
    }
    // The system's tools must do all the engine asks of them before a batch is trusted to them.
    if (ToolRegistry::usesSystemTools()) {
        const QStringList problems =
            tool_check::problems(tool_check::checkAll(ToolRegistry::program(), tool_check::defaultCacheFile()));
        if (!problems.isEmpty()) {
            const QString text = QApplication::translate("main", "Kestrova is set to use the system's image tools "
                                                                 "(KESTROVA_TOOLS=system), but they cannot do what it needs:")
                                 + QStringLiteral("\n\n") + problems.join(QLatin1Char('\n'));
            std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
            QMessageBox::critical(nullptr, QApplication::translate("main", "System Tools"), text);
            return 2;
        }
    }

    MainWindow window;
#ifdef Q_OS_UNIX
    closeOnTerminationSignals(&window);
#endif
    window.show();
    return app.exec();
}
