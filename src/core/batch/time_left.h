#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// Estimates how long the rest of a batch will take, smooths the estimate, counts it down once
// a second and emits a ready-made line of text. Once the batch's total source bytes are known,
// the estimate follows the bytes done and left (images of very different sizes take very
// different times); until then, the items done and left.
class TimeLeft : public QObject {
    Q_OBJECT
public:
    explicit TimeLeft(QObject* parent = nullptr);

    void startCounting(int item_count);
    void addCompletedItem();
    // The sources' bytes of the whole batch, when known (they may come after the start).
    void setTotalBytes(qint64 bytes);
    // The bytes of a source that ended.
    void addDoneBytes(qint64 bytes);
    void stopCounting();

    static QString formatOutput(double remaining_s);
    std::optional<double> estimate() const { return est_time_left_s; }

    // Clock in seconds; replaceable so tests can drive time.
    std::function<double()> now;

signals:
    void update_time_left(const QString& text);

private:
    void updateEstimation();
    void updateEstimationTimer();
    void emitEstimationUpdated();

    std::optional<double> est_time_left_s;
    std::optional<double> start_time;
    int item_count = 0;
    int completed_item_count = 0;
    qint64 total_bytes = 0;
    qint64 done_bytes = 0;
    QTimer timer;

    friend class TestTimeLeft;
};
