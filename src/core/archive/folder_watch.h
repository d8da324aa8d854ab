#pragma once

#include "model/items.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

// Watches a folder tree for images to convert: new files, and files that changed after they
// were taken. A file is handed over once its size and modification time have stayed the same
// for the settle time, so a file still being copied or downloaded is never taken half-written.
// File system events (inotify through QFileSystemWatcher) say where to look; a full rescan at
// a longer interval finds what events miss (network shares, a watch limit reached).
class FolderWatch : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString root;
        int settleMs = 3000;    // how long a file must stay unchanged
        int pollMs = 500;       // how often waiting files are looked at
        int rescanMs = 30000;   // how often the whole tree is listed again
        bool takeExisting = false;  // the files already there at the start count as new
    };

    explicit FolderWatch(Options options, QObject* parent = nullptr);

    // Lists the tree and starts watching; an error text when the root is not a folder.
    QString start();
    void stop();
    bool watching() const { return m_watching; }
    // Paths never to take: this program's results and temporary files.
    void setExcluded(std::function<bool(const QString&)> excluded) { m_excluded = std::move(excluded); }
    // Files waiting to settle.
    int waiting() const { return static_cast<int>(m_waiting.size()); }
    const QString& root() const { return m_options.root; }

signals:
    // Settled files, each anchored at the watched root (so the folder structure can be kept).
    void ready(const QList<Item>& items);

private:
    struct Seen {
        qint64 size = -1;
        qint64 modifiedMs = -1;
        bool operator==(const Seen& o) const { return size == o.size && modifiedMs == o.modifiedMs; }
    };
    struct Waiting {
        Seen seen;
        qint64 sinceMs = 0;  // when it last changed
    };
    // Lists a folder, and below it every folder not yet watched (all of them when `whole`).
    void scanFolder(const QString& dir, bool whole, bool initial);
    void consider(const QString& path, bool initial);
    void poll();
    qint64 now() const;

    Options m_options;
    QFileSystemWatcher m_watcher;
    QTimer m_pollTimer;
    QTimer m_rescanTimer;
    QElapsedTimer m_clock;
    std::function<bool(const QString&)> m_excluded;
    QHash<QString, Waiting> m_waiting;
    QHash<QString, Seen> m_taken;  // handed over, as they were then
    QSet<QString> m_changedFolders;  // reported by the watcher, listed at the next poll
    bool m_watching = false;
};
