/*
 * Sizes the pool and works out each item's thread share; configure leaves the list that
 * getAvailableThreads reads, and an empty list means the usual share for every item.
 */
#include "core/batch/thread_manager.h"

#include "model/log.h"

#include <QThreadPool>

ThreadManager::ThreadManager(QThreadPool* pool) : threadpool(pool) {}

void ThreadManager::configure(int itemCount, int usedThreadCount)
{
    burst_threadpool = burstThreadPool(itemCount, usedThreadCount);
    threadpool->setMaxThreadCount(usedThreadCount);
}

int ThreadManager::getAvailableThreads(int index) const
{
    if (burst_threadpool.isEmpty())
        return threads_per_worker;
    if (index < 0 || index >= burst_threadpool.size()) {
        klog::error(QStringLiteral("[ThreadManager] No thread share for item %1 of %2; it gets the usual share").arg(index).arg(burst_threadpool.size()));
        return threads_per_worker;
    }
    return burst_threadpool[index];
}

QList<int> ThreadManager::burstThreadPool(int workers, int cores)
{
    if (workers >= cores || cores <= 0 || workers <= 0)
        return {};
    // The remainder goes one each to the first items, so the shares add up to cores: 3 workers on
    // 8 cores get 3, 3, 2.
    const int base = cores / workers;
    const int extra = cores % workers;
    QList<int> pool(workers, base);
    for (int i = 0; i < extra; ++i)
        ++pool[i];
    return pool;
}
