#pragma once

#include "model/items.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

// One folder's images for a batch that starts before the folder is fully listed. The folder
// is listed on a thread of its own in the order of the paths (the order a sorted list of the
// scan has), and items come out on the owner's thread as soon as they are sure to be in the
// batch: the same items, in the same order, as listing the whole folder, keeping each file
// once (uniqueItems) and leaving out results of earlier runs (withoutOwnResults) and what
// `keep` refuses.
//
// Items whose place needs the whole list wait for the end of the listing: every file after the
// scan met a link or a mount point (it may be a second path of a file listed before or after
// it), and a result whose mark names a source in another format (it is left out when that
// source is listed). They come last, in their order.
class FolderFeed : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString folder;          // absolute and clean; also the items' anchor
        QStringList resultExts;  // see withoutOwnResults
        std::function<bool(const QString& path)> keep;  // e.g. a shard's share; none: all
        qsizetype firstAtLeast = 64;  // the first items come together, so the batch knows its size class
        bool folderNames = false;     // also give each folder's file names (folderListed)
    };
    struct Counts {
        int rejected = 0;    // files whose extension is not accepted
        int ownResults = 0;  // results of earlier runs left out
    };

    explicit FolderFeed(Options options, QObject* parent = nullptr);
    ~FolderFeed() override;  // stops the listing and waits for its thread

    void start();
    // No more items: the listing ends soon and `finished` comes.
    void stop() { m_stop = true; }
    // Valid after `finished`.
    Counts counts() const { return m_counts; }

signals:
    void items(const QList<Item>& items);
    // A folder's file names as its listing gave them (see listFolder), before any of its items;
    // with Options::folderNames.
    void folderListed(const QString& folder, const QStringList& names);
    void finished();

private:
    void list();
    void post(QList<Item>&& ready);

    Options m_options;
    Counts m_counts;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
