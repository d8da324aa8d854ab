#pragma once

#include <QString>

// The one line a terminal shows while a batch runs:
//   " 42% [########..........] 420/1000  1.2 GB → 310 MB  3 m 2 s left  IMG_0420.jpg"
// cut to `columns` characters (the file name goes first, then the bar).
namespace progress_line {

struct State {
    int done = 0;
    int total = 0;
    qint64 sourceBytes = 0;  // of the files converted so far
    qint64 resultBytes = 0;
    QString timeLeft;        // "3 m 2 s left", or empty while unknown
    QString current;         // the file last started
};

QString render(const State& s, int columns);

}  // namespace progress_line
