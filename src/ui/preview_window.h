#pragma once

#include "model/records.h"

#include <QDialog>

#include <atomic>
#include <memory>
#include <QImage>
#include <QTimer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QThreadPool;
class QTemporaryDir;

// Before and after, split at a line the user drags: the left of the line shows the source,
// the right the result. At 100 % (dragging the picture moves it) or fitted to the window.
class SplitView : public QWidget {
    Q_OBJECT
public:
    explicit SplitView(QWidget* parent = nullptr);
    void setImages(const QImage& before, const QImage& after);
    bool isEmpty() const { return m_before.isNull() && m_after.isNull(); }
    void setFit(bool fit);
    bool fit() const { return m_fit; }
    double split() const { return m_split; }
    void setSplit(double at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF imageRect() const;
    QImage m_before, m_after;
    bool m_fit = true;
    double m_split = 0.5;  // where the line is, as a share of the picture's width
    QPointF m_offset;      // at 100 %: the picture's shift from centred
    enum class Drag { None, Line, Picture } m_drag = Drag::None;
    QPointF m_last;
};

// What a preview found: both pictures, both sizes, the score and the settings used.
struct PreviewResult {
    QString error;  // empty when it worked
    QImage before, after;
    qint64 sourceBytes = -1, resultBytes = -1;
    double score = -1.0;
    QString settings;  // "JPEG XL, q 83" and the like
};

// Converts one file with the batch's own worker into a private temporary folder (never the
// output folder), off the window's thread, and shows the outcome. Follows the settings while
// it is open: a change starts a new preview and the one under way is dropped.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // `settingsNow` is asked for the current settings a few times a second.
    PreviewWindow(std::function<ConversionParams()> settingsNow, std::function<AppSettings()> appNow,
                  QWidget* parent = nullptr);
    ~PreviewWindow() override;
    void showFile(const QString& path);
    bool busy() const { return m_running > 0 && !m_shown; }
    const PreviewResult& result() const { return m_result; }
    SplitView* view() const { return m_view; }
    void cancel();
    // Starts a new preview when the settings changed since the last one (also run a few times
    // a second while the window is open).
    void checkSettings();
    // Fitted to the window, or pixel for pixel.
    void setFit(bool fit);

signals:
    void previewReady();

private:
    void start();
    void showResult(int generation, const PreviewResult& r);
    void showSource(int generation, const QString& file);

    std::function<ConversionParams()> m_settingsNow;
    std::function<AppSettings()> m_appNow;
    QString m_file;
    QByteArray m_lastSettings;
    int m_generation = 0;
    int m_running = 0;
    bool m_shown = false;
    PreviewResult m_result;
    SplitView* m_view;
    QLabel* m_info;
    QLabel* m_state;
    QPushButton* m_zoom;
    QPushButton* m_cancel;
    QTimer m_poll;
    std::unique_ptr<QThreadPool> m_pool;
    std::shared_ptr<std::atomic<bool>> m_stop;  // the conversion under way's stop
    bool m_placed = false;
};

namespace preview {
// Removes the private folders of previews whose program is no longer running (killed
// mid-preview), with the tools' temporary files inside them.
void removeLeftovers(const QString& tempDir);
}  // namespace preview
