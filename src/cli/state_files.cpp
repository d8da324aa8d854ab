/*
 * Turns saved window state into records by renaming widget ids to record keys and passing the
 * partial JSON to records::applyJson, whose error text is handed back. The tables hold the plain
 * one-to-one pairs; values that depend on the format, need scaling or lie outside the record are
 * handled in the apply functions. isStateFile() has to hold before any of those is called.
 * applyStartupPreferences() comes last, as it overrides what they loaded.
 */
#include "cli/state_files.h"

#include "model/formats.h"

#include <QThread>

#include <algorithm>

namespace state_files {
namespace {
// Widget id → record key (a path inside the record for nested keys).
using Map = std::vector<std::pair<const char*, const char*>>;

// The keys are JSON pointers, so each must begin with a slash, and a second slash leads into an
// inner object. Quality and effort are absent because applyOutput() takes them from the variables.
const Map kOutput = {
    {"format_cmb", "/format"},
    {"duplicates_cmb", "/if_file_exists"},
    {"choose_output_ct_rb", "/custom_output_dir"},
    {"choose_output_ct_le", "/custom_output_dir_path"},
    {"keep_dir_struct_cb", "/keep_dir_struct"},
    {"delete_original_cb", "/delete_original"},
    {"delete_original_cmb", "/delete_original_mode"},
    {"int_effort_cb", "/intelligent_effort"},
    {"max_compression_cb", "/max_compression"},
    {"jxl_modular_cb", "/jxl_modular"},
    {"smallest_lossless_png_cb", "/smallest_format_pool/png"},
    {"smallest_lossless_webp_cb", "/smallest_format_pool/webp"},
    {"smallest_lossless_jxl_cb", "/smallest_format_pool/jxl"},
    {"chroma_subsampling_jpegli_cmb", "/jpegli_chroma_subsampling"},
    {"chroma_subsampling_avif_cmb", "/avif_chroma_subsampling"},
    {"chroma_subsampling_jpg_cmb", "/jpg_chroma_subsampling"},
    {"jxl_png_fallback_cb", "/jxl_png_fallback"},
};

// Keys with the same first part meet in one inner object: mode_cmb and percent_sb both end up as
// members of "downscaling".
const Map kModify = {
    {"downscale_cb", "/downscaling/enabled"},   {"mode_cmb", "/downscaling/mode"},
    {"percent_sb", "/downscaling/percent"},     {"pixel_w_sb", "/downscaling/width"},
    {"pixel_h_sb", "/downscaling/height"},      {"file_size_sb", "/downscaling/file_size"},
    {"longest_sb", "/downscaling/longest_side"}, {"shortest_sb", "/downscaling/shortest_side"},
    {"resample_cmb", "/downscaling/resample"},  {"date_time_cb", "/misc/attributes"},
    {"metadata_cmb", "/misc/keep_metadata"},
};

// The sound volume is not in this table because applySettings() has to scale it.
const Map kSettings = {
    {"custom_resampling_cb", "/custom_resampling"},
    {"no_sorting_cb", "/sorting_disabled"},
    {"disable_downscaling_startup_cb", "/disable_downscaling_startup"},
    {"disable_delete_startup_cb", "/disable_delete_startup"},
    {"no_exceptions_cb", "/no_exceptions"},
    {"enable_jxl_effort_10", "/enable_jxl_effort_10"},
    {"disable_progressive_jpegli_cb", "/disable_progressive_jpegli"},
    {"custom_args_cb", "/enable_custom_args"},
    {"cjxl_args_te", "/cjxl_args"},
    {"avifenc_args_te", "/avifenc_args"},
    {"cjpegli_args_te", "/cjpegli_args"},
    {"im_args_te", "/im_args"},
    {"quality_prec_snap_cb", "/enable_quality_precision_snapping"},
    {"jpg_encoder_cmb", "/jpg_encoder"},
    {"jxl_lossless_jpeg_cb", "/jxl_lossless_jpeg"},
    {"play_sound_on_finish_cb", "/play_sound_on_finish"},
};

// Builds a partial record from the widgets present in the file.
ordered_json translate(const ordered_json& widgets, const Map& map)
{
    ordered_json out = ordered_json::object();
    // A widget missing from the file adds no key, not even a null. Assigning through the pointer
    // creates the inner objects on the way.
    for (const auto& [id, key] : map)
        if (widgets.contains(id))
            out[ordered_json::json_pointer(key)] = widgets[id];
    return out;
}
}  // namespace

// The apply functions read "widgets" from a const object, where looking up a missing key is
// undefined behavior, so this check has to come first.
bool isStateFile(const ordered_json& json)
{
    return json.is_object() && json.contains("widgets") && json["widgets"].is_object();
}

// The threads pointer may be null. Its target is set before the record is applied, so it may have
// changed even when an error text is returned.
QString applyOutput(const ordered_json& state, ConversionParams& into, int* threads)
{
    const ordered_json& widgets = state["widgets"];
    ordered_json partial = translate(widgets, kOutput);
    // Quality, effort and "Lossless" live in the per-format variables, as in the window.
    // An unknown format text is refused by applyJson below; it takes no per-format variables.
    const std::optional<Format> format =
        widgets.contains("format_cmb") && widgets["format_cmb"].is_string()
            ? options::parse<Format>(QString::fromStdString(widgets["format_cmb"].get<std::string>()))
            : std::optional<Format>(into.format);
    // Absent variables, or ones that are not an object, count as empty, and each entry below then
    // takes its fallback.
    const ordered_json vars = state.contains("variables") && state["variables"].is_object() ? state["variables"]
                                                                                             : ordered_json::object();
    // Png only gives the loop a valid table when the format text is unknown; the first check
    // inside then leaves before anything is taken from it.
    for (const formats::Remembered& r : formats::of(format.value_or(Format::Png)).remembered) {
        if (!format || !r.variable)
            break;
        // Unlike a missing widget, a missing variable still writes its key: a fallback of 1
        // becomes true for a bool entry and stays 1 for a number.
        if (r.key)
            partial[r.key] = vars.contains(r.variable) ? vars[r.variable]
                             : r.isBool                ? ordered_json(r.fallback != 0)
                                                       : ordered_json(r.fallback);
    }
    // With 8 processors, 12 becomes 8 and 0 becomes 1. A value that is not an integer leaves the
    // caller's count alone.
    if (threads && widgets.contains("threads_sl") && widgets["threads_sl"].is_number_integer())
        // As the window's slider takes it: from 1 to the processors' count.
        *threads = std::clamp(widgets["threads_sl"].get<int>(), 1, std::max(1, QThread::idealThreadCount()));
    return records::applyJson(partial, into);
}

QString applyModify(const ordered_json& state, ConversionParams& into)
{
    return records::applyJson(translate(state["widgets"], kModify), into);
}

QString applySettings(const ordered_json& state, AppSettings& into)
{
    const ordered_json& widgets = state["widgets"];
    ordered_json partial = translate(widgets, kSettings);
    // The widget holds whole percent and the record a fraction, so 45 becomes 0.45; dividing by
    // 100.0 avoids integer division. A value that is not an integer is left out.
    if (widgets.contains("play_sound_on_finish_vol_sb") && widgets["play_sound_on_finish_vol_sb"].is_number_integer())
        partial["play_sound_on_finish_vol"] = widgets["play_sound_on_finish_vol_sb"].get<int>() / 100.0;
    return records::applyJson(partial, into);
}

// Call this after the apply functions, or they would put the file's values back. The two start-up
// flags can switch something off but never on.
void applyStartupPreferences(const AppSettings& settings, ConversionParams& params)
{
    if (settings.disable_delete_startup)
        params.delete_original = false;
    if (settings.disable_downscaling_startup)
        params.downscaling.enabled = false;
    if (!settings.custom_resampling)
        params.downscaling.resample = QStringLiteral("Default");
}

}  // namespace state_files
