#include "core/batch/folder_feed.h"

#include "core/files/result_mark.h"
#include "core/files/native_names.h"
#include "core/files/scan_dir.h"
#include "core/files/unique_items.h"
#include "model/allowed_input.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

FolderFeed::FolderFeed(Options options, QObject* parent) : QObject(parent), m_options(std::move(options)) {}

FolderFeed::~FolderFeed()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void FolderFeed::start()
{
    m_thread = std::thread([this] { list(); });
}

void FolderFeed::post(QList<Item>&& ready)
{
    QMetaObject::invokeMethod(
        this, [this, ready = std::move(ready)] { emit items(ready); }, Qt::QueuedConnection);
}

namespace {
// Paths kept compact (their bytes, one block): a million paths cost a fraction of a list of
// strings. A name that is not valid UTF-8 keeps its bytes.
class Paths {
public:
    void append(const QString& path)
    {
        m_bytes += nativePath(path);
        m_ends.push_back(m_bytes.size());
    }
    qsizetype size() const { return qsizetype(m_ends.size()); }
    QString at(qsizetype i) const
    {
        const qsizetype from = i == 0 ? 0 : m_ends[size_t(i - 1)];
        return decodeNativeName(QByteArray::fromRawData(m_bytes.constData() + from, m_ends[size_t(i)] - from));
    }

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_ends;
};
}  // namespace

void FolderFeed::list()
{
    const Options& o = m_options;
    // The folder is listed on a thread of its own; the marks are read here, on the paths it
    // gives (reading marks costs more than listing: the two share the work).
    struct Run {
        QStringList paths;
        bool aliased = false;  // a link or mount point was met before these paths
        QList<std::pair<QString, QStringList>> folders;  // opened since the last run (folderNames)
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Run> queue;  // at most kQueued runs
    bool listed = false;
    constexpr size_t kQueued = 8;
    ScanAliases aliases;  // the lister's until it ends
    std::thread lister([&] {
        QList<std::pair<QString, QStringList>> opened;
        FolderNamesSink names;
        if (o.folderNames)
            names = [&opened](const QString& dir, const QStringList& files) { opened.append({dir, files}); };
        scanInPathOrder(o.folder, [&](QStringList&& paths) {
            const bool aliased = !aliases.none();
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return queue.size() < kQueued || m_stop; });
            if (m_stop)
                return false;
            queue.push_back({std::move(paths), aliased, std::exchange(opened, {})});
            changed.notify_all();
            return true;
        }, 1000, &aliases, names);
        const std::lock_guard lock(mutex);
        listed = true;
        changed.notify_all();
    });
    const auto nextRun = [&]() -> std::optional<Run> {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !queue.empty() || listed || m_stop; });
        if (queue.empty() || m_stop)
            return std::nullopt;
        Run run = std::move(queue.front());
        queue.pop_front();
        changed.notify_all();
        return run;
    };

    Counts counts;
    Paths accepted;           // every accepted file listed: the whole list, for what needs it
    qsizetype heldFrom = -1;  // from here on, files wait for the end (a link or mount point was met)
    QList<qsizetype> later;   // results of a source in another format, waiting for the end
    QList<Item> ready;
    result_mark::FolderReader marks;
    bool sent = false;
    const auto kept = [&o](const QString& path) { return !o.keep || o.keep(path); };
    // Whether a file's folder keeps marks, asked once per folder (files come folder by folder).
    QString marksFolder;
    bool marksFolderKeeps = true;
    const auto marksKept = [&](const QString& path) {
        const QString folder = parentFolder(path);
        if (folder != marksFolder) {
            marksFolder = folder;
            marksFolderKeeps = result_mark::folderKeepsMarks(folder);
        }
        return marksFolderKeeps;
    };
    while (std::optional<Run> run = nextRun()) {
        if (!run->folders.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, folders = std::move(run->folders)] {
                    for (const auto& [dir, names] : folders)
                        emit folderListed(dir, names);
                },
                Qt::QueuedConnection);
        const bool aliased = run->aliased;
        for (QString& p : run->paths) {
            if (!isAcceptedInput(p)) {
                ++counts.rejected;
                continue;
            }
            accepted.append(p);
            if (heldFrom >= 0 || aliased) {
                if (heldFrom < 0)
                    heldFrom = accepted.size() - 1;
                continue;
            }
            const Item item{std::move(p), o.folder};
            switch (ownResultByMark(item.path, o.resultExts, nullptr, &marks)) {
            case OwnResult::Yes:
                ++counts.ownResults;
                continue;
            case OwnResult::IfSourceListed:
                later << accepted.size() - 1;
                continue;
            case OwnResult::No:
                // Unmarked, in a result's format, on a disk without marks: a result of an
                // earlier run if a source of its folder names it; told when the list is whole.
                // (Where marks are kept it is the user's file, and converts as it comes.)
                if (o.resultExts.contains(extensionOf(item.path)) && !marksKept(item.path)) {
                    later << accepted.size() - 1;
                    continue;
                }
                break;
            }
            if (kept(item.path))
                ready.append(item);
        }
        if (ready.size() >= (sent ? 1 : o.firstAtLeast)) {
            sent = true;
            post(std::exchange(ready, {}));
        }
    }
    {
        // Stopped: the lister may be waiting for room.
        const std::lock_guard lock(mutex);
        changed.notify_all();
    }
    lister.join();
    if (!m_stop && (heldFrom >= 0 || !later.isEmpty())) {
        QList<Item> all;
        all.reserve(accepted.size());
        for (qsizetype i = 0; i < accepted.size(); ++i)
            all.append({accepted.at(i), o.folder});
        accepted = {};
        if (heldFrom >= 0) {
            // Of several paths of one file the first is kept: every file before the first link
            // or mount point stays where it is, so the indices in `later` still hold.
            all = uniqueItems(std::move(all));
            for (qsizetype i = heldFrom; i < all.size(); ++i)
                later << i;
        }
        const QSet<qsizetype> own = ownResultsAmong(all, o.resultExts, &later);
        counts.ownResults += int(own.size());
        for (const qsizetype i : std::as_const(later))
            if (!own.contains(i) && kept(all[i].path))
                ready.append(all[i]);
    }
    accepted = {};
    if (!ready.isEmpty())
        post(std::move(ready));
    QMetaObject::invokeMethod(
        this, [this, counts] {
            m_counts = counts;
            emit finished();
        },
        Qt::QueuedConnection);
}
