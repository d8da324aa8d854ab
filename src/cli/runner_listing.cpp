/*
 * Gathers a folder's files through a FolderFeed, passing each group through the record-file check
 * and the ledger. listAll() waits for the whole folder and hands the groups to a callback, while
 * listFirstItems() returns as soon as there is something to convert and leaves the feed running.
 * From then on takeListed() appends groups to the driver and listingEnded() closes its input. Both
 * ways share m_listingError: once it is set, later groups are refused.
 */
#include "cli/cli_run.h"

#include "cli/cli_options.h"
#include "cli/interrupts.h"
#include "cli/terminal.h"
#include "core/batch/batch_context.h"
#include "core/files/pathing.h"
#include "core/files/record_files.h"
#include "core/files/unique_items.h"

#include <QEventLoop>
#include <QFileInfo>

#include <functional>

using terminal::err;

namespace cli_run {

std::unique_ptr<FolderFeed> CliRun::feedFor(const QString& folder, bool folderNames) const
{
    FolderFeed::Options o;
    o.folder = folder;
    o.folderNames = folderNames;
    o.resultExts = resultExtensions(m_params.format);
    // The shard numbers are copied into the filter, so it does not depend on this object.
    if (m_r.shardN > 1)
        o.keep = [k = m_r.shardK, n = m_r.shardN](const QString& path) { return inShard(path, k, n); };
    // Four items per thread, but at least 64: 8 threads give 64, 32 threads give 128.
    o.firstAtLeast = std::max(64, 4 * m_r.threads);
    return std::make_unique<FolderFeed>(std::move(o));
}

// Blocks until the feed reports that it finished, also after an error has stopped it. Returns the
// error text, empty on success. The callback may get an empty list when the ledger leaves nothing
// of a group.
QString CliRun::listAll(const std::function<void(const QList<Item>&)>& take, SiblingIndex* siblings)
{
    m_feed = feedFor(m_in.listedWhileConverting, siblings != nullptr);
    QEventLoop wait;
    if (siblings)
        QObject::connect(m_feed.get(), &FolderFeed::folderListed,
                         [siblings](const QString& folder, const QStringList& names) { siblings->addFolder(folder, names); });
    QObject::connect(m_feed.get(), &FolderFeed::items, [&](QList<Item> items) {
        if (filterListed(items))
            take(items);
        else
            m_feed->stop();
    });
    QObject::connect(m_feed.get(), &FolderFeed::finished, [&] {
        m_listed = true;
        m_in.rejected += m_feed->counts().rejected;
        m_in.ownResults += m_feed->counts().ownResults;
        wait.quit();
    });
    m_feed->start();
    wait.exec();
    m_feed.reset();
    return m_listingError;
}

// Returns -1 with the feed still alive when converting can start, otherwise an exit code. A group
// that the ledger empties does not end the wait, so a folder where everything is done is read to
// its end.
int CliRun::listFirstItems()
{
    m_feed = feedFor(m_in.listedWhileConverting);
    QEventLoop wait;
    QObject::connect(m_feed.get(), &FolderFeed::items, [this, &wait](const QList<Item>& items) {
        if (!takeListed(items)) {
            m_feed->stop();
            wait.quit();
        } else if (!m_driver && !m_firstItems.isEmpty()) {
            wait.quit();
        }
    });
    QObject::connect(m_feed.get(), &FolderFeed::finished, [this, &wait] {
        listingEnded();
        wait.quit();
    });
    m_feed->start();
    wait.exec();
    // Past this point the batch takes what comes (see convert()).
    QObject::disconnect(m_feed.get(), nullptr, nullptr, nullptr);
    // These handlers use members alone; the ones just removed refer to the local event loop, which
    // is gone once this function returns.
    QObject::connect(m_feed.get(), &FolderFeed::items, [this](const QList<Item>& items) {
        if (!takeListed(items))
            m_feed->stop();
    });
    QObject::connect(m_feed.get(), &FolderFeed::finished, [this] { listingEnded(); });
    if (!m_listingError.isEmpty()) {
        m_feed.reset();
        err(QStringLiteral("kestrova-cli: %1").arg(m_listingError));
        return 2;
    }
    if (m_firstItems.isEmpty()) {
        m_feed.reset();
        sayOwnResults();
        return nothingToConvert();
    }
    return -1;
}

// Shortens the list in place to what is left to convert. False means that m_listingError is set
// and the caller has to stop the feed.
bool CliRun::filterListed(QList<Item>& items)
{
    if (!m_listingError.isEmpty())
        return false;
    // The rest of the record files' check was done before the listing began.
    if (const QString e = recordFileAmong(recordFiles(), items); !e.isEmpty()) {
        m_listingError = e;
        return false;
    }
    if (!m_ledger.isOpen())
        return true;
    // As a run over the whole list does before it filters: what killed runs left in the
    // output folders goes, also where everything turns out done before.
    if (m_r.action != Request::Action::DryRun)
        removeAbandonedTemporaries(items, m_params, &m_tidied);
    LedgerFiltered f;
    items = filterByLedger(m_ledger, items, m_settingsKey, m_r.retryFailed, &f);
    if (!f.error.isEmpty()) {
        m_listingError = QStringLiteral("--ledger: %1").arg(f.error);
        return false;
    }
    m_filtered.done += f.done;
    m_filtered.failedBefore += f.failedBefore;
    m_filtered.results += f.results;
    m_filtered.reconverted += f.reconverted;
    // Notes gather here until items next go to the driver, even if this group left none.
    m_firstNotes.insert(f.gone);
    return true;
}

bool CliRun::takeListed(QList<Item> items)
{
    if (!filterListed(items)) {
        if (m_driver) {
            // The files under way finish; nothing more starts.
            err(QStringLiteral("kestrova-cli: %1; stopping").arg(m_listingError));
            // Makes the run end with 2, where the interrupt raised below would alone give 130.
            m_recordLost = true;
            interrupts::raise();
        }
        return false;
    }
    if (items.isEmpty())
        return true;
    // Until the driver takes a growing list, groups pile up in m_firstItems, which convert() hands
    // over at the start.
    if (!m_driver || !m_driver->isListing()) {
        m_firstItems += items;
        return true;
    }
    m_driver->append(items, std::exchange(m_firstNotes, {}));
    // With 64 items so far, a group of 30 makes the total 94, and the estimate grows to match.
    m_total += int(items.size());
    m_timeLeft.grow(m_total);
    return true;
}

// Without a driver only the counts and m_listed are kept, and convert() closes the input later.
void CliRun::listingEnded()
{
    m_listed = true;
    const FolderFeed::Counts c = m_feed->counts();
    m_in.rejected += c.rejected;
    m_in.ownResults += c.ownResults;
    if (m_driver) {
        // The sizes of the items listed after the start, for the time left (a sample of
        // headers, as for a list known whole).
        m_timeLeft.readWork(m_driver->items().list(), m_firstCount);
        m_driver->endInput();
    }
}

}  // namespace cli_run
