#pragma once

#include "model/options.h"
#include "model/utils.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The records that carry a batch's request from the tabs (or the command line) to the
// workers. Field names are those of the state files and the report; JSON conversion
// lives in records.cpp only.

struct Downscaling {
    bool enabled = false;
    DownscalingMode mode = DownscalingMode::Resolution;
    int percent = 80;
    int width = 2000;
    int height = 2000;
    int file_size = 300;
    int shortest_side = 1080;
    int longest_side = 1920;
    QString resample = QStringLiteral("Default");
};

struct Misc {
    MetadataMode keep_metadata = MetadataMode::EncoderWipe;
    bool attributes = false;
};

struct SmallestFormatPool {
    bool png = true;
    bool webp = true;
    bool jxl = true;
};

struct ConversionParams {
    Format format = Format::JpegXl;
    int quality = 80;
    bool lossless = false;
    bool max_compression = false;
    int effort = 7;
    bool intelligent_effort = false;
    bool jxl_modular = false;
    QString avif_chroma_subsampling = QStringLiteral("Default");
    QString jpegli_chroma_subsampling = QStringLiteral("Default");
    QString jpg_chroma_subsampling = QStringLiteral("Default");
    Collision if_file_exists = Collision::Rename;
    bool custom_output_dir = false;
    QString custom_output_dir_path;
    bool keep_dir_struct = false;
    bool delete_original = false;
    DeleteMode delete_original_mode = DeleteMode::ToTrash;
    // Before a source is deleted, its result is decoded and checked against it (see
    // verification.h); without "Delete Original" nothing is checked.
    bool verify = true;
    SmallestFormatPool smallest_format_pool;
    bool jxl_png_fallback = true;
    Downscaling downscaling;
    Misc misc;
    // Target Score: the SSIMULACRA2 score each lossy result must reach (0: off, the quality
    // setting is used as it is). Kept in a settings file of their own, not in the tabs' files.
    int quality_target = 0;
    // Keep a result only if it saves at least this many per cent of its source's bytes (0: off).
    int min_savings = 0;
    // Smallest at Target Score: JPEG is searched too, beside JPEG XL, AVIF and WebP.
    bool smallest_score_jpeg = false;
};

struct AppSettings {
    bool custom_resampling = false;
    bool sorting_disabled = false;
    bool disable_downscaling_startup = true;
    bool disable_delete_startup = true;
    bool no_exceptions = false;
    bool enable_jxl_effort_10 = false;
    bool disable_progressive_jpegli = false;
    bool enable_custom_args = false;
    QString cjxl_args;
    QString avifenc_args;
    QString cjpegli_args;
    QString im_args;
    bool enable_quality_precision_snapping = false;
    JpegEncoder jpg_encoder = JpegEncoder::Jpegli;
    bool jxl_lossless_jpeg = false;
    bool play_sound_on_finish = false;
    double play_sound_on_finish_vol = 0.6;
};

// One per downscaling worker; `args` is shared with the encoder step (changes show there).
struct ScalingParams {
    DownscalingMode mode = DownscalingMode::Resolution;
    QString enc;
    Format format = Format::JpegXl;
    bool jxl_int_e = false;
    QString src;
    QString dst;
    QString dst_dir;
    QString name;
    QStringList* args = nullptr;
    int max_size = 0;
    int percent = 0;
    int width = 0;
    int height = 0;
    int shortest_side = 0;
    int longest_side = 0;
    QString resample;
    int n = 0;
};

namespace records {

inline constexpr int MAX_RES_PX = 999999999;
inline constexpr int MAX_FILE_SIZE = 1048576;

ordered_json toJson(const ConversionParams& p);
ordered_json toJson(const AppSettings& s);

// Applies the keys present in `json` (any subset) over `into`. Unknown keys, wrong types
// and values outside a field's allowed set give an error naming the key; `into` is then
// partly updated and must not be used.
QString applyJson(const ordered_json& json, ConversionParams& into);
QString applyJson(const ordered_json& json, AppSettings& into);

// The window's per-format defaults of quality and effort (absent where the format has none).
std::pair<std::optional<int>, std::optional<int>> formatDefaults(Format format);

// Checks the ranges that depend on the format (quality, effort) and on the settings.
QString validate(const ConversionParams& p, const AppSettings& s);

}  // namespace records
