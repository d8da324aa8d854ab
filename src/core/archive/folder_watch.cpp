/*
 * Finds new and changed images under a root folder and hands them over once they stop changing.
 * Watcher events only note a folder in a set; each poll lists the noted folders, and the files
 * found pass through consider(), which puts them in the waiting table. poll() then looks at the
 * waiting files again and emits those whose size and time have held long enough, remembering them
 * so the same state is not taken twice. start() starts the clock on which those ages are measured.
 */
#include "core/archive/folder_watch.h"

#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/scan_dir.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QFileInfo>
#include "core/files/placement.h"

#include <sys/stat.h>


FolderWatch::FolderWatch(Options options, QObject* parent) : QObject(parent), m_options(std::move(options))
{
    m_options.root = QDir::cleanPath(QFileInfo(m_options.root).absoluteFilePath());
    m_pollTimer.setInterval(m_options.pollMs);
    m_rescanTimer.setInterval(m_options.rescanMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &FolderWatch::poll);
    connect(&m_rescanTimer, &QTimer::timeout, this, [this] { scanFolder(m_options.root, true, false); });
    // A burst of new files raises an event per file: the folder is listed once, at the next poll.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& dir) {
        if (m_watching)
            m_changedFolders.insert(dir);
    });
}

qint64 FolderWatch::now() const
{
    return m_clock.elapsed();
}

QString FolderWatch::start()
{
    if (!QFileInfo(m_options.root).isDir())
        return QStringLiteral("not a folder: %1").arg(displayPath(m_options.root));
    // Started before the scan, because consider() stamps each waiting file with now().
    m_clock.start();
    m_watching = true;
    scanFolder(m_options.root, true, true);
    m_pollTimer.start();
    m_rescanTimer.start();
    return {};
}

void FolderWatch::stop()
{
    m_watching = false;
    m_pollTimer.stop();
    m_rescanTimer.stop();
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // m_taken stays, so after another start() a file already handed over is taken again only if
    // its size or time changed.
    m_waiting.clear();
    m_changedFolders.clear();
}

void FolderWatch::scanFolder(const QString& dir, bool whole, bool initial)
{
    // The watched folders are read once, before the walk adds any. A folder missing from this set
    // is new, so everything below it is walked even when `whole` is false; a known subfolder is
    // left to its own events.
    const QStringList watched = m_watcher.directories();
    const QSet<QString> known(watched.cbegin(), watched.cend());
    QStringList stack{dir};
    while (!stack.isEmpty()) {
        const QString d = stack.takeLast();
        QStringList files, subdirs;
        listFolder(d, &files, &subdirs);
        const QString prefix = d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
        for (const QString& f : files)
            consider(prefix + f, initial);
        const bool isNew = !known.contains(d);
        if (isNew && !hasEscapedBytes(d) && QFileInfo(d).isDir())
            m_watcher.addPath(d);  // may fail (the watch limit): the rescan still finds the files
        for (const QString& s : subdirs)
            if (whole || isNew || !known.contains(prefix + s))
                stack << prefix + s;
    }
}

void FolderWatch::consider(const QString& path, bool initial)
{
    if (!isAcceptedInput(path) || (m_excluded && m_excluded(path)))
        return;
    const std::optional<FileIdentity> id = fileIdentity(path);
    if (!id || !QFileInfo(path).isFile())
        return;
    const Seen seen{id->size, id->mtimeNs / 1000000};
    if (const auto t = m_taken.constFind(path); t != m_taken.cend() && *t == seen)
        return;  // taken as it is
    if (initial && !m_options.takeExisting) {
        m_taken.insert(path, seen);  // there before the watch: left alone until it changes
        return;
    }
    auto it = m_waiting.find(path);
    if (it == m_waiting.end())
        m_waiting.insert(path, Waiting{seen, now()});
    else if (!(it->seen == seen))
        *it = Waiting{seen, now()};
}

void FolderWatch::poll()
{
    const QSet<QString> changed = std::exchange(m_changedFolders, {});
    for (const QString& dir : changed)
        scanFolder(dir, false, false);
    QList<Item> settled;
    const qint64 t = now();
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        const QString& path = it.key();
        const std::optional<FileIdentity> id = fileIdentity(path);
        if (!id || !QFileInfo(path).isFile() || (m_excluded && m_excluded(path))) {
            it = m_waiting.erase(it);  // gone, or it turned out to be ours
            continue;
        }
        const Seen seen{id->size, id->mtimeNs / 1000000};
        if (!(seen == it->seen)) {
            it->seen = seen;
            it->sinceMs = t;
            ++it;
            continue;
        }
        // With settleMs at 3000, a file last seen to change at 1000 is kept at 3500 (age 2500) and
        // released at 4000 (age 3000).
        if (t - it->sinceMs < m_options.settleMs) {
            ++it;
            continue;
        }
        settled.append({path, m_options.root});
        // `path` refers to the key inside m_waiting, so it is copied out before the erase. The
        // entry in m_taken keeps the next rescan from queuing the file again.
        m_taken.insert(path, seen);
        it = m_waiting.erase(it);
    }
    if (!settled.isEmpty()) {
        std::sort(settled.begin(), settled.end(), [](const Item& a, const Item& b) { return a.path < b.path; });
        emit ready(settled);
    }
}
