#include "core/batch/time_left.h"

#include "core/batch/batch_driver.h"
#include "core/inspect/header_size.h"
#include "model/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

#include <cmath>
#include <queue>
#include <vector>

namespace {
// Items whose header is read before sampling starts, and the sample's size beyond them: a
// million files are not all opened to estimate the time.
constexpr int kHeadersInOrder = 2000;
constexpr int kHeaderSample = 20000;
// Target Score's median tries per image, until this batch's own searches say otherwise.
constexpr double kTriesPrior = 4.5;
// What starting an item's tools costs, in seconds, whatever the image's size.
constexpr double kStartCost = 0.1;
// Images smaller than this (pixels) take mostly the start cost.
constexpr double kSmallImage = 200'000;
// Seconds per pixel of a typical encode on one of a batch's workers (JPEG XL at effort 7 on
// a 2-core machine), the guess until the batch's own larger images say otherwise.
constexpr double kPixelPrior = 0.4e-6;
}  // namespace

TimeLeft::TimeLeft(QObject* parent) : QObject(parent)
{
    now = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &TimeLeft::updateEstimationTimer);
}

TimeLeft::~TimeLeft()
{
    if (reader_stop)
        reader_stop->store(true);
}

void TimeLeft::follow(BatchDriver* driver)
{
    connect(driver, &BatchDriver::workerStarted, this, &TimeLeft::itemStarted);
    connect(driver, &BatchDriver::outcome, this, &TimeLeft::itemEnded);
    connect(driver, &BatchDriver::searchStep, this, [this](int n, int tries, double) { searchStep(n, tries); });
    connect(driver, &BatchDriver::queueDropped, this, &TimeLeft::itemsDropped);
}

void TimeLeft::startCounting(int n)
{
    stopCounting();
    start_time = now();
    last_tick = *start_time;
    item_count = n;
    reader_stop = std::make_shared<std::atomic<bool>>(false);
    timer.start();
    emitEstimationUpdated();
}

void TimeLeft::startCounting(const QList<Item>& list, bool readSizes)
{
    startCounting(int(list.size()));
    if (readSizes)
        readWork(list, 0);
}

void TimeLeft::grow(int count)
{
    if (!start_time || count <= item_count)
        return;
    item_count = count;
    emitEstimationUpdated();
}

void TimeLeft::readWork(const QList<Item>& list, int from)
{
    if (!start_time || from >= list.size())
        return;
    // Sizes and headers are read on a pool thread and arrive in chunks; an item's header is
    // read once, a few kilobytes at most.
    const auto stop = reader_stop;
    QPointer<TimeLeft> self(this);
    QThreadPool::globalInstance()->start([self, stop, list, from] {
        const int count = int(list.size());
        const int sampled = count - from;
        const int stride = sampled > kHeadersInOrder + kHeaderSample ? (sampled - kHeadersInOrder) / kHeaderSample : 1;
        struct Read {
            int n;
            quint64 pixels;
            qint64 bytes;
        };
        QList<Read> chunk;
        const auto post = [&] {
            QMetaObject::invokeMethod(
                qApp,
                [self, stop, chunk = std::exchange(chunk, {})] {
                    if (!self || stop->load())
                        return;
                    for (const Read& r : chunk)
                        self->setItemWork(r.n, r.pixels, r.bytes);
                },
                Qt::QueuedConnection);
        };
        for (int n = from; n < count && !stop->load(); ++n) {
            const QString& path = list[n].path;
            const qint64 bytes = QFileInfo(path).size();
            quint64 pixels = 0;
            if (n - from < kHeadersInOrder || (n - from - kHeadersInOrder) % stride == 0) {
                const QSize size = headerSize(path);
                if (size.isValid())
                    pixels = quint64(size.width()) * quint64(size.height());
            }
            chunk.append({n, pixels, bytes});
            if (chunk.size() >= 1000)
                post();
        }
        if (!chunk.isEmpty())
            post();
    });
}

void TimeLeft::stopCounting()
{
    timer.stop();
    if (reader_stop)
        reader_stop->store(true);
    reader_stop.reset();
    est_time_left_s.reset();
    start_time.reset();
    item_count = 0;
    ended_count = 0;
    dropped_count = 0;
    most_running = 0;
    items.clear();
    done_seconds.clear();
    known_pixels = known_bytes = sized_work = 0.0;
    sized_count = 0;
    samples = {};
    running.clear();
    tries_sum = 0.0;
    tries_items = 0;
}

void TimeLeft::setItemWork(int n, quint64 pixels, qint64 bytes)
{
    if (!start_time || n < 0 || n >= item_count)
        return;
    ItemState& s = items[n];
    s.pixels = pixels;
    s.bytes = bytes;
    if (pixels > 0 && bytes > 0) {
        known_pixels += double(pixels);
        known_bytes += double(bytes);
    }
    if (pixels > 0) {
        sized_work += double(pixels);
        ++sized_count;
    }
}

void TimeLeft::itemStarted(int n)
{
    if (!start_time)
        return;
    ItemState& s = items[n];
    if (!s.ended)
        running.insert(n);
    s.startedAt = now();
    most_running = std::max(most_running, int(running.size()));
}

void TimeLeft::itemEnded(const Outcome& o)
{
    if (!start_time || o.n < 0 || o.status == OutcomeStatus::Canceled)
        return;
    ItemState& s = items[o.n];
    if (s.ended)
        return;
    s.ended = true;
    ++ended_count;
    running.remove(o.n);
    // A failure says little about what a conversion takes (most fail at once); everything
    // else that ran teaches the model.
    if (o.status == OutcomeStatus::Failed)
        return;
    const double seconds = o.seconds > 0 ? o.seconds : (s.startedAt >= 0 ? now() - s.startedAt : 0.0);
    if (seconds <= 0)
        return;
    samples.add(workOf(s), seconds);
    if (o.encodes > 1 || s.tries > 0) {
        tries_sum += double(std::max(o.encodes, s.tries));
        ++tries_items;
    }
}

void TimeLeft::searchStep(int n, int tries)
{
    if (start_time && items.contains(n)) {
        ItemState& s = items[n];
        s.tries = tries;
        s.lastStepAt = now();
        if (tries == 1 || s.firstStepAt < 0)  // a first try not heard of: as long as the others
            s.firstStepAt = s.startedAt + (s.lastStepAt - s.startedAt) / tries;
    }
}

void TimeLeft::itemsDropped(int count)
{
    dropped_count += count;
}

// A search's whole time from its tries so far: the first (which also prepares the scorer's
// reference, so it takes longer) as it went, the others at the pace of those after it.
double TimeLeft::searchTime(const ItemState& s, double tries) const
{
    const double first = s.firstStepAt - s.startedAt;
    const double pace = s.tries > 1 ? (s.lastStepAt - s.firstStepAt) / (s.tries - 1) : first;
    return first + pace * std::max(0.0, tries - 1);
}

double TimeLeft::workOf(const ItemState& s) const
{
    if (s.pixels > 0)
        return double(s.pixels);
    if (s.bytes >= 0 && known_bytes > 0)
        return std::max(1.0, double(s.bytes) * known_pixels / known_bytes);
    if (sized_count > 0)
        return sized_work / sized_count;
    return s.bytes > 0 ? double(s.bytes) : 1.0;
}

// The item's time as a fixed part plus a part per pixel, from the sums of what items took.
std::optional<TimeLeft::Model> TimeLeft::solve(const Sums& pts)
{
    if (pts.n == 0)
        return std::nullopt;
    Model m;
    if (pts.n >= 2 && pts.maxW >= 4 * pts.minW) {
        // Weighted least squares of sec = a + c w, weights 1 / sec² (relative errors: a tile
        // counts as much as a photo).
        const double det = pts.s00 * pts.s11 - pts.s01 * pts.s01;
        if (det > 0) {
            m.fixed = (pts.b0 * pts.s11 - pts.b1 * pts.s01) / det;
            m.perWork = (pts.s00 * pts.b1 - pts.s01 * pts.b0) / det;
        }
        if (det <= 0 || m.fixed < 0) {
            m.fixed = 0;
            m.perWork = pts.b1 / pts.s11;
        } else if (m.perWork < 0) {
            m.perWork = 0;
            m.fixed = pts.b0 / pts.s00;
        }
        return m;
    }
    // All of a size: the fixed part and the per-pixel part cannot be told apart. Small
    // images take what starting the tools takes, so their time is all fixed part and the
    // per-pixel part is a typical encoder's (kPixelPrior) until a larger image says more;
    // for larger ones the fixed part is at most the start cost, the rest per pixel.
    const double meanT = pts.sumT / pts.n;
    const double meanW = pts.sumW / pts.n;
    if (meanW < kSmallImage) {
        m.fixed = meanT;
        m.perWork = kPixelPrior;
    } else {
        m.fixed = std::min(kStartCost, 0.5 * meanT);
        m.perWork = std::max(0.0, meanT - m.fixed) / meanW;
    }
    return m;
}

void TimeLeft::Sums::add(double w, double sec)
{
    const double k = 1.0 / (sec * sec);
    ++n;
    s00 += k;
    s01 += k * w;
    s11 += k * w * w;
    b0 += k * sec;
    b1 += k * sec * w;
    sumT += sec;
    sumW += w;
    minW = n == 1 ? w : std::min(minW, w);
    maxW = n == 1 ? w : std::max(maxW, w);
}

// The model of an item's time now: the sums of what the ended items took (kept as they end,
// so a tick costs the running items only), with what the items still running add.
std::optional<TimeLeft::Model> TimeLeft::fit() const
{
    Sums points = samples;
    const double t = now();
    const double triesExpected = tries_items > 0 ? tries_sum / tries_items : kTriesPrior;
    // Until an item ended, a search under way says how long its item takes: its first try
    // (which also prepares the scorer's reference) and the pace of the later ones, for the
    // tries a search takes. Once items ended, they say it better: a search's tries differ
    // (the settings near the target take longest).
    if (samples.n == 0)
        for (const int n : running) {
            const ItemState& s = *items.constFind(n);
            if (s.tries > 0)
                points.add(workOf(s), searchTime(s, triesExpected));
        }
    std::optional<Model> m = solve(points);
    if (!m)
        return std::nullopt;
    // Items running longer than the model says are evidence too (a large one among small).
    bool more = false;
    for (const int n : running) {
        const ItemState& s = *items.constFind(n);
        const double ran = t - s.startedAt;
        if (s.tries == 0 && ran > m->predict(workOf(s))) {
            // It has run this long and is not done: half as long again is as likely as not.
            points.add(workOf(s), 1.5 * ran);
            more = true;
        }
    }
    if (more)
        m = solve(points);
    m->tries = triesExpected;
    return m;
}

std::optional<double> TimeLeft::freshEstimate() const
{
    if (!start_time)
        return std::nullopt;
    const std::optional<Model> m = fit();
    if (!m)
        return std::nullopt;
    const double t = now();
    QList<double> busy;                     // what each running item still takes
    QList<std::pair<int, double>> waiting;  // each item not started: its place and time (few)
    double waitingTotal = 0.0;
    const int unheard = std::max(0, item_count - int(items.size()) - dropped_count);
    const bool few = item_count - ended_count - dropped_count <= 5000;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const ItemState& s = it.value();
        if (s.ended)
            continue;
        if (s.startedAt < 0) {
            const double time = m->predict(workOf(s));
            if (few)
                waiting.append({it.key(), time});
            waitingTotal += time;
            continue;
        }
        const double ran = t - s.startedAt;
        double left = 0.0;
        if (s.tries > 0 && samples.n == 0) {
            // A search under way: the tries it is expected to take still (one at least) at the
            // pace of its own, less the time the current try has run.
            const double whole = searchTime(s, std::max(m->tries, double(s.tries + 1)));
            left = std::max(whole - (t - s.startedAt), 0.25 * (whole - (s.firstStepAt - s.startedAt)) / std::max(1.0, m->tries - 1));
        } else {
            // The model; an item past its prediction is given a little more.
            const double whole = m->predict(workOf(s));
            left = std::max(whole - ran, 0.15 * whole);
        }
        busy.append(left);
    }
    // Items not heard of yet (their sizes still being read) take the mean, after the rest.
    const double mean = m->predict(workOf(ItemState{}));
    const int side = std::max({1, most_running, int(busy.size())});
    if (few && waiting.size() + unheard <= 5000) {
        // Few left: the items in list order, each to the first worker free, as the batch
        // hands them out; the last to end sets the time.
        std::sort(waiting.begin(), waiting.end());
        std::priority_queue<double, std::vector<double>, std::greater<>> free;
        for (int i = 0; i < side; ++i)
            free.push(i < busy.size() ? busy[i] : 0.0);
        double end = 0.0;
        const auto give = [&](double time) {
            const double at = free.top() + time;
            free.pop();
            free.push(at);
            end = std::max(end, at);
        };
        for (const auto& [n, time] : waiting)
            give(time);
        for (int i = 0; i < unheard; ++i)
            give(mean);
        for (const double b : busy)
            end = std::max(end, b);
        return end;
    }
    // Many left: their time shared out over the workers.
    double total = waitingTotal + unheard * mean;
    double longest = 0.0;
    for (const double b : busy) {
        total += b;
        longest = std::max(longest, b);
    }
    return std::max(total / side, longest);
}

void TimeLeft::updateEstimation()
{
    const std::optional<double> fresh = freshEstimate();
    if (!fresh)
        return;
    if (!est_time_left_s) {
        est_time_left_s = *fresh;
        return;
    }
    // Close to the countdown: a blend, so the line does not jitter; far from it: the new
    // figure at once, so an estimate never lags behind the work.
    const double countdown = *est_time_left_s;
    const bool close = countdown > 0 && *fresh < 1.5 * countdown && *fresh > countdown / 1.5;
    est_time_left_s = close ? 0.5 * *fresh + 0.5 * countdown : *fresh;
}

void TimeLeft::updateEstimationTimer()
{
    if (!start_time) {
        klog::error(QStringLiteral("[TimeLeft] Asked for an estimate before a batch started (%1 items)").arg(item_count));
        emitEstimationUpdated();
        return;
    }
    const double t = now();
    if (est_time_left_s)
        *est_time_left_s -= t - last_tick;
    last_tick = t;
    updateEstimation();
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
