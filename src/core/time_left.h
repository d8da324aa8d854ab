#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// Estimates how long the rest of a batch will take from the times at which items complete,
// smooths the estimate, counts it down once a second and emits a ready-made line of text.
class TimeLeft : public QObject {
    Q_OBJECT
public:
    explicit TimeLeft(QObject* parent = nullptr);

    void startCounting(int item_count);
    void addCompletedItem();
    void stopCounting();

    static QString _formatOutput(double remaining_s);
    std::optional<double> estimate() const { return est_time_left_s; }

    // Clock in seconds; replaceable so tests can drive time.
    std::function<double()> now;

signals:
    void update_time_left(const QString& text);

private:
    void _updateEstimation();
    void _updateEstimationTimer();
    void _emitEstimationUpdated();

    std::optional<double> est_time_left_s;
    std::optional<double> start_time;
    int item_count = 0;
    int completed_item_count = 0;
    QTimer timer;

    friend class TestTimeLeft;
};
