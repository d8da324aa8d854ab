// What the fingerprints of a run that keeps records cost: SHA-256 of each file, read as the
// worker reads it (QCryptographicHash over the file), in MB/s and ms per file.
//
//   bench_fingerprint FILE...
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_fingerprint FILE...\n");
        return 2;
    }
    qint64 bytes = 0;
    QElapsedTimer clock;
    clock.start();
    for (const QString& path : files) {
        QFile f(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
            return 1;
        bytes += f.size();
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("fingerprints: %lld files, %.1f MB in %.3f s (page cache warm): %.0f MB/s, %.1f ms per file\n",
                static_cast<long long>(files.size()), double(bytes) / 1e6, seconds, double(bytes) / 1e6 / seconds,
                seconds * 1000.0 / double(files.size()));
    return 0;
}
