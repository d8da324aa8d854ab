#pragma once

#include "core/batch/batch_context.h"
#include "core/engine/encoder_command.h"
#include "core/inspect/image_header.h"
#include "core/files/placement.h"
#include "core/files/result_mark.h"
#include "core/engine/proxy.h"
#include "core/engine/verification.h"
#include "core/inspect/resource_guard.h"
#include "model/outcome.h"
#include "model/records.h"

#include <QDateTime>
#include <QFileDevice>
#include <QObject>
#include <QRunnable>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// Lives on the thread that created the worker, so its signals reach that thread's
// receivers as queued calls.
class WorkerSignals : public QObject {
    Q_OBJECT
signals:
    void started(int m_index);
    void completed(int m_index);
    void canceled(int m_index);
    // Target Score: a try of the search ended (`tries` so far, the score it reached).
    void searchStep(int m_index, int tries, double score);
    // The item's record, right before `completed` or `canceled`: its errors and warnings too.
    void finished(const Outcome& outcome);
};

// Converts one image of a batch on a pool thread. `finished` carries the item's record, with
// every error and warning of the item, followed by `completed`, or by `canceled` for a
// canceled item.
class Worker : public QRunnable {
public:
    // Item `n` of its batch: `path` to convert, `anchor` the folder it was added from.
    Worker(int n, const QString& path, const QString& anchor, const ConversionParams& params,
           std::shared_ptr<const AppSettings> settings, int threads, std::shared_ptr<BatchContext> ctx);
    ~Worker() override;

    WorkerSignals* workerSignals() const { return m_signals; }
    void run() override;

    bool needsCmykProxy() const;
    bool needsLowBitProxy() const;
    bool needsUprightProxy() const;
    void runChecks();
    void makeProxy();
    void setupConversion();
    void finishConversion();
    void postConversionRoutines();

    // Format steps.
    void convert();
    void losslesslyRecompressJPEG();
    void reconstructJPEG();
    void smallestLossless();

private:
    EncodeSource encodeSource() const;
    QString reserveTempPath(const QString& name, const QString& ext);
    void releaseTemps();
    void intelligentEffortTrial(const QString& tool, QStringList& args);
    void targetScoreSearch(const QString& tool, const QStringList& args);
    struct Scored {
        QString path;  // a temporary file of the item
        int quality = 0;
        double score = 0.0;
        qint64 bytes = 0;
        int encodes = 0;
        bool reached = false;
    };
    std::optional<Scored> scoreSearch(Format format, const QString& tool, const QStringList& args, const QString& ext,
                                      const QString& ref, qint64 beat);
    void admitMemory();
    static quint64 capFor(quint64 granted, quint64 needed);
    std::optional<ErrorRow> memoryFailure(const std::optional<QString>& tool) const;
    std::optional<double> scoreOf(const QString& result, const QString& ext, const QString& ref, QByteArray& said);
    std::optional<double> scoreInSession(const QString& decoded, const QString& ref, QByteArray& said);
    bool plainSrgb(const QString& result, const QString& ext) const;
    void smallestAtScore();
    QString scoreReference();
    bool belowSavingsGate(qint64 resultBytes);
    void moveToTrash(const QString& path);
    void finishTemporaryResult();
    void readThroughAlias();
    QString makeAlias(const QString& target, const QString& name);
    void removeAliases();
    void placeResult();
    QString placeUnderNewName();
    // The result's name for the k-th step from this source's slot (see SiblingIndex).
    QString resultName(qint64 k) const;
    void takeSlot(const QString& ext);
    // Under "Skip": whether this source's result is already there; in a resume or a watch,
    // also under the other policies, whether this very conversion is (sets final_output to it).
    bool existingResult();
    void adoptEarlierResult();
    // Own: this source's result; Done: this very conversion (same source contents, same
    // settings), made by any run or process.
    // Source: the name is this item's own source (a result in its own format).
    enum class NameState { Free, Own, Done, Source, Other, OtherSource, OtherResult, Unmarked };
    NameState nameState(const QString& path) const;
    void deleteOriginal();
    void replaceSource(const QString& path);
    static constexpr quint64 kWebpMaxSide = 16383;
    bool tooLargeForWebP() const;
    bool verifies() const;
    verification::Kind verificationKind() const;
    QString decodeToPicture(const QString& path, const QString& ext, QStringList args, bool source = false);
    std::optional<std::pair<qint64, qint64>> expectedSize() const;
    void verifyResult(const QString& result);
    void verifyScore(const QString& result, const QString& ext);

    WorkerSignals* m_signals;
    ConversionParams m_params;
    std::shared_ptr<const AppSettings> m_settings;
    std::shared_ptr<BatchContext> m_ctx;
    Proxy m_proxy;
    int m_index;    // the item's index in its batch
    int m_threads;  // threads its tools may use
    QString m_sourcePath;  // the user's file (or the link it is read through)
    QString m_stem;        // its name without the extension
    QString m_ext;         // its extension, lower case
    QString m_dir;         // its folder
    QString m_readPath;    // what the encoder reads: the source, or a proxy standing in for it
    QString m_anchor;      // the folder it was added from
    QString m_output;      // the result while it is made (a temporary name)
    QString m_outputDir;
    QString m_outputExt;
    QString m_finalOutput;  // the result's own name
    qint64 m_slot = 0;         // the result's slot among same-stem siblings
    bool m_foldCase = false;
    QString m_outputFolder;    // the output folder itself, where m_outputDir may be a link to it
    // A path under m_outputDir as under the output folder itself.
    QString inOutputFolder(const QString& path) const;   // the output folder takes names that differ only in case for one
    result_mark::Mark m_mark;  // what the result's mark says (see result_mark.h)
    bool m_doneBefore = false; // this very conversion was found done (see existingResult)
    std::optional<ScalingParams> m_scaling;
    bool m_skip = false;

    // Temporary names this worker reserved; whatever still exists at the end is removed.
    QStringList m_temps;
    // The source's attributes, read before anything can replace it.
    QDateTime m_srcAccessed, m_srcModified;
    QFileDevice::Permissions m_srcPermissions;
    QString m_nativeSource;                   // a source whose name is not valid UTF-8
    std::unique_ptr<QTemporaryDir> m_aliasDir;  // holds the links it is read and written through
    QStringList m_aliases;
    std::optional<FileIdentity> m_srcIdentity;     // the source as the checks saw it
    std::optional<FileIdentity> m_resultIdentity;  // the result as it was placed
    QList<ErrorRow> m_warnings;  // reported with the item when it converts
    int m_orientation = 0;         // the source's EXIF orientation (JPEG), 0 when none
    bool m_turnedUpright = false;  // its proxy's pixels were turned upright
    std::optional<DeclaredSize> m_declared;  // the source's header, read once by the checks
    std::optional<DeclaredWork> m_work;      // the source's pixel size, as the checks learnt it
    void finishOutcome(Outcome& o, bool canceled) const;
    std::optional<ErrorRow> m_failure;  // the error row that ended the item
    QString m_setting;         // Target Score: the setting found ("q 83")
    double m_score = -1.0;     // and its score
    int m_encodes = 0;         // and the encodes it took
    QString m_scoreReference;  // and the picture it scored against
    // The scorer kept running for the reference it was started with (m_scorerReference).
    std::unique_ptr<ToolSession> m_scorer;
    // The memory the item was admitted with (see MemoryAdmission), held until it ends, and
    // the cap its tools run under meanwhile.
    quint64 m_memoryNeed = 0;
    quint64 m_memoryGrant = 0;
    std::shared_ptr<void> m_admitted;
    std::optional<ScopedItemMemory> m_itemMemory;
    ItemMemory m_scorerMemory;  // the part of the scorer kept running beside the tries
    QString m_scorerReference;
    QString m_scoredDigest;    // and the SHA-256 of the bytes it scored (when it will be verified)
    bool m_jpegTranscoded = false;  // the result keeps the source's JPEG inside a JPEG XL
    QString m_verified;        // how the result was checked before the source went
    QString m_sourceSha256;    // fingerprints for the records (when the batch keeps them)
    QString m_resultSha256;
    QString m_gateMessage;     // the savings gate dropped the result: why
    double m_gateSaving = 0.0;  // and what it would have saved, in %
    struct Placed {
        QString path;
        qint64 bytes = -1;
        int width = 0;
        int height = 0;
    };
    Placed measureResult() const;
    std::optional<Placed> m_placed;  // the result, once it has its final name
    ToolView m_tools;                        // what the tools told of the source, asked once
};
