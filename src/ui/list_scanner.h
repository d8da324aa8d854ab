#pragma once

#include "ui/file_list_model.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// Fills the file list off the GUI thread: folders are scanned in the background and their
// images handed over in batches, a few per second, so a folder of a million files neither
// freezes the window nor arrives all at once. Requests run one after another, in order.
class ListScanner : public QObject {
    Q_OBJECT
public:
    explicit ListScanner(QObject* parent = nullptr);
    ~ListScanner() override;

    // A folder chosen in a dialog: its files, anchored at the folder itself.
    void addFolder(const QString& folder);
    // Dropped paths in order: a folder anchors at itself when dropped alone and at its parent
    // when dropped with others; a file anchors at its own folder.
    void addDropped(const QStringList& paths, bool several);
    // Stops the running request and forgets the waiting ones; what has arrived stays.
    void cancel();
    bool busy() const { return m_pending > 0; }

signals:
    void found(QList<FolderFiles>& files);
    // A path that does not exist; `chosen` when it came from a dialog.
    void missing(const QString& path, bool chosen);
    void started();
    void finished(bool canceled);

private:
    struct Request {
        QStringList paths;
        bool chosen = false;
        bool several = false;
        quint64 generation = 0;
    };
    // What the scan hands over: files, or the end of a request.
    struct Delivery {
        quint64 generation = 0;
        QList<FolderFiles> files;
        bool done = false;
    };
    void enqueue(Request request);
    void run();
    void scan(const Request& request);
    void deliver(Delivery delivery);
    void takeOne();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_queue;
    std::deque<Delivery> m_ready;  // handed over, one per turn of the event loop
    bool m_takeScheduled = false;
    QTimer m_takeNext;
    QElapsedTimer m_pacer;
    qint64 m_resumeAt = 0;
    bool m_quit = false;
    std::atomic<quint64> m_generation{0};  // requests of an older generation stop
    int m_pending = 0;                     // requests not yet finished (GUI thread)
    std::thread m_thread;
};
