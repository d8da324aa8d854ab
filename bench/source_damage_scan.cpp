// Measures the damage check on real files: reads paths (one per line) from standard input and
// prints, for every file the check calls damaged, the path and the reason, then the counts.
// Used to look for false alarms on whole photos; see bench/damage_survey.sh.
#include "core/inspect/image_structure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    int files = 0, damaged = 0;
    QElapsedTimer clock;
    clock.start();
    while (!in.atEnd()) {
        const QString path = in.readLine();
        if (path.isEmpty())
            continue;
        ++files;
        if (const auto why = sourceDamage(path)) {
            ++damaged;
            std::printf("damaged\t%s\t%s\n", qPrintable(path), qPrintable(*why));
        }
    }
    std::printf("files %d, damaged %d, %.1f ms\n", files, damaged, double(clock.nsecsElapsed()) / 1e6);
    return 0;
}
