/*
 * Turns the conversion flags of a command line into changes to a ConversionParams and an
 * AppSettings. options() gives the flags to declare on a QCommandLineParser; once that has parsed,
 * apply() reads them back by their long names, so a name changed in one must change in the other.
 * Words are looked up in the tables below, sizes are read by parseResize(), and --set goes through
 * the records' own JSON form. Errors travel as text, an empty QString meaning success. The first
 * error ends apply() with the flags before it already written, so records that came back with an
 * error are not to be used.
 */
#include "cli/cli_flags.h"

#include "core/files/json_file.h"
#include "core/files/native_names.h"
#include "model/formats.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <type_traits>
#include <utility>

namespace cli_flags {
namespace {

// -f's words, from the table of format facts, in the order of the formats.
const auto kFormats = [] {
    // The array takes its size and order from the Format name table, so a format added there gets
    // its -f word here without an edit.
    constexpr auto& names = options::Names<Format>::table;
    std::array<std::pair<const char*, Format>, names.size()> words{};
    for (std::size_t i = 0; i < names.size(); ++i)
        words[i] = {formats::of(names[i].first).cliWord, names[i].first};
    return words;
}();
// The help text in options() spells out these words by hand, as it does for the conflict and
// delete tables, so a new word has to be added in both places. The array size must match the
// number of entries: a spare slot would hold a null word.
constexpr std::array<std::pair<const char*, MetadataMode>, 5> kMetadata{{
    {"encoder-wipe", MetadataMode::EncoderWipe},
    {"encoder-preserve", MetadataMode::EncoderPreserve},
    {"exiftool-wipe", MetadataMode::ExifToolWipe},
    {"exiftool-preserve", MetadataMode::ExifToolPreserve},
    {"exiftool-unsafe-wipe", MetadataMode::ExifToolUnsafeWipe},
}};
constexpr std::array<std::pair<const char*, Collision>, 3> kConflicts{{
    {"rename", Collision::Rename},
    {"replace", Collision::Replace},
    {"skip", Collision::Skip},
}};
constexpr std::array<std::pair<const char*, DeleteMode>, 2> kDeletes{{
    {"trash", DeleteMode::ToTrash},
    {"permanent", DeleteMode::Permanently},
}};

// A template because each table is an array type of its own, with its own value type and length.
template <typename Table>
QStringList wordsOf(const Table& table)
{
    QStringList out;
    for (const auto& entry : table)
        out << QString::fromLatin1(entry.first);
    return out;
}

QString refused(const QString& flag, const QString& value, const QStringList& accepted)
{
    return QStringLiteral("%1: \"%2\" is not one of %3").arg(flag, value, accepted.join(QStringLiteral(", ")));
}

// The value a word names; the record's own text (e.g. "JPEG XL") is taken too, in any case.
template <typename Table, typename E>
QString choose(const Table& table, const QString& flag, const QString& value, E& into)
{
    // Both spellings are tried for an entry before the next one, so "jxl" and "JPEG XL" lead to
    // the same value. On a refusal the target keeps what it had.
    for (const auto& [word, v] : table)
        if (value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0
            || value.compare(options::text(v), Qt::CaseInsensitive) == 0) {
            into = v;
            return {};
        }
    // An extra spelling that belongs to formats alone. It is tested after the table and does not
    // appear among the accepted words of a refusal.
    if constexpr (std::is_same_v<E, Format>)
        if (value.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0) {
            into = Format::Jpeg;
            return {};
        }
    return refused(flag, value, wordsOf(table));
}

// Checks the form only, not the range: 500 passes here as a quality. When the text is no number,
// or too large for an int, toInt() gives 0 and that 0 is written to the target along with the
// error.
QString wholeNumber(const QString& flag, const QString& value, int* into)
{
    bool ok = false;
    *into = value.toInt(&ok);
    return ok ? QString() : QStringLiteral("%1: expected a whole number, got \"%2\"").arg(flag, value);
}

// Every key of a record as --set spells it (nested keys joined by dots).
void keysOf(const ordered_json& j, const QString& prefix, QStringList& out)
{
    // Descends into objects only, so an array counts as one value under one key. For
    // {"downscaling":{"resample":"Lanczos"}} the prefix grows to "downscaling." and the key that
    // comes out is "downscaling.resample". An object with nothing in it adds no key.
    for (const auto& [key, value] : j.items()) {
        const QString k = prefix + QString::fromStdString(key);
        if (value.is_object())
            keysOf(value, k + QLatin1Char('.'), out);
        else
            out << k;
    }
}

// {"a":{"b":value}} for the key "a.b".
ordered_json nested(const QString& key, const ordered_json& value)
{
    ordered_json j = value;
    // Wraps from the innermost part outwards, hence the reverse walk: "a.b" with 5 becomes
    // {"b":5}, then {"a":{"b":5}}. The double braces matter, since a list holding one
    // string-and-value pair is what makes the JSON library build an object.
    const QStringList parts = key.split(QLatin1Char('.'));
    for (auto it = parts.crbegin(); it != parts.crend(); ++it)
        j = ordered_json{{it->toStdString(), j}};
    return j;
}

// KEY=VALUE over the record (or the application settings, for their keys). VALUE is read as
// JSON when it is JSON (true, 60, "text"), else as a text: --set avif_chroma_subsampling=4:2:0.
QString setKey(const QString& assignment, ConversionParams& params, AppSettings& settings)
{
    // The first equals sign splits the text, so the value may hold more of them. A result of -1
    // means there is none and 0 means the key is empty; both are refused.
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return QStringLiteral("--set: expected KEY=VALUE, got \"%1\"").arg(assignment);
    const QString key = assignment.left(eq);
    const std::string raw = assignment.mid(eq + 1).toStdString();
    QStringList paramKeys, settingKeys;
    // The known keys are read from the records as they stand, so a field can be set here once
    // toJson() writes it, with no list to maintain.
    keysOf(records::toJson(params), {}, paramKeys);
    keysOf(records::toJson(settings), {}, settingKeys);
    // Works on copies and assigns one back only after applyJson() accepted it, so a refused value
    // leaves the record as it was. The parameter is generic because the same steps serve both
    // record types.
    auto tryOn = [&](auto& record) -> QString {
        auto copy = record;
        ordered_json value = parseBoundedJson(raw);
        QString error = value.is_discarded() ? QStringLiteral("-") : records::applyJson(nested(key, value), copy);
        if (!error.isEmpty()) {  // not JSON, or JSON of the wrong kind: the text as it is
            auto asText = record;
            if (records::applyJson(nested(key, ordered_json(raw)), asText).isEmpty()) {
                record = asText;
                return {};
            }
            // "-" marks a value that was not JSON, for which the text attempt has the error worth
            // showing. If the value was JSON, the error from the JSON attempt is kept.
            if (error == QLatin1String("-"))
                error = records::applyJson(nested(key, ordered_json(raw)), asText);
            return QStringLiteral("--set: %1").arg(error);
        }
        record = copy;
        return {};
    };
    // A key that both records have goes to the conversion parameters.
    if (paramKeys.contains(key))
        return tryOn(params);
    if (settingKeys.contains(key))
        return tryOn(settings);
    return QStringLiteral("--set: unknown key \"%1\"; the keys are %2").arg(key, (paramKeys + settingKeys).join(QStringLiteral(", ")));
}

// A value name makes the option take a value; without one it is a plain switch.
QCommandLineOption option(const QStringList& names, const char* help, const char* value = nullptr)
{
    return value ? QCommandLineOption(names, QString::fromUtf8(help), QString::fromLatin1(value))
                 : QCommandLineOption(names, QString::fromUtf8(help));
}

}  // namespace

QStringList formatWords() { return wordsOf(kFormats); }
QStringList metadataWords() { return wordsOf(kMetadata); }

// The format words in the help come from the table. print-params is declared here but apply() does
// not act on it.
QList<QCommandLineOption> options()
{
    const QString formats = formatWords().join(QStringLiteral("|"));
    return {
        QCommandLineOption({QStringLiteral("f"), QStringLiteral("format")},
                           QStringLiteral("Target format: %1.").arg(formats), QStringLiteral("FORMAT")),
        option({QStringLiteral("q"), QStringLiteral("quality")}, "Quality setting (the format's range, e.g. 0-99 for JPEG XL).", "N"),
        option({QStringLiteral("e"), QStringLiteral("effort")}, "Encoder effort (1-9 for JPEG XL, 0-10 for AVIF, 0-6 for WebP).", "N"),
        option({QStringLiteral("lossless")}, "Encode losslessly."),
        option({QStringLiteral("o"), QStringLiteral("output")}, "Write the results into DIR instead of beside each source.", "DIR"),
        option({QStringLiteral("keep-structure")}, "With --output: rebuild the given folders' structure under DIR."),
        option({QStringLiteral("on-conflict")}, "When a result's name is taken: rename|replace|skip.", "MODE"),
        option({QStringLiteral("resize")}, "Downscale: 50% | 1920x1080 | long:1920 | short:1080 | size:300K | none.", "SPEC"),
        option({QStringLiteral("metadata")},
               "Metadata: encoder-wipe|encoder-preserve|exiftool-wipe|exiftool-preserve|exiftool-unsafe-wipe.",
               "MODE"),
        option({QStringLiteral("keep-dates")}, "Give each result its source's file dates."),
        option({QStringLiteral("delete-original")}, "Delete each converted source: trash|permanent.", "HOW"),
        option({QStringLiteral("verify")}, "With --delete-original: check each result against its source before the "
                                           "source goes (the default)."),
        option({QStringLiteral("no-verify")}, "With --delete-original: delete sources without checking their results."),
        option({QStringLiteral("set")}, "Set any other key of the record (or of the settings), e.g. jxl_modular=true or "
                        "downscaling.resample=Lanczos; may be repeated.", "KEY=VALUE"),
        option({QStringLiteral("print-params")}, "Print the parameters this command line amounts to, as JSON for --params, and exit."),
    };
}

// Reads one --resize value into a copy of the settings, so fields of the other modes keep their
// values and a refused value changes nothing.
QString parseResize(const QString& value, Downscaling& into)
{
    static const QRegularExpression percent(QStringLiteral("^(\\d+)%$"));
    static const QRegularExpression box(QStringLiteral("^(\\d+)[xX](\\d+)$"));
    static const QRegularExpression side(QStringLiteral("^(long|short):(\\d+)$"));
    static const QRegularExpression size(QStringLiteral("^size:(\\d+)([kKmM])?[bB]?$"));
    const QString accepted = QStringLiteral("50%, 1920x1080, long:1920, short:1080, size:300K or none");
    // Takes 64 bits because the fields are ints: for 5000000000 toInt() gives 0, while the message
    // can still name the number that was typed.
    auto inRange = [&](qint64 v, qint64 min, qint64 max) -> QString {
        if (v < min || v > max)
            return QStringLiteral("--resize: %1 is outside %2..%3 in \"%4\"").arg(v).arg(min).arg(max).arg(value);
        return {};
    };
    Downscaling d = into;
    d.enabled = true;
    QString error;
    if (value == QLatin1String("none")) {
        // Only the switch is turned off; the mode and sizes already in the record stay.
        d.enabled = false;
    } else if (auto m = percent.match(value); m.hasMatch()) {
        d.mode = DownscalingMode::Percent;
        d.percent = m.captured(1).toInt();
        error = inRange(m.captured(1).toLongLong(), 1, 99);
    } else if (m = box.match(value); m.hasMatch()) {
        d.mode = DownscalingMode::Resolution;
        d.width = m.captured(1).toInt();
        d.height = m.captured(2).toInt();
        error = inRange(m.captured(1).toLongLong(), 1, records::MAX_RES_PX);
        if (error.isEmpty())
            error = inRange(m.captured(2).toLongLong(), 1, records::MAX_RES_PX);
    } else if (m = side.match(value); m.hasMatch()) {
        const bool longSide = m.captured(1) == QLatin1String("long");
        d.mode = longSide ? DownscalingMode::LongestSide : DownscalingMode::ShortestSide;
        (longSide ? d.longest_side : d.shortest_side) = m.captured(2).toInt();
        error = inRange(m.captured(2).toLongLong(), 1, records::MAX_RES_PX);
    } else if (m = size.match(value); m.hasMatch()) {
        const bool mega = m.captured(2).compare(QLatin1String("m"), Qt::CaseInsensitive) == 0;
        // Sizes are counted in KiB, with or without a K: "size:300K" gives 300 and "size:2M" gives
        // 2 * 1024 = 2048.
        const qint64 kib = m.captured(1).toLongLong() * (mega ? 1024 : 1);
        d.mode = DownscalingMode::FileSize;
        // Capped one above the limit so that the number fits an int; a capped value is still
        // refused by the range check on the next line.
        d.file_size = int(std::min<qint64>(kib, records::MAX_FILE_SIZE + 1));
        error = inRange(kib, 1, records::MAX_FILE_SIZE);
    } else {
        return QStringLiteral("--resize: \"%1\" is not one of %2").arg(value, accepted);
    }
    if (error.isEmpty())
        into = d;
    return error;
}

// The order of the steps decides which flag wins: the format comes first because it may bring
// defaults, and --set comes last so that it overrides the flags before it.
QString apply(const QCommandLineParser& parser, ConversionParams& params, AppSettings& settings, bool paramsGiven)
{
    auto set = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    auto value = [&](const char* name) { return parser.value(QString::fromLatin1(name)); };
    QString e;
    if (set("format")) {
        if (!(e = choose(kFormats, QStringLiteral("--format"), value("format"), params.format)).isEmpty())
            return e;
        // Without given parameters, the chosen format brings its own quality and effort, and a
        // default it lacks leaves the field alone. Given parameters keep their numbers even when
        // --format changes the format. --quality and --effort are read afterwards and so win over
        // both.
        if (!paramsGiven) {
            const auto [quality, effort] = records::formatDefaults(params.format);
            params.quality = quality.value_or(params.quality);
            params.effort = effort.value_or(params.effort);
        }
    }
    if (set("quality") && !(e = wholeNumber(QStringLiteral("--quality"), value("quality"), &params.quality)).isEmpty())
        return e;
    if (set("effort") && !(e = wholeNumber(QStringLiteral("--effort"), value("effort"), &params.effort)).isEmpty())
        return e;
    // The switch can only turn this on; leaving it out keeps what the parameters say. The same
    // holds for --keep-structure and --keep-dates.
    if (set("lossless"))
        params.lossless = true;
    if (set("output")) {
        if (value("output").isEmpty())
            return QStringLiteral("--output: expected a folder");
        // Results are files of their own: there is no standard output to write them to.
        if (value("output") == QLatin1String("-"))
            return QStringLiteral("--output: \"-\" is not a folder; results cannot go to standard output "
                                  "(name a folder, or ./- for a folder called -)");
        params.custom_output_dir = true;
        params.custom_output_dir_path = absoluteNativePath(value("output"));
    }
    if (set("keep-structure"))
        params.keep_dir_struct = true;
    if (set("on-conflict")
        && !(e = choose(kConflicts, QStringLiteral("--on-conflict"), value("on-conflict"), params.if_file_exists)).isEmpty())
        return e;
    if (set("resize") && !(e = parseResize(value("resize"), params.downscaling)).isEmpty())
        return e;
    if (set("metadata")
        && !(e = choose(kMetadata, QStringLiteral("--metadata"), value("metadata"), params.misc.keep_metadata)).isEmpty())
        return e;
    if (set("keep-dates"))
        params.misc.attributes = true;
    if (set("delete-original")) {
        // The word is checked before deletion is switched on, so a mistyped mode does not enable
        // it.
        if (!(e = choose(kDeletes, QStringLiteral("--delete-original"), value("delete-original"),
                         params.delete_original_mode))
                 .isEmpty())
            return e;
        params.delete_original = true;
    }
    if (set("verify") && set("no-verify"))
        return QStringLiteral("--verify and --no-verify: choose one");
    // With neither flag the record's own value stands. With --no-verify alone, set("verify") is
    // false, which is the value wanted.
    if (set("verify") || set("no-verify"))
        params.verify = set("verify");
    // Assignments run in the order parser.values() lists them, each on the result of the last, so
    // a repeated key ends with its last value.
    for (const QString& assignment : parser.values(QStringLiteral("set")))
        if (!(e = setKey(assignment, params, settings)).isEmpty())
            return e;
    return {};
}

// Puts the dashes in front of an error about a record key when the user typed that flag: "quality:
// ..." becomes "--quality: ...". If the flag was not given, the value came from elsewhere and the
// key's own name stays.
QString inFlagTerms(const QString& error, const QCommandLineParser& parser)
{
    // The colon belongs to the test: without it an error about quality_target would also match
    // "quality".
    for (const char* key : {"quality", "effort"})
        if (error.startsWith(QLatin1String(key) + QLatin1Char(':')) && parser.isSet(QLatin1String(key)))
            return QStringLiteral("--") + error;
    return error;
}

}  // namespace cli_flags
