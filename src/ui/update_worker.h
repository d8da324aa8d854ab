#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// Fetches the version document once, on the thread it was moved to.
class UpdateWorker : public QObject {
    Q_OBJECT
public:
    static constexpr int TIMEOUT_MS = 10000;
    // A version document is a few hundred bytes; anything past this is not one.
    static constexpr qint64 MAX_BODY_BYTES = 64 * 1024;
    // An answer's status line and headers: a few hundred bytes from any real server.
    static constexpr qint64 MAX_HEADER_BYTES = 32 * 1024;
    static constexpr int MAX_REDIRECTS = 5;
    // The whole check ends this long after the silence time-out, however the server drips.
    static constexpr int DEADLINE_EXTRA_MS = 5000;
    // `extraCa`: certificate authorities trusted besides the system's (tests only).
    explicit UpdateWorker(QUrl url, int timeoutMs = TIMEOUT_MS, QList<QSslCertificate> extraCa = {});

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
    QList<QSslCertificate> m_extraCa;
};

// Owns the check's thread and turns the worker's results into user-facing texts.
class UpdateRunner : public QObject {
    Q_OBJECT
public:
    explicit UpdateRunner(QUrl url, QObject* parent = nullptr, int timeoutMs = UpdateWorker::TIMEOUT_MS,
                          QList<QSslCertificate> extraCa = {});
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
    QList<QSslCertificate> m_extraCa;
    UpdateWorker* worker = nullptr;
    class QThread* thread = nullptr;
};
