#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// Fetches the version document once, on the thread it was moved to.
class UpdateWorker : public QObject {
    Q_OBJECT
public:
    static constexpr int TIMEOUT_MS = 10000;
    explicit UpdateWorker(QUrl url, int timeoutMs = TIMEOUT_MS);

public slots:
    void run();

signals:
    void status_code_error(int code);
    void misc_error(const QString& text);
    void json(const QVariantMap& document);
    void finished();

private:
    QUrl m_url;
    int m_timeoutMs;
};

// Owns the check's thread and turns the worker's results into user-facing texts.
class UpdateRunner : public QObject {
    Q_OBJECT
public:
    explicit UpdateRunner(QUrl url, QObject* parent = nullptr, int timeoutMs = UpdateWorker::TIMEOUT_MS);
    void run();
    bool isRunning() const { return thread != nullptr; }

signals:
    void error(const QString& text);
    void json(const QVariantMap& document);
    void finished();

private:
    void handleErrorStatusCode(int code);
    void handleError(const QString& text);
    void handleFinish();

    QUrl m_url;
    int m_timeoutMs;
    UpdateWorker* worker = nullptr;
    class QThread* thread = nullptr;
};
