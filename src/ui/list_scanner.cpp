#include "ui/list_scanner.h"

#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/scan_dir.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include <sys/stat.h>

namespace {
// How often a running scan hands its files over, and the most it hands over at once: the
// list takes each batch in one go on the GUI thread, at a cost that grows with the batch and
// with the list, so batches grow with what was found (an eighth of it, up to a limit that
// keeps each turn short even with a million rows).
constexpr qint64 kBatchMs = 200;
constexpr qsizetype kBatchFiles = 10000;
constexpr qsizetype kMostBatchFiles = 20000;
}  // namespace

ListScanner::ListScanner(QObject* parent) : QObject(parent)
{
    // A timer, not a posted call: posted calls queued behind each other run back to back,
    // a timer lets input and painting in between.
    m_takeNext.setSingleShot(true);
    connect(&m_takeNext, &QTimer::timeout, this, &ListScanner::takeOne);
}

ListScanner::~ListScanner()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_queue.clear();
        ++m_generation;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ListScanner::addFolder(const QString& folder)
{
    enqueue(Request{{folder}, true, false, 0});
}

void ListScanner::addDropped(const QStringList& paths, bool several)
{
    if (!paths.isEmpty())
        enqueue(Request{paths, false, several, 0});
}

void ListScanner::enqueue(Request request)
{
    if (m_pending++ == 0)
        emit started();
    {
        std::lock_guard lock(m_mutex);
        request.generation = m_generation;
        m_queue.push_back(std::move(request));
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
}

void ListScanner::cancel()
{
    if (m_pending == 0)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        m_ready.clear();
        ++m_generation;
    }
    m_pending = 0;
    emit finished(true);
}

void ListScanner::run()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            if (m_quit)
                return;
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
        scan(request);
        deliver(Delivery{request.generation, {}, true});
    }
}

void ListScanner::deliver(Delivery delivery)
{
    bool schedule = false;
    {
        std::lock_guard lock(m_mutex);
        if (delivery.generation != m_generation)
            return;
        m_ready.push_back(std::move(delivery));
        schedule = !std::exchange(m_takeScheduled, true);
    }
    if (schedule)
        QMetaObject::invokeMethod(this, &ListScanner::takeOne, Qt::QueuedConnection);
}

// One delivery per turn of the event loop, each followed by a pause half as long as taking it
// took: a batch is taken in one go, so batches that queued up while the list was busy must not
// run back to back. At most two thirds of the time go to taking batches, the rest to input
// and painting.
void ListScanner::takeOne()
{
    if (!m_pacer.isValid())
        m_pacer.start();
    if (const qint64 wait = m_resumeAt - m_pacer.elapsed(); wait > 0) {
        m_takeNext.start(static_cast<int>(wait));
        return;
    }
    Delivery d;
    bool more = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_ready.empty()) {
            m_takeScheduled = false;
            return;
        }
        d = std::move(m_ready.front());
        m_ready.pop_front();
        more = !m_ready.empty();
        m_takeScheduled = more;
    }
    if (d.generation == m_generation && m_pending > 0) {  // else canceled meanwhile
        const qint64 begin = m_pacer.elapsed();
        if (!d.done)
            emit found(d.files);
        else if (--m_pending == 0)
            emit finished(false);
        const qint64 end = m_pacer.elapsed();
        m_resumeAt = end + (end - begin) / 2;
    }
    if (more)
        m_takeNext.start(static_cast<int>(std::max<qint64>(0, m_resumeAt - m_pacer.elapsed())));
}

void ListScanner::scan(const Request& request)
{
    namespace fs = std::filesystem;
    const bool several = request.several;
    QList<FolderFiles> batch;
    qsizetype batchFiles = 0;
    qsizetype foundFiles = 0;
    QElapsedTimer sinceLast;
    sinceLast.start();
    const auto stopped = [&] { return m_generation != request.generation; };
    for (const QString& given : request.paths) {
        if (stopped())
            return;
        const QString path = absoluteNativePath(given);
        std::error_code ec;
        const auto status = fs::status(fsPath(path), ec);
        if (fs::is_directory(status)) {
            const QString anchor = several ? QFileInfo(path).absolutePath() : path;
            try {
                scanDirEach(path, [&](const QString& dir, QStringList&& names, QList<qint64>&& all) {
                    QStringList images;
                    QList<qint64> sizes;
                    for (qsizetype i = 0; i < names.size(); ++i)
                        if (FileListModel::accepts(names[i])) {
                            images << std::move(names[i]);
                            sizes << all.value(i, -1);
                        }
                    if (!images.isEmpty()) {
                        batchFiles += images.size();
                        foundFiles += images.size();
                        batch.append(FolderFiles{dir, anchor, std::move(images), true, std::move(sizes)});
                    }
                    if (sinceLast.elapsed() >= kBatchMs || batchFiles >= std::clamp(foundFiles / 8, kBatchFiles, kMostBatchFiles)) {
                        batchFiles = 0;
                        deliver(Delivery{request.generation, std::exchange(batch, {}), false});
                        sinceLast.restart();
                    }
                    return !stopped();
                }, true);
            } catch (const DirectoryNotFound&) {
                // Gone between the two looks.
            }
        } else if (fs::is_regular_file(status) && !request.chosen) {
            const QFileInfo info(path);
            if (FileListModel::accepts(info.fileName()))
                batch.append(FolderFiles{info.absolutePath(), info.absolutePath(), {info.fileName()}, false, {}});
        } else if (!fs::exists(fs::symlink_status(fsPath(path), ec))) {
            QMetaObject::invokeMethod(this, [this, given, chosen = request.chosen, generation = request.generation] {
                if (generation == m_generation)
                    emit missing(given, chosen);
            }, Qt::QueuedConnection);
        }
    }
    if (!batch.isEmpty())
        deliver(Delivery{request.generation, std::move(batch), false});
}
