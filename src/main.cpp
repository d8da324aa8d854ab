#include "data/fonts.h"
#include "ui/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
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
    Fonts::loadFonts();
    QApplication::setFont(Fonts::DEFAULT());

    MainWindow window;
    window.show();
    return app.exec();
}
