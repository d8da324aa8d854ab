/*
 * Checks converted files against what was recorded when they were made. readRows() reads a SQLite
 * ledger, a JSON-lines file or a CSV file into Outcome rows and passes each to a visitor;
 * Checker::check() judges one such row. It begins with the cheap tests of existence, size and
 * hash, then has compare() or decode() run the image tools, comparing with the source if that is
 * still there. Differences are returned as Problem verdicts, and conversion errors thrown by the
 * tool steps are caught in check() and become Problems too. Intermediate files get numbered names
 * in the Checker's own directory.
 */
#include "core/archive/archive_check.h"

#include "core/files/json_file.h"
#include "core/archive/ledger.h"
#include "core/engine/errors.h"
#include "core/engine/quality_target.h"
#include "core/engine/verification.h"
#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/tools/process.h"
#include "model/allowed_input.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

namespace archive_check {
namespace {

using verification::Kind;

Verdict problem(const ErrorRow& row)
{
    return {Verdict::How::Problem, row.id, row.message};
}

// A line's text; bytes that are not valid UTF-8 (the names of such files) are kept as they are.
QString lineOf(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return decodeNativeName(line);
}

// One CSV record: a quoted field may hold line breaks (a name with a newline), so lines are
// joined while a quote is open.
QByteArray csvRecord(QFile& f)
{
    // A doubled quote adds two to the count, so the count is odd only while a field is open. A
    // name broken over two lines has one quote on the first and is joined with the next. The end
    // of the file also ends the record, so a cut one comes back incomplete.
    QByteArray record = f.readLine();
    while (record.count('"') % 2 != 0 && !f.atEnd())
        record += f.readLine();
    return record;
}

QString extOf(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// One CSV record of the results file (RFC 4180: quoted fields, doubled quotes).
QStringList csvFields(const QString& line)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    // The test is <= so that a trailing comma still yields its last, empty field: "a," gives "a"
    // and "". An empty line gives one empty field.
    while (i <= n) {
        if (i < n && line[i] == QLatin1Char('"')) {
            QString field;
            for (++i; i < n; ++i) {
                // Inside quotes a doubled quote stands for one, so "a""b" is read as a"b; a single
                // quote closes the field.
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('"'))
                        field += line[++i];
                    else
                        break;
                } else {
                    field += line[i];
                }
            }
            out << field;
            // The next field starts after the next comma; anything between the closing quote and
            // that comma is passed over.
            i = line.indexOf(QLatin1Char(','), i);
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            out << line.mid(i, (comma < 0 ? n : comma) - i);
            i = comma;
        }
        // No further comma was found, so that was the last field.
        if (i < 0)
            break;
        ++i;
    }
    return out;
}

// The columns a row is read from, found once by name in the header (-1: not there).
constexpr std::array kColumns{"source", "result", "status", "id", "message", "source_bytes", "result_bytes", "width",
                              "height", "seconds", "setting", "score", "encodes", "verified", "source_sha256",
                              "result_sha256"};
using ColumnAt = std::array<qsizetype, kColumns.size()>;

ColumnAt columnsOf(const QStringList& names)
{
    // Holds positions in the order of kColumns, whatever order the header has, so files with
    // reordered, extra or absent columns can be read.
    ColumnAt at{};
    for (size_t c = 0; c < kColumns.size(); ++c)
        at[c] = names.indexOf(QLatin1String(kColumns[c]));
    return at;
}

Outcome rowFrom(const QStringList& values, const ColumnAt& at)
{
    // Gives the value of a named column, or an empty string if the header lacks it or the row is
    // too short. The name must be one of kColumns: an unknown one would index past the end of
    // `at`.
    auto f = [&](const char* name) {
        const auto c = size_t(std::find_if(kColumns.begin(), kColumns.end(), [&](const char* k) { return std::strcmp(k, name) == 0; })
                              - kColumns.begin());
        return at[c] >= 0 && at[c] < values.size() ? values[at[c]] : QString();
    };
    Outcome o;
    o.source = f("source");
    o.result = f("result");
    const QString status = f("status");
    // Any status text other than these three is read as Skipped.
    o.status = status == QLatin1String("converted") ? OutcomeStatus::Converted
               : status == QLatin1String("failed")  ? OutcomeStatus::Failed
               : status == QLatin1String("canceled") ? OutcomeStatus::Canceled
                                                     : OutcomeStatus::Skipped;
    o.id = f("id");
    o.message = f("message");
    if (o.status == OutcomeStatus::Skipped && o.result.isEmpty() && !o.message.isEmpty())
        o.status = OutcomeStatus::Kept;  // a skip with a reason and no result: the savings gate
    const QString sourceBytes = f("source_bytes");
    const QString resultBytes = f("result_bytes");
    // -1 means "not recorded" and makes check() leave out the size test; a 0 would be compared as
    // a real size.
    o.sourceBytes = sourceBytes.isEmpty() ? -1 : sourceBytes.toLongLong();
    o.resultBytes = resultBytes.isEmpty() ? -1 : resultBytes.toLongLong();
    o.seconds = f("seconds").toDouble();
    o.setting = f("setting");
    o.encodes = f("encodes").toInt();
    o.width = f("width").toInt();
    o.height = f("height").toInt();
    bool ok = false;
    const double score = f("score").toDouble(&ok);
    o.score = ok ? score : -1.0;
    o.verified = f("verified");
    o.sourceSha256 = f("source_sha256");
    o.resultSha256 = f("result_sha256");
    return o;
}

}  // namespace

// Whether a result says of itself that it holds its pixels exactly: a PNG, a lossless WebP
// (its image chunk is "VP8L"), a JPEG XL that jxlinfo calls lossless.
bool Checker::storesLossless(const QString& result)
{
    const QString ext = extOf(result);
    if (ext == QLatin1String("png"))
        return true;
    if (ext == QLatin1String("webp")) {
        QFile f(result);
        // The chunk name follows the twelve bytes of the RIFF header. A file that cannot be
        // opened, is too short or begins with another chunk gives false.
        return f.open(QIODevice::ReadOnly) && f.read(16).mid(12, 4) == "VP8L";
    }
    if (ext == QLatin1String("jxl"))
        return m_runner.runProcessOutput({m_runner.registry().JXLINFO_PATH, result}).contains(" lossless,");
    // False does not condemn the result: check() then settles for decoding it instead of comparing
    // pixels.
    return false;
}

QString Checker::temp(const QString& ext)
{
    // The running number keeps names apart within one Checker, also when a single comparison needs
    // two files of the same extension.
    return m_dir.filePath(QStringLiteral("%1.%2").arg(m_count++).arg(ext));
}

// A decoded picture (PAM) of `path`. A source is turned upright and made light as the
// conversion's proxy would be (through PNG); ImageMagick's warnings fail the decode.
QString Checker::decode(const QString& path, bool source)
{
    const ToolRegistry& reg = m_runner.registry();
    const QString ext = extOf(path);
    QString from = path;
    QString tool = m_runner.getDecoder(ext);
    // The error tells which side could not be read: V6 for the source, V3 for the result.
    const ErrorEntry& failed = source ? errid::V6 : errid::V3;
    // Throws away warnings left by earlier tools, so that those taken at the end belong to this
    // decode alone.
    takeToolWarnings();
    // The detour through PNG is taken for files avifdec reads, and for sources ImageMagick reads;
    // ImageMagick then writes the PAM from that PNG.
    if (tool == reg.AVIFDEC_PATH || (source && tool == reg.IMAGE_MAGICK_PATH)) {
        const QString png = temp(QStringLiteral("png"));
        QStringList args = m_runner.getDecoderArgs(tool, 2);
        // ImageMagick gets into this branch only for a source, so a result is never turned here;
        // one stored the wrong way round still shows up as a difference.
        if (tool == reg.IMAGE_MAGICK_PATH && JPEG_ALIASES.contains(ext))
            args << QStringLiteral("-auto-orient");
        m_runner.convert(tool, path, png, args);
        // Checked here so that a missing PNG is blamed on the tool that should have written it,
        // not on the next one.
        if (!QFileInfo(png).isFile())
            throw FileException(failed, QStringLiteral("%1 wrote nothing").arg(QFileInfo(tool).fileName()));
        from = png;
        tool = reg.IMAGE_MAGICK_PATH;
    }
    const QString pam = temp(QStringLiteral("pam"));
    m_runner.convert(tool, from, pam,
                     tool == reg.IMAGE_MAGICK_PATH ? QStringList{QStringLiteral("-depth 16")} : m_runner.getDecoderArgs(tool, 2));
    if (const QStringList said = takeToolWarnings(); !said.isEmpty())
        throw FileException(failed, said.first());
    if (!verification::pictureHeader(pam))
        throw FileException(failed, QStringLiteral("%1 wrote no picture").arg(QFileInfo(tool).fileName()));
    return pam;
}

// Repeats the kind of check named by `kind`, from identical bytes through identical pixels and the
// score down to a plain decode. Returns a Problem for a difference, while a tool step that fails
// throws and is left to check().
Verdict Checker::compare(const Outcome& row, const QString& kind)
{
    const Kind k = verification::parse(kind);
    if (k == Kind::JpegBytes) {
        // Nothing is decoded to pixels here: djxl rebuilds the JPEG, and the whole file must equal
        // the source.
        const QString rebuilt = temp(QStringLiteral("jpg"));
        m_runner.convert(m_runner.registry().DJXL_PATH, row.result, rebuilt);
        if (const QString differ = verification::compareBytes(row.source, rebuilt); !differ.isEmpty())
            return problem(errorRow(errid::V2, differ));
        return {Verdict::How::Compared, {}, QStringLiteral("rebuilds its source byte for byte")};
    }
    // The other kinds all need a readable result, so it is decoded before any work goes into the
    // source.
    const QString got = decode(row.result, false);
    if (k == Kind::Pixels) {
        if (const QString differ = verification::comparePictures(decode(row.source, true), got); !differ.isEmpty())
            return problem(errorRow(errid::V1, differ));
        return {Verdict::How::Compared, {}, QStringLiteral("has its source's pixels")};
    }
    const auto picture = verification::pictureHeader(got);
    // A width or height of 0 was not recorded and switches this test off. A result recorded as 800
    // by 600 that decodes to 800 by 599 is a problem.
    if (picture && row.width > 0 && row.height > 0 && (picture->width != row.width || picture->height != row.height))
        return problem(errorRow(errid::V4, QString::number(picture->width), QString::number(picture->height),
                                QString::number(row.width), QString::number(row.height)));
    // A row marked as scored but without a recorded score falls through to the last verdict, which
    // claims only that it decodes at its size.
    if (k == Kind::Score && row.score >= 0) {
        const ToolRegistry& reg = m_runner.registry();
        // The scorer is given two PNGs, so both files are decoded again for it and the PAM made
        // above is not used.
        const QString reference = temp(QStringLiteral("png"));
        const QString decoded = temp(QStringLiteral("png"));
        m_runner.convert(m_runner.getDecoder(extOf(row.source)), row.source, reference);
        m_runner.convert(m_runner.getDecoder(extOf(row.result)), row.result, decoded);
        const auto score = quality_target::parseScore(m_runner.runProcessOutput({reg.SSIMULACRA2_PATH, reference, decoded}));
        if (!score)
            return problem(errorRow(errid::V3, QStringLiteral("the scorer could not compare it with its source")));
        if (!verification::scoreHolds(*score, row.score, 0))
            return problem(errorRow(errid::V5, QString::number(*score, 'f', 2), QString::number(row.score, 'f', 2)));
        return {Verdict::How::Compared, {}, QStringLiteral("scores %1").arg(*score, 0, 'f', 2)};
    }
    return {Verdict::How::Compared, {}, QStringLiteral("decodes at its size")};
}

// A path the tools can be given: itself, or a link of a plain name to it.
QString Checker::plainPath(const QString& path)
{
    if (toolSafePath(path))
        return path;
    // The link's name is built from the file's own extension, because decode() and compare()
    // choose the tool by it. If no link can be made, the tools get the original path.
    const QString link = temp(plainName(extOf(path)));
    std::error_code ec;
    std::filesystem::create_symlink(fsPath(path), fsPath(link), ec);
    return ec ? path : link;
}

// Judges one recorded row. `lossless` says that the settings behind it promised exact pixels, and
// it counts only when the row does not name its own check.
Verdict Checker::check(const Outcome& recorded, bool lossless)
{
    // The files are checked by their own paths; the tools read them through plain names.
    Outcome row = recorded;
    // Only files that exist are given a link; a missing one keeps its own path, so the tests below
    // find it missing.
    const auto found = [](const QString& p) {
        std::error_code ec;
        return std::filesystem::is_regular_file(fsPath(p), ec);
    };
    if (found(row.result))
        row.result = plainPath(row.result);
    if (found(row.source))
        row.source = plainPath(row.source);
    std::error_code ec;
    // The message uses the recorded path, since `row` may by now hold a link in the temporary
    // directory.
    if (!std::filesystem::is_regular_file(fsPath(row.result), ec))
        return problem(errorRow(errid::V7, displayPath(recorded.result)));
    // A size that is not the recorded one tells without reading the file (which may be large).
    if (const auto size = std::filesystem::file_size(fsPath(row.result), ec); !ec && row.resultBytes >= 0
        && qint64(size) != row.resultBytes)
        return problem(errorRow(errid::V10, QString::number(qint64(size)), QString::number(row.resultBytes)));
    if (!row.resultSha256.isEmpty()) {
        // The whole hashes are compared; the message shows only the first 16 characters of each.
        if (const QString now = sha256Of(row.result); now != row.resultSha256)
            return problem(errorRow(errid::V8, now.left(16), row.resultSha256.left(16)));
    }
    // How the row was checked when it was made, else the strongest check its files allow.
    QString kind = row.verified;
    // True for a JPEG XL from a JPEG source that can give the JPEG back. It is worked out even if
    // the kind is recorded, because the branch for a deleted source needs it as well.
    const bool transcoded = extOf(row.result) == QLatin1String("jxl") && JPEG_ALIASES.contains(extOf(row.source))
                            && m_runner.getExtensionJxl(row.result) == QLatin1String("jpg");
    // The order matters: a JPEG XL that rebuilds its JPEG is held to identical bytes, even if it
    // would also pass as lossless.
    if (kind.isEmpty())
        kind = transcoded                           ? QStringLiteral("jpeg")
               : lossless || storesLossless(row.result) ? QStringLiteral("pixels")
                                                        : QStringLiteral("decodes");
    try {
        if (std::filesystem::is_regular_file(fsPath(row.source), ec)) {
            const auto size = std::filesystem::file_size(fsPath(row.source), ec);
            const bool otherSize = !ec && row.sourceBytes >= 0 && qint64(size) != row.sourceBytes;
            // A different size already proves a changed source and saves hashing it. Without a
            // recorded hash neither test applies, and the source is compared as it stands.
            if (!row.sourceSha256.isEmpty() && (otherSize || sha256Of(row.source) != row.sourceSha256))
                return problem(errorRow(errid::V9));
            return compare(row, kind);
        }
        // The source is gone: what the fingerprints still prove.
        if (transcoded && !row.sourceSha256.isEmpty()) {
            const QString rebuilt = temp(QStringLiteral("jpg"));
            m_runner.convert(m_runner.registry().DJXL_PATH, row.result, rebuilt);
            // The recorded hash stands in for the deleted source: if the rebuilt JPEG has the same
            // one, the source can still be recovered.
            if (sha256Of(rebuilt) != row.sourceSha256)
                return problem(errorRow(errid::V2, QStringLiteral("its SHA-256 is not the one recorded for the source")));
            return {Verdict::How::Proven, {}, QStringLiteral("rebuilds its deleted source bit for bit")};
        }
        // Called only for what it throws; the picture itself is not needed.
        decode(row.result, false);
        // A recorded hash has already matched above, so the file is also known to be unchanged;
        // otherwise decoding is all that was shown.
        if (!row.resultSha256.isEmpty())
            return {Verdict::How::AsMade, {}, QStringLiteral("is as it was made and decodes")};
        return {Verdict::How::Decoded, {}, QStringLiteral("decodes")};
    } catch (const ConversionError& e) {
        // Errors that already carry a V id keep it. Any other tool error is filed under V3 with
        // its own message.
        if (e.id().startsWith(QLatin1Char('V')))
            return problem({e.id(), e.msg()});
        return problem(errorRow(errid::V3, e.msg()));
    }
}

// Calls `visit` once for each usable row and returns an error text, or an empty string on success.
// The visitor's second argument can be true only for a ledger, the one form here that stores its
// settings.
QString readRows(const QString& path, const std::function<void(const Outcome&, bool)>& visit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(path, f.errorString());
    // A ledger is known by its content, whatever its name. The length is given because the
    // sixteenth byte is a zero, and peek() leaves the position at the start for the readers below.
    if (f.peek(16) == QByteArray("SQLite format 3\0", 16)) {
        f.close();
        Ledger ledger;
        if (const QString e = ledger.openReadOnly(path); !e.isEmpty())
            return e;
        const ordered_json params = ledger.settings();
        const std::string format = stringOr(params, "format", std::string());
        // Two formats are lossless by themselves, two only with their option: WebP with "lossless"
        // set gives true, without it false.
        const bool lossless = params.is_object()
                              && (format == "PNG" || format == "Smallest Lossless"
                                  || ((format == "JPEG XL" || format == "WebP") && boolOr(params, "lossless", false)));
        ledger.forEach([&](const Outcome& o) { visit(o, lossless); });
        return {};
    }
    if (path.endsWith(QLatin1String(".jsonl"), Qt::CaseInsensitive)) {
        while (!f.atEnd()) {
            const ordered_json j = parseBoundedJson(f.readLine().toStdString());
            if (!j.is_object())
                continue;  // a line cut short by a kill
            // The keys take the place of a CSV header, so rowFrom() serves both forms. Numbers are
            // turned back into text (1024 becomes "1024") and null becomes empty, which reads as
            // not recorded. Columns are looked up anew for each line, since each brings its own
            // keys.
            QStringList names, values;
            for (const auto& [key, value] : j.items()) {
                names << QString::fromStdString(key);
                values << (value.is_string() ? QString::fromStdString(value.get<std::string>())
                           : value.is_null() ? QString()
                                             : QString::fromStdString(value.dump()));
            }
            Outcome row = rowFrom(values, columnsOf(names));
            // A path that is not valid UTF-8, by its bytes.
            for (const auto& [key, into] : {std::pair{"source_native", &row.source}, std::pair{"result_native", &row.result}})
                if (const auto it = j.find(key); it != j.end() && it->is_string())
                    *into = decodeNativeName(QByteArray::fromPercentEncoding(QByteArray::fromStdString(it->get<std::string>())));
            // These rows carry no settings, so false is passed and check() looks at the result
            // itself.
            visit(row, false);
        }
        return {};
    }
    // Only the source and result columns are required; rowFrom() reads any other missing one as
    // empty.
    const QStringList header = csvFields(lineOf(csvRecord(f)));
    if (!header.contains(QStringLiteral("source")) || !header.contains(QStringLiteral("result")))
        return QStringLiteral("%1: not a ledger or a results file of this program").arg(path);
    const ColumnAt at = columnsOf(header);
    while (!f.atEnd()) {
        const QStringList values = csvFields(lineOf(csvRecord(f)));
        // With 16 columns in the header, a row of 9 values is skipped and reading goes on with the
        // next.
        if (values.size() < header.size())
            continue;  // a row cut short by a kill
        visit(rowFrom(values, at), false);
    }
    return {};
}

}  // namespace archive_check
