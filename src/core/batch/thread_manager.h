#pragma once

#include <QList>

class QThreadPool;

// Splits the user's thread budget between the workers of a batch: many items run one
// thread each, a few items share the threads among themselves.
class ThreadManager {
public:
    explicit ThreadManager(QThreadPool* pool);

    void configure(int itemCount, int usedThreadCount);
    int getAvailableThreads(int index) const;
    static QList<int> burstThreadPool(int workers, int cores);

private:
    QThreadPool* threadpool;
    int threads_per_worker = 1;
    QList<int> burst_threadpool;
};
