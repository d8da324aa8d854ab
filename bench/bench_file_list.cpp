// Adding a large folder to the window's file list, as a user does: the Input tab shown, the
// folder scanned in the background and merged into the sorted list batch by batch. Measures
// the time until the list is complete, the longest the event loop went without running (the
// longest frame a user would see), the peak memory of the process, and the same folder added
// again (every row a duplicate). One size per run, so the peak belongs to that size.
//
//   bench_file_list [COUNT] [FOLDER]   FOLDER keeps the generated tree between runs

#include "ui/file_view.h"
#include "ui/input_tab.h"
#include "ui/list_scanner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
long peakKiB()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A tree of empty images: 1000 per folder, folders of folders past 100 folders.
void makeTree(const QString& root, int count)
{
    const QString marker = QString("%1/.complete-%2").arg(root).arg(count);
    if (QFile::exists(marker))
        return;
    const char* exts[] = {"png", "jpg", "webp", "avif", "jxl"};
    for (int i = 0; i < count; ++i) {
        const QString sub = QString("%1/g%2/d%3").arg(root).arg(i / 100000).arg(i / 1000);
        if (i % 1000 == 0)
            QDir().mkpath(sub);
        const QByteArray path = QString("%1/IMG_%2.%3").arg(sub).arg(i, 7, 10, QChar('0')).arg(exts[i % 5]).toLocal8Bit();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
        if (fd >= 0)
            ::close(fd);
    }
    QFile(marker).open(QIODevice::WriteOnly);
}

struct Run {
    qint64 ms = 0;
    qint64 longestFrameMs = 0;
};

// Adds the folder and waits until the list is complete, timing the event loop meanwhile.
Run addAndWait(InputTab& tab, const QString& folder)
{
    Run run;
    QElapsedTimer clock, frame;
    QTimer tick;
    tick.setInterval(1);
    // KESTROVA_BENCH_SHOT=file.png saves how the tab looks half a second into the scan.
    const QString shot = qEnvironmentVariable("KESTROVA_BENCH_SHOT");
    bool shotTaken = shot.isEmpty();
    QObject::connect(&tick, &QTimer::timeout, [&] {
        run.longestFrameMs = std::max(run.longestFrameMs, frame.restart());
        if (!shotTaken && clock.elapsed() > 500) {
            shotTaken = true;
            tab.grab().save(shot);
            frame.restart();
        }
    });
    QEventLoop loop;
    QObject::connect(tab.file_view->scanner(), &ListScanner::finished, &loop, &QEventLoop::quit);
    tab.askForFolder = [&] { return folder; };
    clock.start();
    frame.start();
    tick.start();
    tab.addFolder();
    loop.exec();
    run.longestFrameMs = std::max(run.longestFrameMs, frame.elapsed());
    run.ms = clock.elapsed();
    return run;
}
}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    QTemporaryDir temp;
    const QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    QDir().mkpath(root);
    makeTree(root, count);
    const long before = peakKiB();

    InputTab tab(AppSettings{});
    tab.resize(700, 320);
    tab.show();
    QApplication::processEvents();
    const Run first = addAndWait(tab, root);
    const int rows = tab.file_view->count();
    const long peak = peakKiB();
    // A click on a column header: the whole list sorted anew, on the GUI thread.
    QElapsedTimer sortClock;
    sortClock.start();
    tab.file_view->sortByColumn(0, Qt::AscendingOrder);
    tab.file_view->doItemsLayout();
    const qint64 sortMs = sortClock.elapsed();
    tab.file_view->sortByColumn(1, Qt::DescendingOrder);
    const Run again = addAndWait(tab, root);
    std::printf("file_list files=%d rows=%d add_ms=%lld longest_frame_ms=%lld peak_mb=%.1f base_mb=%.1f "
                "readd_ms=%lld readd_longest_frame_ms=%lld sort_by_name_ms=%lld\n",
                count, rows, first.ms, first.longestFrameMs, peak / 1024.0, before / 1024.0, again.ms,
                again.longestFrameMs, sortMs);
    std::fflush(stdout);
    return rows == count && tab.file_view->count() == count ? 0 : 1;
}
