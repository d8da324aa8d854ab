#include "core/batch/time_left.h"

#include <QCoreApplication>
#include <QStringList>

#include "model/log.h"

#include <QDateTime>

#include <cmath>

TimeLeft::TimeLeft(QObject* parent) : QObject(parent)
{
    now = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &TimeLeft::updateEstimationTimer);
}

void TimeLeft::startCounting(int n)
{
    start_time = now();
    item_count = n;
    completed_item_count = 0;
    total_bytes = 0;
    done_bytes = 0;
    timer.start();
    updateEstimation();
    emitEstimationUpdated();
}

void TimeLeft::addCompletedItem()
{
    if (!start_time)
        return;
    ++completed_item_count;
    updateEstimation();
}

void TimeLeft::setTotalBytes(qint64 bytes)
{
    if (start_time)
        total_bytes = bytes;
}

void TimeLeft::addDoneBytes(qint64 bytes)
{
    if (start_time && bytes > 0)
        done_bytes += bytes;
}

void TimeLeft::stopCounting()
{
    timer.stop();
    est_time_left_s.reset();
    start_time.reset();
    item_count = 0;
    completed_item_count = 0;
    total_bytes = 0;
    done_bytes = 0;
}

void TimeLeft::updateEstimation()
{
    if (item_count <= 0 || !start_time) {
        klog::error(QStringLiteral("[TimeLeft] Asked for an estimate before a batch started (%1 items)").arg(item_count));
        est_time_left_s.reset();
        return;
    }
    if (completed_item_count < 1) {
        est_time_left_s.reset();
        return;
    }
    const double elapsed = now() - *start_time;
    const int items_left = item_count - completed_item_count;
    if (total_bytes > 0 && done_bytes > 0 && elapsed > 0) {
        // The rate of the batch so far, over the bytes still to do; smoothed less than the
        // item count, since the bytes already follow the work.
        const double fresh = items_left <= 0 ? 0.0 : double(std::max<qint64>(0, total_bytes - done_bytes)) * elapsed / double(done_bytes);
        est_time_left_s = est_time_left_s ? fresh * 0.3 + *est_time_left_s * 0.7 : fresh;
        return;
    }
    const double per_item = elapsed / completed_item_count;
    if (!est_time_left_s)
        est_time_left_s = per_item * items_left;
    else if (items_left <= 0)
        est_time_left_s = 0.0;
    else
        est_time_left_s = per_item * items_left * 0.1 + *est_time_left_s * 0.9;
}

void TimeLeft::updateEstimationTimer()
{
    updateEstimation();
    if (est_time_left_s)
        *est_time_left_s -= 1.0;
    emitEstimationUpdated();
}

void TimeLeft::emitEstimationUpdated()
{
    emit update_time_left(est_time_left_s ? formatOutput(*est_time_left_s)
                                            : QCoreApplication::translate("TimeLeft", "Calculating time left..."));
}

QString TimeLeft::formatOutput(double remaining_s)
{
    if (remaining_s <= 1)
        return QCoreApplication::translate("TimeLeft", "Almost done...");
    const long long days = static_cast<long long>(remaining_s / 86400);
    const long long hours = static_cast<long long>(std::floor(remaining_s / 3600)) % 24;
    const long long minutes = static_cast<long long>(std::floor(remaining_s / 60)) % 60;
    const long long seconds = static_cast<long long>(std::fmod(remaining_s, 60));
    QStringList text;
    const std::pair<long long, const char*> parts[] = {{days, QT_TRANSLATE_NOOP("TimeLeft", "%1 d")},
                                                       {hours, QT_TRANSLATE_NOOP("TimeLeft", "%1 h")},
                                                       {minutes, QT_TRANSLATE_NOOP("TimeLeft", "%1 m")},
                                                       {seconds, QT_TRANSLATE_NOOP("TimeLeft", "%1 s")}};
    for (const auto& [value, unit] : parts)
        if (value != 0)
            text << QCoreApplication::translate("TimeLeft", unit).arg(value);
    return QCoreApplication::translate("TimeLeft", "%1 left").arg(text.join(QLatin1Char(' ')));
}
