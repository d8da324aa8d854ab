// Target Score's search replayed on measured curves: for each photo's curve of score and bytes
// against setting (bench/score_curves.sh writes them, PHOTO.FORMAT.tsv) and each target, the
// encodes the search takes and the bytes of the result it keeps, without encoding anything.
//
//   bench_search_replay DIR [TARGET...]   (targets: 60 70 80 85 90 by default)
//
// Prints, per format and target: photos, mean and largest number of encodes, total bytes kept,
// and how many photos ended above the least setting that reaches the target.
#include "core/engine/quality_target.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_search_replay DIR [TARGET...]\n");
        return 2;
    }
    QList<double> targets;
    for (int i = 2; i < args.size(); ++i)
        targets << args[i].toDouble();
    if (targets.isEmpty())
        targets = {60, 70, 80, 85, 90};
    const QList<QPair<QString, Format>> formats{
        {"jxl", Format::JpegXl}, {"avif", Format::Avif}, {"webp", Format::WebP}, {"jpg", Format::Jpeg}};
    for (const auto& [ext, format] : formats) {
        QList<QMap<int, quality_target::Trial>> curves;
        for (const QFileInfo& f : QDir(args[1]).entryInfoList({"*." + ext + ".tsv"}, QDir::Files, QDir::Name)) {
            QFile file(f.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QMap<int, quality_target::Trial> c;
            // Lines: setting, bytes, score.
            for (const QByteArray& line : file.readAll().split('\n')) {
                const QList<QByteArray> f = line.simplified().split(' ');
                if (f.size() == 3)
                    c[f[0].toInt()] = {f[0].toInt(), f[2].toDouble(), f[1].toLongLong()};
            }
            if (!c.isEmpty())
                curves << c;
        }
        for (const double target : targets) {
            int total = 0, most = 0, above = 0;
            qint64 bytes = 0;
            for (const auto& c : curves) {
                int encodes = 0;
                const auto r = quality_target::search(format, target, [&](int q) {
                    ++encodes;
                    // Below the measured settings: the first step extended.
                    if (c.contains(q))
                        return c[q];
                    const auto first = c.first(), second = *std::next(c.begin());
                    return quality_target::Trial{q, first.score - (first.quality - q) * (second.score - first.score),
                                                 first.bytes};
                });
                total += encodes;
                most = std::max(most, encodes);
                bytes += r.trials[r.chosen].bytes;
                int least = 101;
                for (auto it = c.cbegin(); it != c.cend(); ++it)
                    if (it->score >= target) {
                        least = it.key();
                        break;
                    }
                if (r.trials[r.chosen].quality > least)
                    ++above;
            }
            std::printf("search_replay format=%s target=%.0f photos=%lld encodes_mean=%.2f encodes_max=%d bytes=%lld above_least=%d\n",
                        qPrintable(ext), target, static_cast<long long>(curves.size()),
                        curves.isEmpty() ? 0.0 : double(total) / curves.size(), most, static_cast<long long>(bytes), above);
        }
    }
    return 0;
}
