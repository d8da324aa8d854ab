#pragma once

#include <QDebug>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

// The choices a batch is made of. The engine compares these values only; their texts
// (the same in the state files, the combo boxes, the command line's params and the report)
// are converted here and nowhere else.

enum class Format {
    JpegXl,
    Avif,
    WebP,
    Jpeg,
    Png,
    LosslessJpegRecompression,
    JpegReconstruction,
    SmallestLossless,
    SmallestAtScore,  // the smallest of JPEG XL, AVIF and WebP (and JPEG) at the Target Score
};

// What happens when the result's name is taken.
enum class Collision { Rename, Replace, Skip };

enum class MetadataMode { EncoderWipe, EncoderPreserve, ExifToolWipe, ExifToolPreserve, ExifToolUnsafeWipe };

enum class DownscalingMode { Resolution, Percent, ShortestSide, LongestSide, FileSize };

enum class DeleteMode { ToTrash, Permanently };

enum class JpegEncoder { Jpegli, Libjpeg };

namespace options {

template <typename E>
struct Names;

template <>
struct Names<Format> {
    static constexpr std::array<std::pair<Format, const char*>, 9> table{{
        {Format::JpegXl, "JPEG XL"},
        {Format::Avif, "AVIF"},
        {Format::WebP, "WebP"},
        {Format::Jpeg, "JPEG"},
        {Format::Png, "PNG"},
        {Format::LosslessJpegRecompression, "Lossless JPEG Recompression"},
        {Format::JpegReconstruction, "JPEG Reconstruction"},
        {Format::SmallestLossless, "Smallest Lossless"},
        {Format::SmallestAtScore, "Smallest at Target Score"},
    }};
};

template <>
struct Names<Collision> {
    static constexpr std::array<std::pair<Collision, const char*>, 3> table{{
        {Collision::Rename, "Rename"},
        {Collision::Replace, "Replace"},
        {Collision::Skip, "Skip"},
    }};
};

template <>
struct Names<MetadataMode> {
    static constexpr std::array<std::pair<MetadataMode, const char*>, 5> table{{
        {MetadataMode::EncoderWipe, "Encoder - Wipe"},
        {MetadataMode::EncoderPreserve, "Encoder - Preserve"},
        {MetadataMode::ExifToolWipe, "ExifTool - Wipe"},
        {MetadataMode::ExifToolPreserve, "ExifTool - Preserve"},
        {MetadataMode::ExifToolUnsafeWipe, "ExifTool - Unsafe Wipe"},
    }};
};

template <>
struct Names<DownscalingMode> {
    static constexpr std::array<std::pair<DownscalingMode, const char*>, 5> table{{
        {DownscalingMode::Resolution, "Resolution"},
        {DownscalingMode::Percent, "Percent"},
        {DownscalingMode::ShortestSide, "Shortest Side"},
        {DownscalingMode::LongestSide, "Longest Side"},
        {DownscalingMode::FileSize, "File Size"},
    }};
};

template <>
struct Names<DeleteMode> {
    static constexpr std::array<std::pair<DeleteMode, const char*>, 2> table{{
        {DeleteMode::ToTrash, "To Trash"},
        {DeleteMode::Permanently, "Permanently"},
    }};
};

template <>
struct Names<JpegEncoder> {
    static constexpr std::array<std::pair<JpegEncoder, const char*>, 2> table{{
        {JpegEncoder::Jpegli, "JPEGLI"},
        {JpegEncoder::Libjpeg, "libjpeg"},
    }};
};

// The value's text, exactly as stored and shown.
template <typename E>
QString text(E value)
{
    for (const auto& [v, name] : Names<E>::table)
        if (v == value)
            return QString::fromLatin1(name);
    return {};
}

// The value a text names; nothing for any other text (no trimming, case as stored).
template <typename E>
std::optional<E> parse(const QString& name)
{
    for (const auto& [v, n] : Names<E>::table)
        if (name == QLatin1String(n))
            return v;
    return std::nullopt;
}

// Every text, in the order the combo boxes list them.
template <typename E>
QStringList texts()
{
    QStringList out;
    for (const auto& entry : Names<E>::table)
        out << QString::fromLatin1(entry.second);
    return out;
}

}  // namespace options

// Readable values in test failures and log lines.
template <typename E, typename = decltype(options::Names<E>::table)>
QDebug operator<<(QDebug d, E value)
{
    return d << options::text(value);
}
