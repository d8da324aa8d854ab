/*
 * Turns conversion settings and error rows into the bytes of one CSV text. outputSection and
 * modifySections cut the serialized parameters into titled lists of pairs, and merge joins such
 * sections into one object. build then writes them in order, rendering values with renderValue and
 * passing each field through csvField.
 */
#include "core/batch/report.h"

#include "model/constants.h"

namespace report {

ReportData outputSection(const ConversionParams& params)
{
    ordered_json all = records::toJson(params);
    all.erase("custom_output_dir_path");
    // This group and the next come out through modifySections, so keeping them here would report
    // them twice.
    all.erase("downscaling");
    all.erase("misc");
    // The report keeps its own rows; these are told by the results file and the ledger.
    all.erase("quality_target");
    all.erase("min_savings");
    all.erase("verify");
    all.erase("smallest_score_jpeg");
    ReportData data = ordered_json::object();
    data["Output"] = dictToList(all);
    return data;
}

ReportData modifySections(const ConversionParams& params)
{
    const ordered_json all = records::toJson(params);
    ReportData data = ordered_json::object();
    // Indexing a const json object cannot insert a missing key, so toJson must supply both groups.
    data["Downscaling"] = dictToList(all["downscaling"]);
    data["Misc."] = dictToList(all["misc"]);
    return data;
}

ReportData merge(const QList<ReportData>& records)
{
    ReportData data = ordered_json::object();
    // A replaced section keeps its first position: merging A, B and then a new A gives the new A,
    // then B.
    for (const ReportData& r : records)
        for (const auto& [title, pairs] : r.items())
            data[title] = pairs;
    return data;
}

QString extensionField(const QString& source)
{
    // The folder part goes first, so a dot in a folder name is not taken for the extension's.
    const QString name = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "a.tar.gz" gives ".gz"; ".hidden" and "name." give nothing.
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot);
}

namespace {
bool isPairList(const ordered_json& v)
{
    if (!v.is_array())
        return false;
    for (const auto& e : v)
        if (!e.is_array() || e.size() != 2 || !e[0].is_string())
            return false;
    return true;
}
}  // namespace

QString renderValue(const ordered_json& value, bool nested)
{
    if (value.is_string()) {
        const QString s = QString::fromStdString(value.get<std::string>());
        return nested ? QLatin1Char('\'') + s + QLatin1Char('\'') : s;
    }
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.is_number_integer())
        return QString::number(value.get<long long>());
    // Six significant digits at most, so 0.12345678 becomes 0.123457.
    if (value.is_number_float())
        return QString::number(value.get<double>());
    // [["a", null], ["b", true]] becomes [('a', None), ('b', True)]; an empty array also counts as
    // a pair list and gives [].
    if (isPairList(value)) {
        QStringList parts;
        // Both arguments go into one arg call, so a "%2" inside a key is not itself replaced.
        for (const auto& pair : value)
            parts << QStringLiteral("('%1', %2)").arg(QString::fromStdString(pair[0].get<std::string>()),
                                                      renderValue(pair[1], true));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.is_null())
        return nested ? QStringLiteral("None") : QString();
    return QString::fromStdString(value.dump());
}

QString csvField(const QString& field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r'))
        && !field.contains(QLatin1Char('\n')))
        return field;
    QString q = field;
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QByteArray build(const ReportData& data, const QList<Row>& rows, const QString& osName)
{
    QString out;
    auto row = [&out](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << csvField(f);
        out += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    row({QStringLiteral("Version"), QString::fromLatin1(VERSION)});
    row({QStringLiteral("OS"), osName});
    if (!data.empty())
        row({});
    for (const auto& [title, pairs] : data.items()) {
        row({QString::fromStdString(title)});
        // Each pair needs a string first, since get throws on another type.
        for (const auto& pair : pairs)
            row({QString::fromStdString(pair[0].get<std::string>()), renderValue(pair[1])});
        row({});
    }
    row({QStringLiteral("Exceptions")});
    row({QStringLiteral("ID"), QStringLiteral("Exception"), QStringLiteral("Extension")});
    for (const Row& r : rows)
        row({r.id, r.message, extensionField(r.source)});
    return out.toUtf8();
}

}  // namespace report
