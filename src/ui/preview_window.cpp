/*
 * Converts one file in the background with the current settings and shows source and result in one
 * picture, divided by a line the user can drag. A start reads the settings on the window's thread,
 * marks the previous run as stopped and hands copies to a pool thread, which converts, decodes and
 * scores in a temporary folder and posts the finished result back. A run number ties each result
 * to its start, so whatever arrives after a newer start or a cancel is dropped. While the window
 * is visible, a timer compares the conversion settings with those last used and starts again when
 * they differ. Widgets are touched on the window's thread alone; the pool threads work on copies
 * and a shared stop flag.
 */
#include "ui/preview_window.h"

#include "core/tools/process.h"

#include "core/batch/batch_context.h"
#include "core/engine/png_cicp.h"
#include "core/engine/savings_gate.h"
#include "core/engine/quality_target.h"
#include "core/engine/worker.h"
#include "core/engine/reasons.h"
#include "model/outcome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLocale>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <signal.h>
#endif

SplitView::SplitView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 240);
    // Without tracking, move events come only while a button is held, and the cursor could not
    // change when the mouse merely passes over the line.
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so paintEvent must fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SplitView::setImages(const QImage& before, const QImage& after)
{
    m_before = before;
    m_after = after;
    update();
}

void SplitView::setFit(bool fit)
{
    m_fit = fit;
    // Dropping the drag offset centres the picture again in either mode.
    m_offset = {};
    update();
}

void SplitView::setSplit(double at)
{
    m_split = std::clamp(at, 0.0, 1.0);
    update();
}

// Gives the picture's place in widget coordinates; painting and mouse handling both use it, so the
// line is grabbed where it is drawn. A 4000 x 3000 picture fitted into 900 x 600 becomes 800 x 600
// with its left edge at 50; unfitted it keeps its size and its left edge lies at -1550. The size
// comes from the source when there is one, so a result of another size is stretched to the same
// place and the details still line up. Without any picture the rectangle is empty.
QRectF SplitView::imageRect() const
{
    const QImage& img = m_before.isNull() ? m_after : m_before;
    if (img.isNull())
        return {};
    QSizeF size = img.size();
    if (m_fit)
        size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    QRectF r(QPointF(0, 0), size);
    r.moveCenter(QPointF(width() / 2.0, height() / 2.0) + m_offset);
    return r;
}

void SplitView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRectF r = imageRect();
    if (r.isEmpty())
        return;
    // Smoothing is for the scaled view only; at 100 % the pixels stay unblended.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_fit);
    const double x = r.left() + r.width() * m_split;
    // Left of the line the source, right of it the result; both drawn into the same place.
    p.save();
    p.setClipRect(QRectF(r.left(), r.top(), x - r.left(), r.height()));
    p.drawImage(r, m_before);
    p.restore();
    p.save();
    p.setClipRect(QRectF(x, r.top(), r.right() - x, r.height()));
    p.drawImage(r, m_after.isNull() ? m_before : m_after);
    p.restore();
    p.setPen(QPen(palette().highlight(), 2));
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    const QString left = tr("Before"), right = tr("After");
    const QFontMetrics fm(font());
    // Draws a label 6 units away from the line, on the side asked for. A text 40 wide gets a box
    // 52 wide, which on the left runs from x - 58 to x - 6. The top is held at 0 or below, so the
    // labels stay in view when the picture is dragged past the upper edge.
    const auto tag = [&](const QString& text, double at, bool toLeft) {
        const int w = fm.horizontalAdvance(text) + 12;
        QRectF box(toLeft ? at - w - 6 : at + 6, std::max(r.top(), 0.0) + 6, w, fm.height() + 6);
        p.fillRect(box, QColor(0, 0, 0, 150));
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
    };
    tag(left, x, true);
    tag(right, x, false);
}

void SplitView::mousePressEvent(QMouseEvent* event)
{
    const QRectF r = imageRect();
    const double x = r.left() + r.width() * m_split;
    m_last = event->position();
    // In the fitted view a press anywhere takes the line, as there is nothing to move; at 100 %
    // only a press less than 12 units from it does, and any other moves the picture. Taking the
    // line also makes it jump to the mouse at once.
    m_drag = std::abs(event->position().x() - x) < 12 || m_fit ? Drag::Line : Drag::Picture;
    if (m_drag == Drag::Line && !r.isEmpty())
        setSplit((event->position().x() - r.left()) / r.width());
}

void SplitView::mouseMoveEvent(QMouseEvent* event)
{
    const QRectF r = imageRect();
    if (m_drag == Drag::Line && !r.isEmpty()) {
        setSplit((event->position().x() - r.left()) / r.width());
    } else if (m_drag == Drag::Picture) {
        // The offset grows by the step since the last event, so m_last has to follow each time or
        // the picture would run ahead of the mouse.
        m_offset += event->position() - m_last;
        m_last = event->position();
        update();
    } else {
        const double x = r.left() + r.width() * m_split;
        setCursor(std::abs(event->position().x() - x) < 12 ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
}

void SplitView::mouseReleaseEvent(QMouseEvent*)
{
    m_drag = Drag::None;
}

namespace {
QThreadPool& previewPool()
{
    // Its own threads: a running batch never holds a preview up, nor the other way round.
    static QThreadPool pool;
    // With two threads a new run can begin while a superseded one is still winding down; a third
    // waits its turn.
    pool.setMaxThreadCount(2);
    return pool;
}

// A picture as a PNG the scorer and the window both read: a PNG as it is, anything else
// decoded into `dir` by the same tools the batch uses.
QString asPng(const QString& path, const QString& dir, const ToolRunner& runner, const QString& name)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    // The path returned may be the user's own file, not a copy, so callers may only read it.
    if (ext == QLatin1String("png"))
        return path;
    const QString png = QDir(dir).filePath(name);
    QString tool;
    // A type for which no decoder is found throws here and is given to ImageMagick instead. Errors
    // of the conversion itself are not caught and reach the caller.
    try {
        tool = runner.getDecoder(ext);
    } catch (...) {
        tool = runner.registry().IMAGE_MAGICK_PATH;
    }
    runner.convert(tool, path, png);
    mendUnspecifiedCicp(png);
    return png;
}

// Runs on a pool thread and blocks until everything is done. The temporary folder is deleted on
// return, so pictures and sizes must be read into the result before that; no path into the folder
// may leave this function. Failures come back as text in `error`.
PreviewResult runPreview(const QString& file, ConversionParams p, const AppSettings& s,
                         std::shared_ptr<const std::atomic<bool>> stop)
{
    PreviewResult out;
    // Named after the process, so that the next start can tell a folder left by a killed
    // program from one in use (preview::removeLeftovers).
    QTemporaryDir dir(QDir(QDir::tempPath())
                          .filePath(QStringLiteral("kestrova-preview-%1-XXXXXX").arg(QCoreApplication::applicationPid())));
    if (!dir.isValid()) {
        out.error = QCoreApplication::translate("PreviewWindow", "No temporary folder for the preview: %1").arg(dir.errorString());
        return out;
    }
    // Into the private folder, whatever the batch would do with the output and the source.
    p.custom_output_dir = true;
    p.custom_output_dir_path = dir.path();
    p.keep_dir_struct = false;
    // The worker is given the user's real file, so a setting that deletes sources must not take
    // effect here.
    p.delete_original = false;
    p.if_file_exists = Collision::Rename;
    // The savings limit is switched off for the run so that a result below it can still be shown;
    // the value is kept to say at the end what the batch would have done.
    const int gate = p.min_savings;
    p.min_savings = 0;
    // The tools' own temporary files (ImageMagick's pixel cache) go into the private folder
    // too, and a superseded preview's tools are stopped.
    ToolLimits limits;
    limits.tempDir = dir.path();
    limits.stop = std::move(stop);
    auto ctx = std::make_shared<BatchContext>(ToolRunner(ToolRegistry::program(), limits));
    Worker w(0, file, QFileInfo(file).absolutePath(), p, std::make_shared<const AppSettings>(s), 2, ctx);
    w.setAutoDelete(false);
    Outcome o;
    // The direct connection runs the lambda inside the emitting call, so `o` is filled by the time
    // run() returns. A queued one would need an event loop on this thread, which is busy here.
    QObject::connect(w.workerSignals(), &WorkerSignals::finished, w.workerSignals(), [&](const Outcome& x) { o = x; },
                     Qt::DirectConnection);
    w.run();
    if (o.status != OutcomeStatus::Converted || o.result.isEmpty()) {
        const QList<ErrorRow> rows = outcome::rows(o);
        // The last error row stands for the whole run; without a message the status text has to
        // do.
        const QString firstError = rows.isEmpty() ? QString() : explained(rows.last().id, rows.last().message);
        out.error = firstError.isEmpty() ? QCoreApplication::translate("PreviewWindow", "The file was not converted (%1).").arg(outcome::statusText(o.status))
                                         : firstError;
        return out;
    }
    const ToolRunner& runner = ctx->runner;
    QString before, after;
    try {
        before = asPng(file, dir.path(), runner, QStringLiteral("before.png"));
        after = asPng(o.result, dir.path(), runner, QStringLiteral("after.png"));
    } catch (const std::exception& e) {
        out.error = QString::fromUtf8(e.what());
        return out;
    }
    out.before = QImage(before);
    out.after = QImage(after);
    if (out.before.isNull() || out.after.isNull()) {
        out.error = QCoreApplication::translate("PreviewWindow", "The pictures could not be read for showing.");
        return out;
    }
    out.sourceBytes = QFileInfo(file).size();
    out.resultBytes = QFileInfo(o.result).size();
    out.score = o.score;  // Target Score scored it already
    // A negative score means none was made yet. If the scorer's output cannot be parsed it stays
    // negative, and the window shows "unknown".
    if (out.score < 0)
        if (const auto sc = quality_target::parseScore(
                runner.runProcessOutput({runner.registry().SSIMULACRA2_PATH, before, after})))
            out.score = *sc;
    // What the worker reports it used comes first, then "lossless", then the quality asked for
    // where the format has one. WebP at quality 80 without a report gives "q 80" after the
    // format's text.
    QString setting;
    if (!o.setting.isEmpty())
        setting = o.setting;
    else if (p.lossless)
        setting = QCoreApplication::translate("PreviewWindow", "lossless");
    else if (quality_target::applies(p.format, false) || p.format == Format::WebP)
        setting = QCoreApplication::translate("PreviewWindow", "q %1").arg(p.quality);
    out.settings = options::text(p.format) + (setting.isEmpty() ? QString() : QStringLiteral(", ") + setting);
    if (!savings_gate::keeps(gate, out.sourceBytes, out.resultBytes))
        out.settings += QCoreApplication::translate("PreviewWindow", " (the batch would skip it: saves only %1 %)")
                            .arg(QLocale().toString(savings_gate::saved(out.sourceBytes, out.resultBytes), 'f', 1));
    return out;
}
}  // namespace

// Both functions are called again for later runs, and the first on every timer tick, so what they
// refer to must outlive the window.
PreviewWindow::PreviewWindow(std::function<ConversionParams()> settingsNow, std::function<AppSettings()> appNow,
                             QWidget* parent)
    : QDialog(parent), m_settingsNow(std::move(settingsNow)), m_appNow(std::move(appNow))
{
    setWindowTitle(tr("Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_view = new SplitView(this);
    m_info = new QLabel(this);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_info->setWordWrap(true);
    m_state = new QLabel(this);
    m_zoom = new QPushButton(tr("100 %"), this);
    m_zoom->setToolTip(tr("Shows the pictures pixel for pixel (drag to move them), or fitted to the window."));
    m_cancel = new QPushButton(tr("Cancel"), this);
    auto* close = new QPushButton(tr("Close"), this);
    // The button names the view a click leads to, not the one being shown.
    connect(m_zoom, &QPushButton::clicked, this, [this] { setFit(!m_view->fit()); });
    connect(m_cancel, &QPushButton::clicked, this, &PreviewWindow::cancel);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* row = new QHBoxLayout;
    row->addWidget(m_state, 1);
    row->addWidget(m_zoom);
    row->addWidget(m_cancel);
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_info);
    layout->addLayout(row);
    resize(900, 640);
    m_poll.setInterval(400);
    connect(&m_poll, &QTimer::timeout, this, &PreviewWindow::checkSettings);
}

PreviewWindow::~PreviewWindow()
{
    // A run may outlive the window. It shares ownership of the flag, so setting it here stays
    // valid, and its result is dropped once the QPointer is null.
    if (m_stop)
        m_stop->store(true);
}

void PreviewWindow::showSource(int generation, const QString& file)
{
    // The source as Qt reads it (JPEG, PNG, WebP, GIF and the like), shown on both sides while
    // the result is made; other types wait for the conversion's own decode.
    QPointer<PreviewWindow> self(this);
    QThreadPool::globalInstance()->start([self, generation, file] {
        QImageReader reader(file);
        // Applies the orientation stored in the file, so that photos are not shown on their side.
        reader.setAutoTransform(true);
        QImage image = reader.canRead() ? reader.read() : QImage();
        if (image.isNull())
            return;
        // Posted to the application object because the window may be gone by then; `self` is
        // tested only on the main thread, where the window is destroyed. The source is shown only
        // if its run is still current and no result came first.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, image] {
                if (self && generation == self->m_generation && !self->m_shown && self->m_view->isEmpty())
                    self->m_view->setImages(image, image);
            },
            Qt::QueuedConnection);
    });
}

namespace preview {
void removeLeftovers(const QString& tempDir)
{
    const QFileInfoList dirs =
        QDir(tempDir).entryInfoList({QStringLiteral("kestrova-preview-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& d : dirs) {
        // "kestrova-preview-<pid>-XXXXXX": left over when that process is gone. A folder
        // without a process number comes from an older version and is left over too.
        const QString rest = d.fileName().mid(int(qstrlen("kestrova-preview-")));
        bool numbered = false;
        const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&numbered);
        // "4312-aB3dEf" gives process 4312, and the folder stays while that process runs. The
        // hyphen is required because a bare random ending such as "123456" would also read as a
        // number.
        if (numbered && rest.contains(QLatin1Char('-')) && processRuns(pid))
            continue;
        QDir(d.absoluteFilePath()).removeRecursively();
    }
}
}  // namespace preview

void PreviewWindow::setFit(bool fit)
{
    m_view->setFit(fit);
    m_zoom->setText(fit ? tr("100 %") : tr("Fit"));
}

void PreviewWindow::showFile(const QString& path)
{
    m_file = path;
    setWindowTitle(tr("Preview - %1").arg(QFileInfo(path).fileName()));
    // Remembered before the start, or the first timer tick would see a difference and convert a
    // second time.
    m_lastSettings = QByteArray::fromStdString(records::toJson(m_settingsNow()).dump());
    start();
    m_poll.start();
    show();
    raise();
}

void PreviewWindow::checkSettings()
{
    // The timer ends itself on the first tick after the window is hidden; showFile starts it
    // again.
    if (!isVisible()) {
        m_poll.stop();
        return;
    }
    // Compares the conversion settings as JSON text. Application settings are not part of it, so a
    // change there counts only from the next start.
    const QByteArray now = QByteArray::fromStdString(records::toJson(m_settingsNow()).dump());
    if (now != m_lastSettings) {
        m_lastSettings = now;
        start();
    }
}

void PreviewWindow::start()
{
    // The new number makes every earlier run stale, even one whose result is already waiting in
    // the event queue.
    const int generation = ++m_generation;
    ++m_running;
    m_shown = false;
    m_state->setText(tr("Converting %1…").arg(QFileInfo(m_file).fileName()));
    m_cancel->setEnabled(true);
    const QString file = m_file;
    const ConversionParams params = m_settingsNow();
    const AppSettings app = m_appNow();
    QPointer<PreviewWindow> self(this);
    // The conversion under way, if any, is no longer wanted: its tools stop.
    if (m_stop)
        m_stop->store(true);
    // Each run gets a flag of its own. Clearing the old one for reuse could let a run carry on
    // that was just told to stop.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<const std::atomic<bool>> stop = m_stop;
    if (m_view->isEmpty())
        showSource(generation, file);
    previewPool().start([self, generation, file, params, app, stop] {
        const PreviewResult r = runPreview(file, params, app, stop);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, r] {
                if (self)
                    self->showResult(generation, r);
            },
            Qt::QueuedConnection);
    });
}

void PreviewWindow::cancel()
{
    // The conversion under way stops (its tools are asked to) and its private folder goes;
    // nothing it made is shown.
    ++m_generation;
    if (m_stop)
        m_stop->store(true);
    // Set here because showResult returns early for a canceled run and leaves the text alone.
    m_state->setText(tr("Canceled."));
    m_cancel->setEnabled(false);
}

void PreviewWindow::showResult(int generation, const PreviewResult& r)
{
    // Counted down before the test, as stale runs come through here too and were counted at their
    // start.
    --m_running;
    if (generation != m_generation)
        return;  // canceled, or the settings changed meanwhile
    m_shown = true;
    m_result = r;
    m_cancel->setEnabled(false);
    if (!r.error.isEmpty()) {
        m_state->setText(tr("The preview failed."));
        m_info->setText(r.error);
        // Empty pictures clear the view, so an older result is not taken for this one.
        m_view->setImages({}, {});
        emit previewReady();
        return;
    }
    m_state->clear();
    m_view->setImages(r.before, r.after);
    // From 2,000,000 to 500,000 bytes gives -75, shown as the sign and "75.0" since the number is
    // formatted without its sign. An empty source counts as no change instead of dividing by zero.
    const double change = r.sourceBytes > 0 ? 100.0 * double(r.resultBytes - r.sourceBytes) / double(r.sourceBytes) : 0.0;
    m_info->setText(tr("Before: %1   After: %2 (%3%4 %)   Score: %5   %6")
                        .arg(formatBytes(r.sourceBytes, QLocale()), formatBytes(r.resultBytes, QLocale()),
                             change > 0 ? QStringLiteral("+") : QStringLiteral("\u2212"),
                             QLocale().toString(std::abs(change), 'f', 1),
                             r.score >= 0 ? QLocale().toString(r.score, 'f', 1) : tr("unknown"), r.settings));
    emit previewReady();
}
