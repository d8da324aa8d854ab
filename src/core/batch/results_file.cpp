/*
 * Turns each outcome into one CSV row or one JSON line and hands it to the system at once, without
 * holding rows back. Opening a results file settles its format from the name, and every later
 * write follows that choice. A second writer keeps just the sources of failed items. Both return
 * an empty text for success and the system's error text otherwise, and both quietly accept writes
 * while no file is open.
 */
#include "core/batch/results_file.h"

#include "core/files/native_names.h"
#include "core/batch/report.h"
#include "model/utils.h"

namespace {
// Negative means unknown and gives an empty field; 0 is written as a number.
QString number(qint64 v) { return v >= 0 ? QString::number(v) : QString(); }
QString dimension(int v) { return v > 0 ? QString::number(v) : QString(); }

// All warnings share one field, as "id: message | id: message".
QString warningsText(const Outcome& o)
{
    QStringList parts;
    for (const auto& [id, message] : o.warnings)
        parts << id + QStringLiteral(": ") + message;
    return parts.join(QStringLiteral(" | "));
}

QString writeAll(QFile& file, const QByteArray& bytes)
{
    // A short write counts as a failure too, as on a full disk.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return {};
}
}  // namespace

// The names stand in the order in which csvRow() writes its values, 17 in all; a column added or
// moved here must change there too.
QByteArray ResultsFile::csvHeader()
{
    return "source,result,status,id,message,warnings,source_bytes,result_bytes,width,height,seconds,setting,score,encodes,verified,source_sha256,result_sha256\r\n";
}

QByteArray ResultsFile::csvRow(const Outcome& o)
{
    // The two paths as their own bytes (a name need not be UTF-8), the other fields as UTF-8.
    const QStringList fields{outcome::statusText(o.status),
                             o.id,
                             o.message,
                             warningsText(o),
                             number(o.sourceBytes),
                             number(o.resultBytes),
                             dimension(o.width),
                             dimension(o.height),
                             QString::number(o.seconds, 'f', 3),
                             o.setting,
                             o.score >= 0 ? QString::number(o.score, 'f', 2) : QString(),
                             o.encodes > 0 ? QString::number(o.encodes) : QString(),
                             o.verified,
                             o.sourceSha256,
                             o.resultSha256};
    // Quoting is done while the path is still text; nativePath() then turns the whole field,
    // quotes included, into bytes.
    QByteArray row = nativePath(report::csvField(o.source)) + ',' + nativePath(report::csvField(o.result));
    for (const QString& f : fields)
        row += ',' + report::csvField(f).toUtf8();
    return row + "\r\n";
}

// Each fixed key is present in every line, with null where a value is unknown or empty, and the
// keys keep the order given here. The two native path keys are added only when needed.
QByteArray ResultsFile::jsonLine(const Outcome& o)
{
    auto text = [](const QString& s) { return ordered_json(s.toStdString()); };
    auto orNull = [](qint64 v) { return v >= 0 ? ordered_json(v) : ordered_json(nullptr); };
    // Made an array from the start, so that an item without warnings gives [] and not null.
    ordered_json warnings = ordered_json::array();
    for (const auto& [id, message] : o.warnings)
        warnings.push_back({{"id", id.toStdString()}, {"message", message.toStdString()}});
    // Seconds are rounded to three decimals and the score to two, as in the CSV: 1.23456 becomes
    // 1.235.
    ordered_json j{{"source", text(displayPath(o.source))},
                         {"result", o.result.isEmpty() ? ordered_json(nullptr) : text(displayPath(o.result))},
                         {"status", text(outcome::statusText(o.status))},
                         {"id", o.id.isEmpty() ? ordered_json(nullptr) : text(o.id)},
                         {"message", o.message.isEmpty() ? ordered_json(nullptr) : text(o.message)},
                         {"warnings", warnings},
                         {"source_bytes", orNull(o.sourceBytes)},
                         {"result_bytes", orNull(o.resultBytes)},
                         {"width", o.width > 0 ? ordered_json(o.width) : ordered_json(nullptr)},
                         {"height", o.height > 0 ? ordered_json(o.height) : ordered_json(nullptr)},
                         {"seconds", std::round(o.seconds * 1000.0) / 1000.0},
                         {"setting", o.setting.isEmpty() ? ordered_json(nullptr) : text(o.setting)},
                         {"score", o.score >= 0 ? ordered_json(std::round(o.score * 100.0) / 100.0) : ordered_json(nullptr)},
                         {"encodes", o.encodes > 0 ? ordered_json(o.encodes) : ordered_json(nullptr)},
                         {"verified", o.verified.isEmpty() ? ordered_json(nullptr) : text(o.verified)},
                         {"source_sha256", o.sourceSha256.isEmpty() ? ordered_json(nullptr) : text(o.sourceSha256)},
                         {"result_sha256", o.resultSha256.isEmpty() ? ordered_json(nullptr) : text(o.resultSha256)}};
    // JSON holds text only: a path that is not valid UTF-8 is also given as its bytes,
    // percent-encoded, so that it can be found again.
    if (hasEscapedBytes(o.source))
        j["source_native"] = nativePath(o.source).toPercentEncoding("/").toStdString();
    // The slash is exempt from the encoding, so the folders stay readable; a byte FF in a name
    // becomes %FF.
    if (hasEscapedBytes(o.result))
        j["result_native"] = nativePath(o.result).toPercentEncoding("/").toStdString();
    // Indent -1 keeps the object on one line, and line breaks inside texts are escaped, so one
    // line is one item. The replace handler puts U+FFFD for invalid UTF-8 where dump() would
    // otherwise throw.
    const std::string line = j.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    return QByteArray(line.data(), qsizetype(line.size()));
}

QString ResultsFile::open(const QString& path)
{
    m_json = path.endsWith(QLatin1String(".jsonl"), Qt::CaseInsensitive);
    m_file.setFileName(path);
    // Unbuffered, so a finished row does not wait in QFile's own buffer, where a kill would lose
    // it.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return m_file.errorString();
    return m_json ? QString() : writeAll(m_file, csvHeader());
}

// With no file open this reports success, so a caller need not ask whether results were wanted.
QString ResultsFile::write(const Outcome& o)
{
    if (!m_file.isOpen())
        return {};
    return writeAll(m_file, m_json ? jsonLine(o) : csvRow(o));
}

QString FailedList::open(const QString& path, bool nulSeparated)
{
    // NUL suits names that contain a line break, which a list with one name per line would split
    // in two.
    m_nul = nulSeparated;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return m_file.errorString();
    return {};
}

QString FailedList::write(const Outcome& o)
{
    if (!m_file.isOpen() || o.status != OutcomeStatus::Failed)
        return {};
    // The terminator follows every entry, the last one included, so entries can be appended
    // without looking at what came before.
    return writeAll(m_file, nativePath(o.source) + (m_nul ? '\0' : '\n'));
}
