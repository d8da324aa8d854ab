#pragma once

// What the files of the worker share: nothing outside the worker includes this.

#include <QString>

#include <filesystem>

namespace worker_internal {
namespace fs = std::filesystem;

inline QString stripColons(QString s) { return s.remove(QLatin1Char(':')); }

inline const QString kLJR = QStringLiteral("Lossless JPEG Recompression");
inline const QString kJR = QStringLiteral("JPEG Reconstruction");
inline const QString kSL = QStringLiteral("Smallest Lossless");
}  // namespace worker_internal
