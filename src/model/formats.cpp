/*
 * Holds the table of targets and answers lookups in it. Rows are found by their format field, not
 * by position, and the effort range is adjusted on a copy, so the table itself stays constant.
 */
#include "model/formats.h"

#include <QtGlobal>

namespace formats {
namespace {
constexpr Range kNone{0, 10};  // what the record accepts where a target takes no setting

// Each row is filled by position, so its values must keep the order of the fields in Facts.
// Remembered entries that a row leaves out are zeroed, and their null variable marks the end of
// the list. The labels are only marked for translation here; the table keeps the source text.
const Facts kFacts[] = {
    {Format::JpegXl, "jxl", "jxl", 80, {0, 99}, 7, {1, 9}, QT_TRANSLATE_NOOP("OutputTab", "Effort"), true, true,
     {{"jxl_quality", "quality_sl", "quality", 80, false},
      {"jxl_effort", "effort_sb", "effort", 7, false},
      {"jxl_int_effort", "int_effort_cb", nullptr, 0, true},
      {"jxl_lossless", "lossless_cb", "lossless", 0, true}}},
    {Format::Avif, "avif", "avif", 70, {0, 99}, 6, {0, 10}, QT_TRANSLATE_NOOP("OutputTab", "Speed"), false, true,
     {{"avif_quality", "quality_sl", "quality", 70, false}, {"avif_speed", "effort_sb", "effort", 6, false}}},
    {Format::WebP, "webp", "webp", 90, {1, 99}, 6, {0, 6}, QT_TRANSLATE_NOOP("OutputTab", "Method"), true, true,
     {{"webp_quality", "quality_sl", "quality", 90, false},
      {"webp_effort", "effort_sb", "effort", 6, false},
      {"webp_lossless", "lossless_cb", "lossless", 0, true}}},
    {Format::Jpeg, "jpg", "jpeg", 90, {1, 100}, std::nullopt, kNone, nullptr, false, true,
     {{"jpg_quality", "quality_sl", "quality", 90, false}}},
    {Format::Png, "png", "png", std::nullopt, {1, 100}, std::nullopt, kNone, nullptr, false, false, {}},
    {Format::LosslessJpegRecompression, nullptr, "recompress-jpeg", std::nullopt, {1, 100}, 9, {1, 9}, QT_TRANSLATE_NOOP("OutputTab", "Effort"), false,
     false, {{"jxl_lossless_jpeg_effort", "effort_sb", "effort", 9, false}}},
    {Format::JpegReconstruction, nullptr, "reconstruct-jpeg", std::nullopt, {1, 100}, std::nullopt, kNone, nullptr,
     false, false, {}},
    {Format::SmallestLossless, nullptr, "smallest-lossless", std::nullopt, {1, 100}, std::nullopt, kNone, nullptr,
     false, false, {}},
    {Format::SmallestAtScore, nullptr, "smallest-at-score", std::nullopt, {1, 100}, std::nullopt, kNone, nullptr,
     false, true, {}},
};
}  // namespace

const Facts& of(Format format)
{
    for (const Facts& f : kFacts)
        if (f.format == format)
            return f;
    return kFacts[0];  // every format has its row (a test holds the table to the enum)
}

Range effortRange(Format f, bool effort10)
{
    Range r = of(f).effortRange;
    // The upper bound of 9 picks the rows to widen: {1, 9} becomes {1, 10}, while WebP's 6 and
    // AVIF's 10 stay. A new row ending at 9 would be widened too.
    if (r.max == 9 && effort10)
        r.max = 10;
    return r;
}

}  // namespace formats
