/*
 * Checks the files a run writes about itself for clashes with its sources and with each other, and
 * saves bytes as a whole file. checkRecordFiles compares resolved names between record files, then
 * passes the sources to recordFileAmong, which compares device and inode, and last tests names
 * against the scanned folders. recordFilesListed gives items in the form recordFileAmong takes.
 * Where a text is returned as the verdict, empty means no objection.
 */
#include "core/files/record_files.h"

#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/placement.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

namespace {
// Where a path leads: the file itself when it exists (links resolved), else the resolved
// folder it would be made in.
QString resolved(const QString& path)
{
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, so a record file still to
    // be created resolves too. On an error the absolute path is used with its links unresolved.
    const auto weak = std::filesystem::weakly_canonical(fsPath(QFileInfo(path).absoluteFilePath()), ec);
    if (ec)
        return QFileInfo(path).absoluteFilePath();
    return fromFsPath(weak);
}

bool isUnder(const QString& path, const QString& folder)
{
    // The closing slash keeps siblings apart: "/a/photos2/x.jpg" is not under "/a/photos". The
    // folder itself does not count as under itself.
    const QString f = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(f);
}

QStringList namesOf(const RecordFile& r)
{
    const QString base = resolved(r.path);
    if (!r.ledger)
        return {base};
    // With a ledger "run.db", a results file named "run.db-wal" therefore clashes as well.
    return {base, base + QStringLiteral("-wal"), base + QStringLiteral("-shm"), base + QStringLiteral("-journal"),
            base + QStringLiteral(".lock")};
}
}  // namespace

QList<Item> recordFilesListed(const QList<RecordFile>& records, const QString& folder)
{
    QList<Item> out;
    const QString root = resolved(folder);
    for (const RecordFile& r : records) {
        if (!fileIdentity(r.path))
            continue;
        const QString target = resolved(r.path);
        // The resolved root is swapped for the folder as given: with "/in" a link to "/data/in",
        // the target "/data/in/a/r.jpg" is listed as "/in/a/r.jpg".
        if (isUnder(target, root) && isAcceptedInput(QFileInfo(target).fileName()))
            out.append({QDir::cleanPath(folder + target.mid(root.size())), folder});
    }
    return out;
}

QString recordFileAmong(const QList<RecordFile>& records, const QList<Item>& items)
{
    // Record files that exist already, against every source in one pass: a resume has its
    // ledger (and often its results file) on disk, and a run may hold millions of sources.
    QList<std::pair<const RecordFile*, FileIdentity>> existing;
    for (const RecordFile& r : records)
        if (const auto id = fileIdentity(r.path))
            existing.append({&r, *id});
    // With no record file on disk, no source has to be looked up at all.
    if (!existing.isEmpty())
        for (const Item& item : items) {
            const auto source = fileIdentity(item.path);
            if (!source)
                continue;
            // Device and inode also match a hard link, which has a different resolved name.
            for (const auto& [r, id] : std::as_const(existing))
                if (source->sameFile(id))
                    return QStringLiteral("%1 %2 is %3, an image this run converts; refused")
                        .arg(r->option, displayPath(r->path), displayPath(item.path));
        }
    return {};
}

QString checkRecordFiles(const QList<RecordFile>& records, const QList<Item>& items, const QStringList& scanned)
{
    for (qsizetype i = 0; i < records.size(); ++i)
        for (qsizetype j = i + 1; j < records.size(); ++j) {
            const QStringList a = namesOf(records[i]), b = namesOf(records[j]);
            for (const QString& name : a)
                if (b.contains(name))
                    return QStringLiteral("%1 %2 and %3 %4 are the same file; refused")
                        .arg(records[i].option, displayPath(records[i].path), records[j].option, displayPath(records[j].path));
        }
    if (const QString e = recordFileAmong(records, items); !e.isEmpty())
        return e;
    QStringList folders;
    for (const QString& f : scanned)
        folders << resolved(f);
    for (const RecordFile& r : records) {
        const QString target = resolved(r.path);
        // Only name and place count here, so a record file that does not exist yet is refused too.
        if (isAcceptedInput(QFileInfo(target).fileName()))
            for (const QString& f : std::as_const(folders))
                if (isUnder(target, f))
                    return QStringLiteral("%1 %2 is an image in the folder %3, which is being converted; refused")
                        .arg(r.option, displayPath(r.path), displayPath(f));
    }
    return {};
}

QString saveWhole(const QString& path, const QByteArray& bytes)
{
    // Unbuffered, so a full disk fails the write itself rather than vanishing in a flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString e = file.errorString();
        // Drops the temporary file, so what was at the path stays.
        file.cancelWriting();
        return e;
    }
    if (!file.commit())
        return file.errorString();
    if (QFileInfo(path).size() != bytes.size())
        return QStringLiteral("the file was not written whole");
    return {};
}
