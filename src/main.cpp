#include "ui/command_line.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/translations.h"

#include "core/tools/tool_check.h"
#include "core/tools/tool_features.h"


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
    // The system's tools are checked before a batch is trusted to them: what they cannot do is
    // greyed out in the window, each choice saying which tool and package it needs.
    if (ToolRegistry::usesSystemTools()) {
        ToolRegistry registry = ToolRegistry::program();
        const tool_features::Availability available =
            tool_features::apply(tool_check::checkAll(registry, tool_check::defaultCacheFile()), registry);
        ToolRegistry::setProgram(registry);
        tool_features::setProgram(available);
        for (const QString& why : available.formats)
            std::fprintf(stderr, "kestrova: not available: %s\n", qPrintable(why));
        for (const QString& note : available.notes)
            std::fprintf(stderr, "kestrova: note: %s\n", qPrintable(note));
    }

    MainWindow window;
#ifdef Q_OS_UNIX
    closeOnTerminationSignals(&window);
#endif
    window.show();
    // Files and folders given on the command line (a file manager's "Open With") join the list,
    // from argv as Qt left it.
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const QStringList paths = commandLinePaths(arguments);
    window.addPaths(paths);
    return app.exec();
}
