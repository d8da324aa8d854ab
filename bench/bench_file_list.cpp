// Adding a large folder to the file list: scan, insert, duplicate pass and sort, then the
// same folder again (every row a duplicate). Prints one line per size.

#include "ui/input_tab.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList exts{"png", "jpg", "webp", "avif", "jxl"};
    QList<int> sizes{10000, 100000};
    if (argc > 1)
        sizes = {QString::fromLatin1(argv[1]).toInt()};
    for (const int count : sizes) {
        QTemporaryDir dir;
        for (int i = 0; i < count; ++i) {
            const QString sub = QString("%1/d%2").arg(dir.path()).arg(i / 1000);
            if (i % 1000 == 0)
                QDir().mkpath(sub);
            QFile f(QString("%1/img%2.%3").arg(sub).arg(i).arg(exts[i % exts.size()]));
            f.open(QIODevice::WriteOnly);
        }
        InputTab tab(AppSettings{});
        tab.askForFolder = [&] { return dir.path(); };
        QElapsedTimer t;
        t.start();
        tab.addFolder();
        const qint64 first = t.restart();
        tab.addFolder();
        const qint64 again = t.elapsed();
        std::printf("file_list files=%d rows=%d add_ms=%lld readd_ms=%lld\n", count,
                    tab.file_view->topLevelItemCount(), first, again);
        std::fflush(stdout);
    }
    return 0;
}
