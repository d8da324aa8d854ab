// Start-up: time from process start to the main window shown, and resident memory once idle.

#include "ui/fonts.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
// Milliseconds since this process started, from /proc.
double sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The process name, field 2, stands in parentheses and may itself hold spaces or a ")", so the
    // text is cut after the last ")". What follows begins with field 3, which makes index 19 field
    // 22.
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the file
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!uptime.open(QIODevice::ReadOnly))
        return -1;
    const double up = uptime.readAll().split(' ').first().toDouble();
    // Both times count seconds from boot: at 100 ticks per second, 5000 start ticks and an uptime
    // of 50.40 give 400 ms.
    return (up - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Fonts::loadFonts();
    QApplication::setFont(Fonts::DEFAULT());
    MainWindow window;
    window.show();
    QTimer::singleShot(0, [&] {
        const double shown = sinceProcessStart();
        // shown is copied because the outer lambda, whose local it is, has returned long before
        // this second timer fires.
        QTimer::singleShot(1000, [&, shown] {
            std::printf("startup shown_ms=%.0f idle_rss_mb=%.1f\n", shown, rssKb() / 1024.0);
            app.quit();
        });
    });
    return app.exec();
}
