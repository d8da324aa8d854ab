#pragma once

#include "model/options.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

}  // namespace quality_target
