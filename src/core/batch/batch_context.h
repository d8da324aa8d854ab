#pragma once

#include "core/tools/memory_need.h"
#include "model/items.h"
#include "model/outcome.h"
#include "model/records.h"
#include "core/files/siblings.h"
#include "core/tools/tool_runner.h"

#include <QLockFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A folder for the tools' own temporary files (ImageMagick's pixel cache and the like),
// one per batch, removed when the batch ends. It is locked while in use: a folder left by a
// program that was killed is recognised by its stale lock and removed by the next batch.
class ToolTempFolder {
public:
    ToolTempFolder();
    ~ToolTempFolder();
    QString path() const;  // empty when it could not be made
    // Removes the folders of earlier batches whose program no longer runs.
    static void removeAbandoned();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QLockFile> m_lock;
};

// What the workers of one batch share: the batch mutex, the temporary names handed out
// so far (so no two workers ever get the same one), and the tool runner.
struct BatchContext {
    explicit BatchContext(ToolRunner r = ToolRunner()) : runner(std::move(r))
    {
        memory.renewWhenIdle(memory_need::batchBudget());
    }

    QMutex mutex;
    QSet<QString> reserved;  // guarded by mutex
    // Under "Replace" only: the canonical paths of the batch's sources, which no result may
    // replace but its own, and the final names this batch has placed (guarded by mutex).
    QSet<QString> sources;
    QSet<QString> placed;  // keyed by nameKey (see name_folding.h)
    // The sources in case-folded form, for output folders that fold case (made when first
    // asked; guarded by mutex).
    const QSet<QString>& foldedSources()
    {
        if (m_foldedSources.size() != sources.size()) {
            m_foldedSources.clear();
            for (const QString& s : std::as_const(sources))
                m_foldedSources.insert(s.toCaseFolded());
        }
        return m_foldedSources;
    }
    // Rows an item adds when it converts (source path → id and message); a batch whose items
    // are still being listed adds to them as they come (guarded by notesMutex).
    QMutex notesMutex;
    QHash<QString, ErrorRow> notes;
    // The folders this batch has written temporary files to (guarded by mutex).
    QSet<QString> tidied;
    // The hash of what shapes a result (see Ledger::settingsKey), for the results' marks.
    qint64 settingsKey = 0;
    // In a resume or a watch: a result whose mark says it is this very conversion counts as
    // done, under every policy (see Worker::existingResult).
    bool doneByMark = false;
    // The batch keeps records (a ledger, a results file): each item's source and result get a
    // SHA-256 fingerprint in its outcome.
    bool fingerprints = false;
    // Each same-stem sibling's slot in its folder (guarded by mutex).
    SiblingIndex siblings;
    const ToolRunner runner;
    // The tools' temporary folder named in the runner's limits.
    std::unique_ptr<ToolTempFolder> toolTemp;
    // The items of every batch of the program (a Preview's too) share its memory: each waits
    // until what it needs fits (see Worker::admitMemory). Its total is what was free when a
    // batch began with nothing else running.
    MemoryAdmission& memory = MemoryAdmission::ofProcess();

private:
    QSet<QString> m_foldedSources;
};

// Removes the temporary files in `dir` that a program killed on this machine left behind (its
// process no longer runs), and those of another machine that are a week old; the count.
int removeAbandonedTemporaries(const QString& dir);
// A run on another machine that is known to be over (its ledger's lease was taken over from
// it): its temporary files are removed like this machine's own killed runs', at once.
void treatAsAbandoned(quint32 hostTag, qint64 pid);
// The same in the output folder of each item (a resume with nothing left to convert still
// tidies what a killed run left where it wrote); `done`, when given, holds the folders already
// tidied and gains those tidied now.
void removeAbandonedTemporaries(const QList<Item>& items, const ConversionParams& params,
                                QSet<QString>* done = nullptr);

// Reserves a temporary name ".kestrova-<name>_xxx.<ext>" in `dir` and creates it as an empty
// placeholder (see createPlaceholder): unique within the batch and on disk, also against
// other processes. Returns the path.
QString reserveTemporaryFile(BatchContext& ctx, const QString& dir, const QString& name, const QString& ext);
