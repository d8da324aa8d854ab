/*
 * Converts the two settings records to and from JSON through lists of field bindings, so one list
 * per record holds its keys and their checks. toJson runs the getters of such a list; applyJson
 * walks the incoming object and hands each value to the matching setter, and a nested record is
 * itself a field with a list inside. Limits that depend on the format are left to validate, a
 * separate step that applyJson does not run. Errors travel as texts, empty meaning success.
 */
#include "model/records.h"

#include "model/formats.h"

#include "model/allowed_input.h"

#include <cmath>
#include <functional>
#include <variant>

namespace records {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// A field binding: how to write a field to JSON and how to read it back with checks.
struct Field {
    const char* key;
    // Getter and setter hold references into the record the list was built from, so a Field must
    // not outlive that record.
    std::function<ordered_json()> get;
    // Returns an empty text on success, else an error that starts with the path. The single-value
    // setters assign only after their checks pass, so a refused value leaves its member as it was.
    std::function<QString(const ordered_json&, const QString& path)> set;
};

Field boolField(const char* key, bool& v)
{
    return {key, [&v] { return ordered_json(v); },
            [&v](const ordered_json& j, const QString& path) -> QString {
                if (!j.is_boolean())
                    return QStringLiteral("%1: expected true or false").arg(path);
                v = j.get<bool>();
                return {};
            }};
}

// Both bounds are inclusive. A fractional number is refused by its type, so 80.0 fails although 80
// passes.
Field intField(const char* key, int& v, int min, int max)
{
    return {key, [&v] { return ordered_json(v); },
            [&v, min, max](const ordered_json& j, const QString& path) -> QString {
                if (!j.is_number_integer())
                    return QStringLiteral("%1: expected an integer").arg(path);
                // Read wider than int, so that 4294967376 is reported as out of range instead of
                // wrapping to 80.
                const auto x = j.get<long long>();
                if (x < min || x > max)
                    return QStringLiteral("%1: %2 is outside %3..%4").arg(path).arg(x).arg(min).arg(max);
                v = int(x);
                return {};
            }};
}

// An empty list of allowed texts means that any text passes; otherwise the match is exact,
// including case.
Field textField(const char* key, QString& v, QStringList allowed = {})
{
    return {key, [&v] { return ordered_json(s(v)); },
            [&v, allowed](const ordered_json& j, const QString& path) -> QString {
                if (!j.is_string())
                    return QStringLiteral("%1: expected a text").arg(path);
                const QString x = q(j.get<std::string>());
                if (!allowed.isEmpty() && !allowed.contains(x))
                    return QStringLiteral("%1: \"%2\" is not one of \"%3\"").arg(path, x, allowed.join(QStringLiteral("\", \"")));
                v = x;
                return {};
            }};
}

// A choice stored by its text; any other text is refused with the list of allowed ones.
template <typename E>
Field choiceField(const char* key, E& v)
{
    // The stored form is the text from the options tables, so changing a text there also makes the
    // setter below refuse the old one.
    return {key, [&v] { return ordered_json(s(options::text(v))); },
            [&v](const ordered_json& j, const QString& path) -> QString {
                if (!j.is_string())
                    return QStringLiteral("%1: expected a text").arg(path);
                const QString x = q(j.get<std::string>());
                const auto value = options::parse<E>(x);
                if (!value)
                    return QStringLiteral("%1: \"%2\" is not one of \"%3\"")
                        .arg(path, x, options::texts<E>().join(QStringLiteral("\", \"")));
                v = *value;
                return {};
            }};
}

Field recordField(const char* key, std::vector<Field> fields);

// An ordered_json keeps its keys in insertion order, so the output follows the order of the field
// list.
ordered_json toJsonOf(const std::vector<Field>& fields)
{
    ordered_json j = ordered_json::object();
    for (const Field& f : fields)
        j[f.key] = f.get();
    return j;
}

// Walks the keys of the input rather than the field list: absent keys leave their members alone,
// and a key without a field is noticed. Stops at the first error, with earlier keys already
// applied. For {"downscaling": {"percent": 0}} the nested call gets the prefix "downscaling" and
// returns "downscaling.percent: 0 is outside 1..99".
QString applyOf(const std::vector<Field>& fields, const ordered_json& json, const QString& prefix)
{
    if (!json.is_object())
        return prefix.isEmpty() ? QStringLiteral("expected a JSON object")
                                : QStringLiteral("%1: expected an object").arg(prefix);
    for (const auto& [key, value] : json.items()) {
        const QString path = prefix.isEmpty() ? q(key) : prefix + QLatin1Char('.') + q(key);
        auto it = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return key == f.key; });
        if (it == fields.end())
            return QStringLiteral("%1: unknown key").arg(path);
        if (QString error = it->set(value, path); !error.isEmpty())
            return error;
    }
    return {};
}

// The list is captured by value because the parameter is gone by the time the functions run; the
// copied fields still refer to the same members.
Field recordField(const char* key, std::vector<Field> fields)
{
    return {key, [fields] { return toJsonOf(fields); },
            [fields](const ordered_json& j, const QString& path) { return applyOf(fields, j, path); }};
}

// The quality and effort limits here ignore the format, since the format key may come later in the
// same object; validate applies the format's own ranges once the record is filled.
std::vector<Field> fieldsOf(ConversionParams& p)
{
    const QStringList chroma{QStringLiteral("Default"), QStringLiteral("4:4:4"), QStringLiteral("4:2:2"), QStringLiteral("4:2:0")};
    return {
        choiceField("format", p.format),
        intField("quality", p.quality, 0, 100),
        boolField("lossless", p.lossless),
        boolField("max_compression", p.max_compression),
        intField("effort", p.effort, 0, 10),
        boolField("intelligent_effort", p.intelligent_effort),
        boolField("jxl_modular", p.jxl_modular),
        textField("avif_chroma_subsampling", p.avif_chroma_subsampling, chroma + QStringList{QStringLiteral("4:0:0")}),
        textField("jpegli_chroma_subsampling", p.jpegli_chroma_subsampling, chroma),
        textField("jpg_chroma_subsampling", p.jpg_chroma_subsampling, chroma),
        choiceField("if_file_exists", p.if_file_exists),
        boolField("custom_output_dir", p.custom_output_dir),
        textField("custom_output_dir_path", p.custom_output_dir_path),
        boolField("keep_dir_struct", p.keep_dir_struct),
        boolField("delete_original", p.delete_original),
        choiceField("delete_original_mode", p.delete_original_mode),
        recordField("smallest_format_pool",
                    {boolField("png", p.smallest_format_pool.png), boolField("webp", p.smallest_format_pool.webp),
                     boolField("jxl", p.smallest_format_pool.jxl)}),
        boolField("jxl_png_fallback", p.jxl_png_fallback),
        recordField("downscaling",
                    {boolField("enabled", p.downscaling.enabled),
                     choiceField("mode", p.downscaling.mode),
                     intField("percent", p.downscaling.percent, 1, 99),
                     intField("width", p.downscaling.width, 1, MAX_RES_PX),
                     intField("height", p.downscaling.height, 1, MAX_RES_PX),
                     intField("file_size", p.downscaling.file_size, 1, MAX_FILE_SIZE),
                     intField("shortest_side", p.downscaling.shortest_side, 1, MAX_RES_PX),
                     intField("longest_side", p.downscaling.longest_side, 1, MAX_RES_PX),
                     textField("resample", p.downscaling.resample, QStringList{QStringLiteral("Default")} + ALLOWED_RESAMPLING)}),
        recordField("misc", {choiceField("keep_metadata", p.misc.keep_metadata),
                             boolField("attributes", p.misc.attributes)}),
        intField("quality_target", p.quality_target, 0, 100),
        intField("min_savings", p.min_savings, 0, 99),
        boolField("verify", p.verify),
        boolField("smallest_score_jpeg", p.smallest_score_jpeg),
    };
}

std::vector<Field> fieldsOf(AppSettings& a)
{
    // Bound by hand, as the helpers above have none for fractions. Whole numbers pass too, so 1 is
    // taken as 1.0.
    Field volume{"play_sound_on_finish_vol", [&a] { return ordered_json(a.play_sound_on_finish_vol); },
                 [&a](const ordered_json& j, const QString& path) -> QString {
                     if (!j.is_number())
                         return QStringLiteral("%1: expected a number").arg(path);
                     const double v = j.get<double>();
                     // Written as a negation so that a NaN, for which both comparisons are false,
                     // is refused as well.
                     if (!(v >= 0.0 && v <= 1.0))
                         return QStringLiteral("%1: %2 is outside 0.0..1.0").arg(path).arg(v);
                     // Kept to two decimals: 0.333 becomes 0.33, so the value written back may
                     // differ from the one read.
                     a.play_sound_on_finish_vol = std::round(v * 100.0) / 100.0;
                     return {};
                 }};
    return {
        boolField("custom_resampling", a.custom_resampling),
        boolField("sorting_disabled", a.sorting_disabled),
        boolField("disable_downscaling_startup", a.disable_downscaling_startup),
        boolField("disable_delete_startup", a.disable_delete_startup),
        boolField("no_exceptions", a.no_exceptions),
        boolField("enable_jxl_effort_10", a.enable_jxl_effort_10),
        boolField("disable_progressive_jpegli", a.disable_progressive_jpegli),
        boolField("enable_custom_args", a.enable_custom_args),
        textField("cjxl_args", a.cjxl_args),
        textField("avifenc_args", a.avifenc_args),
        textField("cjpegli_args", a.cjpegli_args),
        textField("im_args", a.im_args),
        boolField("enable_quality_precision_snapping", a.enable_quality_precision_snapping),
        choiceField("jpg_encoder", a.jpg_encoder),
        boolField("jxl_lossless_jpeg", a.jxl_lossless_jpeg),
        boolField("play_sound_on_finish", a.play_sound_on_finish),
        volume,
    };
}

}  // namespace

// The bindings need a record they could write to, so they are built over a local copy; only the
// getters run, while the copy is still alive.
ordered_json toJson(const ConversionParams& p)
{
    ConversionParams copy = p;
    return toJsonOf(fieldsOf(copy));
}

ordered_json toJson(const AppSettings& a)
{
    AppSettings copy = a;
    return toJsonOf(fieldsOf(copy));
}

QString applyJson(const ordered_json& json, ConversionParams& into) { return applyOf(fieldsOf(into), json, {}); }
QString applyJson(const ordered_json& json, AppSettings& into) { return applyOf(fieldsOf(into), json, {}); }

std::pair<std::optional<int>, std::optional<int>> formatDefaults(Format format)
{
    const formats::Facts& f = formats::of(format);
    return {f.quality, f.effort};
}

// Returns the first problem found, quality before effort, or an empty text. Both ranges are
// inclusive, and quality is checked even when p.lossless is set.
QString validate(const ConversionParams& p, const AppSettings& s)
{
    const Format f = p.format;
    const QString name = options::text(f);
    const formats::Range q = formats::of(f).qualityRange;
    // The switch for effort 10 goes into the range as well, so a result holds only for the
    // settings it was checked with.
    const formats::Range e = formats::effortRange(f, s.enable_jxl_effort_10);
    const int qmin = q.min, qmax = q.max, emin = e.min, emax = e.max;
    if (p.quality < qmin || p.quality > qmax)
        return QStringLiteral("quality: %1 is outside %2..%3 for %4").arg(p.quality).arg(qmin).arg(qmax).arg(name);
    if (p.effort < emin || p.effort > emax)
        return QStringLiteral("effort: %1 is outside %2..%3 for %4").arg(p.effort).arg(emin).arg(emax).arg(name);
    return {};
}

}  // namespace records
