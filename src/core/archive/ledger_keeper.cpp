/*
 * Posts ledger work as lambdas to m_home, an object living on a second thread, whose event loop
 * runs them one at a time in call order. So a record() after filter() writes to the ledger that
 * filter() opened, and a close() comes after both. Since only these lambdas touch m_ledger and
 * m_path, no lock is needed; answers travel back as queued calls on the keeper's own thread.
 */
#include "core/archive/ledger_keeper.h"

#include <QFileInfo>

// m_home gets no parent, because Qt refuses to move an object that has one to another thread.
LedgerKeeper::LedgerKeeper(QObject* parent) : QObject(parent), m_home(new QObject)
{
    m_thread.setObjectName(QStringLiteral("ledger"));
    m_home->moveToThread(&m_thread);
    m_thread.start();
}

LedgerKeeper::~LedgerKeeper()
{
    close();
    QMetaObject::invokeMethod(m_home, [] {}, Qt::BlockingQueuedConnection);  // the queue is done
    m_thread.quit();
    m_thread.wait();
    delete m_home;
}

void LedgerKeeper::filter(const QString& path, const QList<Item>& items, qint64 settingsKey, bool retryFailed,
                          FilterDone done)
{
    QMetaObject::invokeMethod(m_home, [this, path, items, settingsKey, retryFailed, done] {
        QString error;
        QList<Item> left;
        LedgerFiltered filtered;
        const QString abs = QFileInfo(path).absoluteFilePath();
        if (!m_ledger || m_path != abs) {
            // Dropped before the new one opens: if open() fails, m_ledger stays null and the next
            // filter() tries again, whatever m_path still says.
            m_ledger.reset();
            auto ledger = std::make_unique<Ledger>();
            error = ledger->open(abs);
            if (error.isEmpty()) {
                m_ledger = std::move(ledger);
                m_path = abs;
            }
        }
        if (error.isEmpty()) {
            left = filterByLedger(*m_ledger, items, settingsKey, retryFailed, &filtered);
            error = filtered.error;  // a ledger that cannot be read converts nothing
        }
        QMetaObject::invokeMethod(this, [done, left, filtered, error] { done(left, filtered, error); },
                                  Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

bool LedgerKeeper::isResult(const QString& path)
{
    bool result = false;
    // The lambda may capture locals by reference because the caller waits; calling this from
    // m_thread itself would deadlock.
    QMetaObject::invokeMethod(m_home, [&] { result = m_ledger && m_ledger->listsAsResult(path); },
                              Qt::BlockingQueuedConnection);
    return result;
}

void LedgerKeeper::record(const Outcome& outcome, qint64 settingsKey)
{
    QMetaObject::invokeMethod(m_home, [this, outcome, settingsKey] {
        if (!m_ledger)
            return;
        if (const QString e = m_ledger->record(outcome, settingsKey); !e.isEmpty())
            QMetaObject::invokeMethod(this, [this, e] { emit writeFailed(e); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void LedgerKeeper::close()
{
    QMetaObject::invokeMethod(m_home, [this] {
        m_ledger.reset();
        m_path.clear();
    }, Qt::QueuedConnection);
}
