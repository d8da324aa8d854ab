#pragma once

#include "model/items.h"
#include "model/outcome.h"

#include <QHash>
#include <QSet>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

class BatchDriver;

// Estimates how long the rest of a batch will take and emits it as a line of text once a
// second, counting down between estimates.
//
// The estimate follows the work, not the items: each item's work is its pixels (read from
// its header in the background, so a file's metadata does not count), and an item takes a
// fixed part plus a part per pixel, both learned from this batch's own items as they end
// (the per-pixel part also from items still running once they outlast what it predicts).
// Target Score's tries count: a search under way says how far it got. The rest is shared
// out over the items running side by side, and the last item alone sets the end.
class TimeLeft : public QObject {
    Q_OBJECT
public:
    explicit TimeLeft(QObject* parent = nullptr);
    ~TimeLeft() override;

    // Follows a driver's items: started, ended, and Target Score's tries.
    void follow(BatchDriver* driver);

    // A batch of `items` starts; their sizes are read off the calling thread (`readSizes`
    // off: tests give them with setItemWork).
    void startCounting(const QList<Item>& items, bool readSizes = true);
    void startCounting(int item_count);
    // A batch still being listed: `count` items are known now.
    void grow(int count);
    // Reads the sizes of list[from…] (the items of the batch, in its order), as startCounting does.
    void readWork(const QList<Item>& list, int from);
    void stopCounting();

    // An item's pixels (0: unknown) and bytes (-1: unknown).
    void setItemWork(int n, quint64 pixels, qint64 bytes);
    void itemStarted(int n);
    void itemEnded(const Outcome& o);
    // Target Score: item `n` ended try `tries` of its search.
    void searchStep(int n, int tries);
    // Items that will not run (a canceled queue).
    void itemsDropped(int count);

    static QString formatOutput(double remaining_s);
    std::optional<double> estimate() const { return est_time_left_s; }
    // A fresh estimate of the seconds left, from what is known now; nothing before anything
    // has been learned.
    std::optional<double> freshEstimate() const;

    // Clock in seconds; replaceable so tests can drive time.
    std::function<double()> now;

signals:
    void update_time_left(const QString& text);

private:
    struct ItemState {
        quint64 pixels = 0;
        qint64 bytes = -1;
        double startedAt = -1.0;
        int tries = 0;
        double firstStepAt = -1.0;
        double lastStepAt = -1.0;
        bool ended = false;
    };
    struct Model {
        double fixed = 0.0;     // seconds an item takes whatever its size
        double perWork = 0.0;   // seconds per unit of work (a pixel)
        double tries = 0.0;     // Target Score: tries an item takes (0: no search seen)
        double predict(double work) const
        {
            return fixed + perWork * work;
        }
    };

    void updateEstimation();
    void updateEstimationTimer();
    void emitEstimationUpdated();
    // The sums a fit of an item's time needs, over (work, seconds) pairs.
    struct Sums {
        int n = 0;
        double s00 = 0, s01 = 0, s11 = 0, b0 = 0, b1 = 0;  // weighted least squares, 1 / sec²
        double sumT = 0, sumW = 0, minW = 0, maxW = 0;
        void add(double w, double sec);
    };
    static std::optional<Model> solve(const Sums& sums);
    double workOf(const ItemState& s) const;
    double searchTime(const ItemState& s, double tries) const;
    std::optional<Model> fit() const;

    std::optional<double> est_time_left_s;
    std::optional<double> start_time;
    double last_tick = 0.0;
    int item_count = 0;
    int ended_count = 0;
    int dropped_count = 0;
    int most_running = 0;
    QSet<int> running;  // items started and not ended
    QHash<int, ItemState> items;  // only items with something known
    QHash<int, double> done_seconds;
    // Sums over items whose pixels and bytes are both known, for items that only have bytes.
    double known_pixels = 0.0;
    double known_bytes = 0.0;
    double sized_work = 0.0;  // work of the items whose size is known, and their number
    int sized_count = 0;
    // What the ended items took: their work and seconds (converted, kept or skipped).
    Sums samples;
    double tries_sum = 0.0;
    int tries_items = 0;
    std::shared_ptr<std::atomic<bool>> reader_stop;
    QTimer timer;

    friend class TestTimeLeft;
};
