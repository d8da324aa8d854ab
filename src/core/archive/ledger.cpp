/*
 * Keeps a SQLite record of what became of each source file, so a later run can leave out what is
 * already done. openWith() locks, checks and sets up the database and prepares the statements that
 * the lookups and record() share. A source is keyed by folder id, name bytes and settings id,
 * while a second table lists the results made, so that they are not taken as inputs.
 * filterByLedger() asks lookup() about each item, and record() stores an outcome. Folder and
 * settings ids are cached in memory.
 */
#include "core/archive/ledger.h"

#include "core/files/json_file.h"
#include "core/files/native_names.h"

#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/files/placement.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {
// Qt keeps database connections by name for the whole process, so each Ledger takes its own number
// and two open ledgers do not share one.
std::atomic<int> g_connections{0};

// These numbers are written to the status column, so they must keep their meaning for ledgers that
// already exist.
enum Status : int { kConverted = 0, kSkipped = 1, kFailed = 2 };

// Cuts at the last slash: "/a/b.jpg" gives "/a" and "b.jpg", and "/b.jpg" gives "/" and "b.jpg",
// because left(0) would lose the root. A path with no slash has an empty folder.
std::pair<QString, QString> splitPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), path};
    return {slash == 0 ? QStringLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

QString joinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Packs the warnings into one text column, with 0x1F between id and message and 0x1E between
// warnings. Nothing escapes these characters, so the texts must not contain them.
QString warningsText(const Outcome& o)
{
    QStringList parts;
    for (const auto& [id, message] : o.warnings)
        parts << id + QLatin1Char('\x1f') + message;
    return parts.join(QLatin1Char('\x1e'));
}

// Undoes warningsText(). Splitting an empty text would yield one empty part, and so a warning with
// no id, hence the early return. A part without 0x1F becomes an id alone, as left(-1) returns the
// whole part.
QList<ErrorRow> warningsFrom(const QString& text)
{
    QList<ErrorRow> out;
    if (text.isEmpty())
        return out;
    for (const QString& part : text.split(QLatin1Char('\x1e'))) {
        const qsizetype sep = part.indexOf(QLatin1Char('\x1f'));
        out.append({part.left(sep), sep < 0 ? QString() : part.mid(sep + 1)});
    }
    return out;
}
}  // namespace

// Prepared once in openWith() and reused for every item, so SQLite need not parse the SQL each
// time.
struct Ledger::Statements {
    QSqlQuery findFolder, addFolder, isResult, find, store, storeResult, findSettings, addSettings;
};

Ledger::Ledger() : m_connection(QStringLiteral("kestrova-ledger-%1").arg(g_connections++)) {}

Ledger::~Ledger()
{
    // The queries go first, then the handle in its own scope, then the connection: Qt warns if a
    // connection is removed while something still refers to it, and its queries stop working.
    m_q.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

QString Ledger::exec(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(sql))
        return q.lastError().text();
    return {};
}

QString Ledger::open(const QString& path, bool breakLock, bool watch) { return openWith(path, false, breakLock, watch); }
QString Ledger::openReadOnly(const QString& path) { return openWith(path, true, false); }

QString Ledger::openWith(const QString& path, bool readOnly, bool breakLock, bool watch)
{
    m_path = QFileInfo(path).absoluteFilePath();
    if (readOnly && !QFileInfo(m_path).isFile())
        return QStringLiteral("%1: no such ledger").arg(path);
    // A writer takes the lock before SQLite opens the file, so a refusal leaves the database
    // untouched. A reader takes none.
    if (!readOnly)
        if (const QString e = lock(path, breakLock, watch); !e.isEmpty())
            return e;
    if (const QString e = check(path); !e.isEmpty())
        return e;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return QStringLiteral("Qt's SQLite driver is not installed (Debian: libqt6sql6-sqlite)");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    if (readOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return QStringLiteral("%1: %2").arg(path, db.lastError().text());
    // SQLite leaves a new file empty until the first write, so size zero here means a new ledger,
    // with no meta table to check yet. A read-only open runs the checks in either case, and an
    // empty file then fails at the format query.
    const bool existed = QFileInfo(m_path).size() > 0;
    const QStringList first =
        readOnly ? QStringList{QStringLiteral("PRAGMA query_only=ON")}
                 // One writer, and no reader while it writes: the log's index lives in the
                 // process's memory, not in a shared file, which also keeps the ledger usable
                 // where shared memory over a mount is not.
                 : QStringList{QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")};
    // The locking mode has to be set before the first access to a write-ahead log: SQLite does
    // without the shared index file only if the mode is exclusive by then.
    for (const QString& sql : first)
        if (const QString e = exec(sql); !e.isEmpty())
            return failure(QStringLiteral("%1: %2").arg(path, e));
    if (existed || readOnly) {
        // A file cut short or damaged inside is refused before anything is read from it, and
        // another program's database before anything is written to it.
        QSqlQuery quick(db);
        if (!quick.exec(QStringLiteral("PRAGMA quick_check(1)")) || !quick.next())
            return QStringLiteral("%1: damaged, refused (%2)").arg(path, quick.lastError().text());
        if (const QString verdict = quick.value(0).toString(); verdict != QLatin1String("ok"))
            return QStringLiteral("%1: damaged, refused (%2)").arg(path, verdict);
        // A sound file may still belong to another program. Without a meta table the query itself
        // fails, which is refused the same way as a wrong value.
        QSqlQuery format(db);
        if (!format.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'format'")) || !format.next()
            || format.value(0).toString() != QLatin1String("kestrova-ledger 1"))
            return QStringLiteral("%1: not a ledger of this program (another SQLite database); refused").arg(path);
    }
    const QStringList setup =
        readOnly ? QStringList{}
                 : QStringList{
                       // Every item is its own transaction; with the write-ahead log a commit
                       // is an append, and what was committed survives the program's death.
                       QStringLiteral("PRAGMA journal_mode=WAL"),
                       QStringLiteral("PRAGMA synchronous=NORMAL"),
                       QStringLiteral("CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)"),
                       QStringLiteral("CREATE TABLE IF NOT EXISTS folders(id INTEGER PRIMARY KEY, path BLOB UNIQUE NOT NULL)"),
                       // Settings hashes, by a small number each row carries instead.
                       QStringLiteral("CREATE TABLE IF NOT EXISTS settings(id INTEGER PRIMARY KEY, hash INTEGER UNIQUE NOT NULL)"),
                       // Paths are stored as their bytes (a folder and a name), so names that
                       // are not valid UTF-8 keep them.
                       QStringLiteral("CREATE TABLE IF NOT EXISTS outcomes("
                                      "folder INTEGER NOT NULL, name BLOB NOT NULL, settings INTEGER NOT NULL,"
                                      "size INTEGER NOT NULL, mtime INTEGER NOT NULL, status INTEGER NOT NULL,"
                                      "result_folder INTEGER, result_name BLOB, id TEXT, message TEXT, warnings TEXT,"
                                      "result_bytes INTEGER, width INTEGER, height INTEGER, ms INTEGER,"
                                      "PRIMARY KEY(folder, name, settings)) WITHOUT ROWID"),
                       QStringLiteral("CREATE TABLE IF NOT EXISTS results(folder INTEGER NOT NULL, name BLOB NOT NULL,"
                                      "PRIMARY KEY(folder, name)) WITHOUT ROWID"),
                       QStringLiteral("INSERT OR IGNORE INTO meta(key, value) VALUES('format', 'kestrova-ledger 1')"),
                   };
    // The tables and the format row are only made when absent, so the same list sets up a new
    // ledger and reopens an old one.
    for (const QString& sql : setup)
        if (const QString e = exec(sql); !e.isEmpty())
            return failure(QStringLiteral("%1: %2").arg(path, e));
    // How each result was checked and the fingerprints of source and result: columns a ledger
    // of an earlier version gains when it is next written (its rows have none).
    {
        QSqlQuery columns(db);
        QStringList have;
        if (columns.exec(QStringLiteral("PRAGMA table_info(outcomes)")))
            while (columns.next())
                have << columns.value(1).toString();
        // A reader cannot add columns, so one missing column is enough to turn m_checks off, and
        // forEachRow() then leaves out all three. A writer adds what is missing and keeps m_checks
        // true.
        m_checks = true;
        for (const char* column : {"verified", "source_sha256", "result_sha256"}) {
            if (have.contains(QLatin1String(column)))
                continue;
            if (readOnly) {
                m_checks = false;
                continue;
            }
            if (const QString e = exec(QStringLiteral("ALTER TABLE outcomes ADD COLUMN %1 TEXT").arg(QLatin1String(column)));
                !e.isEmpty())
                return failure(QStringLiteral("%1: %2").arg(path, e));
        }
    }
    // Prepared only now because SQLite checks table and column names while preparing, and `store`
    // names the three columns that may just have been added.
    m_q = std::make_unique<Statements>(Statements{QSqlQuery(db), QSqlQuery(db), QSqlQuery(db), QSqlQuery(db),
                                                  QSqlQuery(db), QSqlQuery(db), QSqlQuery(db), QSqlQuery(db)});
    bool ok = m_q->findFolder.prepare(QStringLiteral("SELECT id FROM folders WHERE path = ?"))
              && m_q->findSettings.prepare(QStringLiteral("SELECT id FROM settings WHERE hash = ?"))
              && m_q->isResult.prepare(QStringLiteral("SELECT 1 FROM results WHERE folder = ? AND name = ?"))
              && m_q->find.prepare(QStringLiteral(
                  "SELECT size, mtime, status, result_folder, result_name, result_bytes FROM outcomes"
                  " WHERE folder = ? AND name = ? AND settings = ?"));
    if (!readOnly)
        ok = ok && m_q->addFolder.prepare(QStringLiteral("INSERT INTO folders(path) VALUES(?)"))
             && m_q->addSettings.prepare(QStringLiteral("INSERT INTO settings(hash) VALUES(?)"))
             && m_q->store.prepare(QStringLiteral(
                 "INSERT OR REPLACE INTO outcomes(folder, name, settings, size, mtime, status, result_folder, result_name,"
                 " id, message, warnings, result_bytes, width, height, ms, verified, source_sha256, result_sha256)"
                 " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"))
             && m_q->storeResult.prepare(QStringLiteral("INSERT OR IGNORE INTO results(folder, name) VALUES(?, ?)"));
    if (!ok)
        return QStringLiteral("%1: %2").arg(path, db.lastError().text());
    return {};
}

namespace {
// The id of a row holding `value` (a folder, a settings hash): found, or added when `create`;
// -1 when there is none.
qint64 findOrAdd(QSqlQuery& find, QSqlQuery& add, const QVariant& value, bool create)
{
    qint64 id = -1;
    find.bindValue(0, value);
    if (find.exec() && find.next())
        id = find.value(0).toLongLong();
    find.finish();
    // The new row's id is the INTEGER PRIMARY KEY SQLite gave it. If the insert fails, the id
    // stays -1, which callers take as no row.
    if (id < 0 && create) {
        add.bindValue(0, value);
        if (add.exec())
            id = add.lastInsertId().toLongLong();
        add.finish();
    }
    return id;
}
}  // namespace

// Only ids that were found are remembered. A folder missing now may be added by a later record(),
// and a remembered -1 would hide it.
qint64 Ledger::folderId(const QString& folder, bool create)
{
    if (const auto it = m_folders.constFind(folder); it != m_folders.cend())
        return *it;
    const qint64 id = findOrAdd(m_q->findFolder, m_q->addFolder, nativePath(folder), create);
    if (id >= 0)
        m_folders.insert(folder, id);
    return id;
}

// Works as folderId() does, turning the 64-bit hash into the small id the rows carry. The hash
// itself may be negative; only the id uses -1 for none.
qint64 Ledger::settingsId(qint64 hash, bool create)
{
    if (const auto it = m_settingsIds.constFind(hash); it != m_settingsIds.cend())
        return *it;
    const qint64 id = findOrAdd(m_q->findSettings, m_q->addSettings, hash, create);
    if (id >= 0)
        m_settingsIds.insert(hash, id);
    return id;
}

bool Ledger::isListedResult(qint64 folder, const QByteArray& name)
{
    QSqlQuery& r = m_q->isResult;
    r.bindValue(0, folder);
    r.bindValue(1, name);
    const bool result = r.exec() && r.next();
    r.finish();
    return result;
}

// Asks by path alone, whatever the settings. A folder without an id cannot hold a listed result,
// so the results table is not read for it.
bool Ledger::listsAsResult(const QString& path)
{
    if (!m_q)
        return false;
    const auto [folder, name] = splitPath(path);
    const qint64 id = folderId(folder, false);
    return id >= 0 && isListedResult(id, nativePath(name));
}

// Looser than lookup(): size, time and the state of the result are not compared, so a source that
// changed since still counts. Converted and skipped rows count as done, failed ones do not.
bool Ledger::doneBefore(const QString& source, qint64 settingsKey)
{
    if (!m_q)
        return false;
    const auto [folder, name] = splitPath(source);
    const qint64 id = folderId(folder, false);
    const qint64 settings = settingsId(settingsKey, false);
    if (id < 0 || settings < 0)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT status FROM outcomes WHERE folder = ? AND name = ? AND settings = ?"));
    q.bindValue(0, id);
    q.bindValue(1, nativePath(name));
    q.bindValue(2, settings);
    return q.exec() && q.next() && q.value(0).toInt() != kFailed;
}

QString Ledger::folderPath(qint64 id)
{
    if (const auto it = m_folderPaths.constFind(id); it != m_folderPaths.cend())
        return *it;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT path FROM folders WHERE id = ?"));
    q.bindValue(0, id);
    QString path;
    if (q.exec() && q.next())
        path = decodeNativeName(q.value(0).toByteArray());
    m_folderPaths.insert(id, path);
    return path;
}

Ledger::Seen Ledger::lookup(const QString& source, qint64 size, qint64 modifiedMs, qint64 settingsKey, Gone* gone)
{
    if (!m_q)
        return Seen::Never;
    const auto [folder, name] = splitPath(source);
    const qint64 id = folderId(folder, false);
    if (id < 0)
        return Seen::Never;
    const QByteArray bytes = nativePath(name);
    // Tested before the settings, so a listed result is recognized under any settings, also ones
    // the ledger has no row for.
    if (isListedResult(id, bytes))
        return Seen::Result;
    const qint64 settings = settingsId(settingsKey, false);
    if (settings < 0)
        return Seen::Never;
    QSqlQuery& f = m_q->find;
    f.bindValue(0, id);
    f.bindValue(1, bytes);
    f.bindValue(2, settings);
    if (!f.exec()) {
        m_error = QStringLiteral("%1: reading failed (%2)").arg(m_path, f.lastError().text());
        return Seen::Error;
    }
    Seen seen = Seen::Never;
    // Both size and time must match. A row with 5000 bytes and time 100 does not cover the same
    // path at 5000 bytes and time 200: the answer stays Never and the file counts as new.
    if (f.next() && f.value(0).toLongLong() == size && f.value(1).toLongLong() == modifiedMs) {
        const int status = f.value(2).toInt();
        // Skipped rows are reported as Converted too, since neither is to be run again; only a row
        // stored as kConverted has its result looked at below.
        seen = status == kFailed ? Seen::Failed : Seen::Converted;
        // A converted file's result must still be there, as it was made.
        if (status == kConverted && !f.value(3).isNull()) {
            const QString result = joinPath(folderPath(f.value(3).toLongLong()), decodeNativeName(f.value(4).toByteArray()));
            // -1 stands for a size that was not recorded, and then only the result's existence is
            // tested. With 2048 recorded and 2000 found, `what` reads "2000 bytes instead of
            // 2048".
            const qint64 recorded = f.value(5).isNull() ? -1 : f.value(5).toLongLong();
            const auto now = fileIdentity(result);
            QString what;
            if (!now)
                what = QStringLiteral("missing");
            else if (recorded >= 0 && now->size != recorded)
                what = QStringLiteral("%1 bytes instead of %2").arg(now->size).arg(recorded);
            if (!what.isEmpty()) {
                seen = Seen::ResultGone;
                if (gone)
                    *gone = {result, what};
            }
        }
    }
    f.finish();
    return seen;
}

QString Ledger::record(const Outcome& o, qint64 settingsKey)
{
    // A canceled item stores nothing, so whatever an earlier run recorded for it stays.
    if (!m_q || o.status == OutcomeStatus::Canceled)
        return {};
    // Tested before the ids are looked up, as adding a folder is already a write.
    if (m_lease && !m_lease->held())
        return leaseLost();
    const auto [folder, name] = splitPath(o.source);
    const qint64 id = folderId(folder, true);
    const qint64 settings = settingsId(settingsKey, true);
    // Stays -1 when there is no result, and the binds below then store null in both result
    // columns. If a result is named but its folder gets no id, recording stops with an error
    // instead of storing a row without it.
    qint64 resultFolder = -1;
    QByteArray resultName;
    if (!o.result.isEmpty()) {
        const auto [rf, rn] = splitPath(o.result);
        resultFolder = folderId(rf, true);
        resultName = nativePath(rn);
    }
    if (id < 0 || settings < 0 || (!o.result.isEmpty() && resultFolder < 0))
        return failure(QSqlDatabase::database(m_connection, false).lastError().text());
    // "Kept as it was" is stored as a skip with its reason, as it always was.
    const int status = o.status == OutcomeStatus::Converted                                      ? kConverted
                       : o.status == OutcomeStatus::Skipped || o.status == OutcomeStatus::Kept ? kSkipped
                                                                                                : kFailed;
    const QVariant null;
    QSqlQuery& s = m_q->store;
    // The positions follow the column list of the `store` statement in openWith(), so both must
    // change together. Absent values are stored as null, and forEachRow() turns them back: a null
    // result size into -1, a null width into 0.
    s.bindValue(0, id);
    s.bindValue(1, nativePath(name));
    s.bindValue(2, settings);
    s.bindValue(3, o.sourceBytes);
    s.bindValue(4, o.sourceModifiedMs);
    s.bindValue(5, status);
    s.bindValue(6, resultFolder >= 0 ? QVariant(resultFolder) : null);
    s.bindValue(7, resultFolder >= 0 ? QVariant(resultName) : null);
    s.bindValue(8, o.id.isEmpty() ? null : QVariant(o.id));
    s.bindValue(9, o.message.isEmpty() ? null : QVariant(o.message));
    s.bindValue(10, o.warnings.isEmpty() ? null : QVariant(warningsText(o)));
    s.bindValue(11, o.resultBytes >= 0 ? QVariant(o.resultBytes) : null);
    s.bindValue(12, o.width > 0 ? QVariant(o.width) : null);
    s.bindValue(13, o.height > 0 ? QVariant(o.height) : null);
    // Kept as whole milliseconds: 1.2346 s is stored as 1235 and read back as 1.235.
    s.bindValue(14, qRound64(o.seconds * 1000.0));
    s.bindValue(15, o.verified.isEmpty() ? null : QVariant(o.verified));
    s.bindValue(16, o.sourceSha256.isEmpty() ? null : QVariant(o.sourceSha256));
    s.bindValue(17, o.resultSha256.isEmpty() ? null : QVariant(o.resultSha256));
    // The statement replaces on the key of folder, name and settings, so a retry under the same
    // settings takes the place of the earlier row, while rows for other settings stay.
    if (!s.exec())
        return failure(s.lastError().text());
    s.finish();
    // The result of a converted item is never taken as an input (a skipped item's "result"
    // is a file that was there before, not one of ours).
    if (o.status != OutcomeStatus::Skipped && o.status != OutcomeStatus::Kept && resultFolder >= 0) {
        QSqlQuery& r = m_q->storeResult;
        r.bindValue(0, resultFolder);
        r.bindValue(1, resultName);
        if (!r.exec())
            return failure(r.lastError().text());
        r.finish();
    }
    return {};
}

ordered_json Ledger::settings()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'params'")) && q.next())
        return parseBoundedJson(q.value(0).toString().toStdString());
    return {};
}

void Ledger::setSettings(const ordered_json& params)
{
    if (m_lease && !m_lease->held())
        return;  // the next record says why
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES('params', ?)"));
    q.bindValue(0, QString::fromStdString(params.dump()));
    q.exec();
}

// Visits the rows of all settings, so a source recorded under two settings comes twice, in no
// promised order. If the query fails, nothing is visited.
void Ledger::forEachRow(const std::function<void(const Outcome&)>& visit)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The folders are loaded first, so building a row's paths needs no further query.
    QHash<qint64, QString> folders;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT id, path FROM folders")))
            while (q.next())
                folders.insert(q.value(0).toLongLong(), decodeNativeName(q.value(1).toByteArray()));
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Put at the end, so the other columns keep positions 0 to 13 whether or not these three are
    // there.
    const QString checks = m_checks ? QStringLiteral(", verified, source_sha256, result_sha256") : QString();
    if (!q.exec(QStringLiteral("SELECT folder, name, size, mtime, status, result_folder, result_name, id, message,"
                               " warnings, result_bytes, width, height, ms%1 FROM outcomes").arg(checks)))
        return;
    while (q.next()) {
        Outcome o;
        o.source = joinPath(folders.value(q.value(0).toLongLong()), decodeNativeName(q.value(1).toByteArray()));
        o.sourceBytes = q.value(2).toLongLong();
        o.sourceModifiedMs = q.value(3).toLongLong();
        const int status = q.value(4).toInt();
        o.status = status == kConverted ? OutcomeStatus::Converted : status == kSkipped ? OutcomeStatus::Skipped
                                                                                        : OutcomeStatus::Failed;
        if (!q.value(5).isNull())
            o.result = joinPath(folders.value(q.value(5).toLongLong()), decodeNativeName(q.value(6).toByteArray()));
        o.id = q.value(7).toString();
        o.message = q.value(8).toString();
        if (o.status == OutcomeStatus::Skipped && o.result.isEmpty() && !o.message.isEmpty())
            o.status = OutcomeStatus::Kept;  // a skip with a reason and no result: the savings gate
        o.warnings = warningsFrom(q.value(9).toString());
        o.resultBytes = q.value(10).isNull() ? -1 : q.value(10).toLongLong();
        o.width = q.value(11).toInt();
        o.height = q.value(12).toInt();
        o.seconds = q.value(13).toLongLong() / 1000.0;
        if (m_checks) {
            o.verified = q.value(14).toString();
            o.sourceSha256 = q.value(15).toString();
            o.resultSha256 = q.value(16).toString();
        }
        visit(o);
    }
}

// Turns the conversion parameters and encoder settings into one number, so a file counts as new
// when one of them changes. The key is a hash of JSON text: renaming, adding or reordering fields
// gives new keys, and rows stored under the old ones no longer match.
qint64 Ledger::settingsKey(const ConversionParams& params, const AppSettings& settings)
{
    ordered_json p = records::toJson(params);
    // Where a taken name goes and what happens to the source afterwards change no result.
    for (const char* key : {"if_file_exists", "delete_original", "delete_original_mode", "verify"})
        p.erase(key);
    // Off, they leave the key as it was before they existed, so older ledgers still match.
    for (const char* key : {"quality_target", "min_savings"})
        if (p[key] == 0)
            p.erase(key);
    if (p["smallest_score_jpeg"] == false)
        p.erase("smallest_score_jpeg");
    // These settings lie outside the parameters but go into the key as well. Custom arguments
    // count only while enabled: off, they are a plain null, so editing them leaves the key as it
    // is.
    const ordered_json s{
        {"jpg_encoder", options::text(settings.jpg_encoder).toStdString()},
        {"disable_progressive_jpegli", settings.disable_progressive_jpegli},
        {"jxl_lossless_jpeg", settings.jxl_lossless_jpeg},
        {"custom_args", settings.enable_custom_args
                            ? ordered_json::array({settings.cjxl_args.toStdString(), settings.avifenc_args.toStdString(),
                                                   settings.cjpegli_args.toStdString(), settings.im_args.toStdString()})
                            : ordered_json(nullptr)},
    };
    const QByteArray text = QByteArray::fromStdString(p.dump() + s.dump());
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    qint64 key = 0;
    // Takes the first 8 bytes of the digest, highest first: 0x01 and 0xFF give 1, then 1 * 256 +
    // 255 = 511. Without quint8, a signed char of 0xFF would be -1 and set every higher bit. The
    // key can come out negative, which the INTEGER column holds.
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | quint8(digest[i]);
    return key;
}

// Leaves out the items the ledger already settles and counts why in `filtered`, which must not be
// null. In the switch, `continue` drops the item and `break` lets it through to the list, which
// keeps the order of the input.
QList<Item> filterByLedger(Ledger& ledger, const QList<Item>& items, qint64 settingsKey, bool retryFailed,
                           LedgerFiltered* filtered)
{
    QList<Item> out;
    out.reserve(items.size());
    for (const Item& item : items) {
        // Size and time from the file itself, by its bytes: also for names that are not UTF-8.
        const auto id = fileIdentity(item.path);
        const QString path = QFileInfo(item.path).absoluteFilePath();
        Ledger::Gone gone;
        // A file whose identity cannot be read is asked for with size and time -1, which match no
        // row of a real file. Nanoseconds are cut to milliseconds, the unit the ledger compares
        // in.
        switch (ledger.lookup(path, id ? id->size : -1, id ? id->mtimeNs / 1000000 : -1, settingsKey, &gone)) {
        case Ledger::Seen::Error:
            filtered->error = ledger.lastError();
            return {};
        case Ledger::Seen::Result:
            ++filtered->results;
            continue;
        case Ledger::Seen::Converted:
            ++filtered->done;
            continue;
        case Ledger::Seen::Failed:
            if (!retryFailed) {
                ++filtered->failedBefore;
                continue;
            }
            break;
        case Ledger::Seen::ResultGone:
            // Keyed by the path as the item gave it, not by the absolute one used for the lookup.
            // The item still goes through and is converted again, with this warning to explain it.
            filtered->gone.insert(item.path, errorRow(errid::W6, displayPath(gone.result), gone.what));
            ++filtered->reconverted;
            break;
        case Ledger::Seen::Never:
            break;
        }
        out << item;
    }
    return out;
}
