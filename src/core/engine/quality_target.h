#pragma once

#include "model/options.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <optional>

// Target Score: for each image, the quality setting of a lossy encode is searched so that the
// result scores at least the asked SSIMULACRA2 score (100: no visible change) at the fewest
// bytes. One fixed setting gives different quality per image; a score does not.
namespace quality_target {

// One encode of the search: the setting, the score of its decoded result, its size.
struct Trial {
    int quality = 0;
    double score = 0.0;
    qint64 bytes = 0;
};

struct Result {
    QList<Trial> trials;  // in the order they ran
    int chosen = -1;      // the kept trial: the smallest that reached the target, else the highest
    bool reached = false;
};

// The smallest width and height the scorer compares.
inline constexpr quint64 kMinSide = 8;

// Whether the format has a setting the search can turn (a lossy encode of one of the four).
bool applies(Format format, bool lossless);

// The setting to start from: a per-format model of score against setting.
int startingQuality(Format format, double target);

// A trial that reaches the target by less than this share of one setting's rise in score
// ends the search: the setting below it is taken to miss.
inline constexpr double kAcceptSteps = 0.8;

// Settings run from 1 to 100. Scores rise with the setting (not strictly: the search never
// relies on it beyond choosing where to look). `trial` encodes, decodes and scores at a setting
// and may throw (a failure, or a cancel). At most `maxTrials` encodes.
Result search(Format format, double target, const std::function<Trial(int)>& trial, int maxTrials = 7);

// The score the scorer printed (its last number), or nothing.
std::optional<double> parseScore(const QByteArray& output);

// Bytes of memory the scorer takes for an image of `pixels` pixels (measured: about 0.6 GB at
// 2 MP, 2.1 GB at 15 MP); with `session`, the scorer kept running for all of an image's tries
// (0.17 GB at 2 MP, 1.4 GB at 24 MP).
quint64 scorerMemory(quint64 pixels, bool session = false);

// Memory the system can give without swapping (MemAvailable), or 0 when unknown.
quint64 availableMemory();
// What a batch's scorers may take together: four fifths of the available memory, or
// KESTROVA_SCORER_MEMORY_MB when set (0: no cap).
quint64 scorerBudget();

// Shares the memory of a batch among its scorers: a worker waits until what it needs fits
// beside the others' (one always runs, however large its image).
class MemoryBudget {
public:
    explicit MemoryBudget(quint64 total = 0) : m_total(total) {}
    void setTotal(quint64 total);
    // False when `canceled` said so while waiting.
    bool acquire(quint64 bytes, const std::function<bool()>& canceled);
    void release(quint64 bytes);
    quint64 inUse() const;
    int holders() const;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_freed;
    quint64 m_total;
    quint64 m_used = 0;
    int m_holders = 0;
};

}  // namespace quality_target
