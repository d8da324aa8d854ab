#include "ui/update_worker.h"

#include "model/log.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

UpdateWorker::UpdateWorker(QUrl url, int timeoutMs, QList<QSslCertificate> extraCa)
    : m_url(std::move(url)), m_timeoutMs(timeoutMs), m_extraCa(std::move(extraCa))
{
}

void UpdateWorker::run()
{
    QNetworkAccessManager manager;
    QNetworkRequest request(m_url);
    // Redirects are followed and certificates verified (the client's defaults); a silent
    // server ends the wait after the time-out.
    request.setTransferTimeout(m_timeoutMs);
    if (!m_extraCa.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_extraCa);
        request.setSslConfiguration(ssl);
    }
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(MAX_BODY_BYTES + 1);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer time-out only measures silence: a server that sends a byte now and then,
    // or far more than a version document, is cut off here.
    bool tooLarge = false;
    bool overdue = false;
    connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (!tooLarge && (received > MAX_BODY_BYTES || total > MAX_BODY_BYTES)) {
            tooLarge = true;
            reply->abort();
        }
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, [&] {
        overdue = true;
        reply->abort();
    });
    deadline.start(m_timeoutMs + DEADLINE_EXTRA_MS);
    loop.exec();
    deadline.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (tooLarge) {
        emit misc_error(tr("Parsing JSON failed."));
        klog::error(QStringLiteral("[UpdateChecker] The version document is larger than %1 bytes.").arg(MAX_BODY_BYTES));
    } else if (overdue) {
        emit misc_error(tr("Couldn't connect to the server."));
        klog::error(QStringLiteral("[UpdateChecker] No complete answer within %1 ms.").arg(m_timeoutMs + DEADLINE_EXTRA_MS));
    } else if (reply->error() != QNetworkReply::NoError && !status.isValid()) {
        emit misc_error(tr("Couldn't connect to the server."));
        klog::error(QStringLiteral("[UpdateChecker] %1").arg(reply->errorString()));
    } else if (status.toInt() != 200) {
        emit status_code_error(status.toInt());
    } else {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &error);
        // Valid JSON that is not an object carries no version either: a parse failure.
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            emit misc_error(tr("Parsing JSON failed."));
        else
            emit json(doc.object().toVariantMap());
    }
    reply->deleteLater();
    emit finished();
}

UpdateRunner::UpdateRunner(QUrl url, QObject* parent, int timeoutMs, QList<QSslCertificate> extraCa)
    : QObject(parent), m_url(std::move(url)), m_timeoutMs(timeoutMs), m_extraCa(std::move(extraCa))
{
}

void UpdateRunner::run()
{
    worker = new UpdateWorker(m_url, m_timeoutMs, m_extraCa);
    thread = new QThread;
    connect(thread, &QThread::started, worker, &UpdateWorker::run);
    connect(worker, &UpdateWorker::finished, this, &UpdateRunner::handleFinish);
    connect(worker, &UpdateWorker::json, this, &UpdateRunner::json);
    connect(worker, &UpdateWorker::status_code_error, this, &UpdateRunner::handleErrorStatusCode);
    connect(worker, &UpdateWorker::misc_error, this, &UpdateRunner::handleError);
    worker->moveToThread(thread);
    thread->start();
}

void UpdateRunner::handleErrorStatusCode(int code)
{
    if (code == 404)
        emit error(tr("Version file not found."));
    else if (code == 500)
        emit error(tr("Internal server error."));
    else
        emit error(tr("Error, status code: %1").arg(code));
}

void UpdateRunner::handleError(const QString& text)
{
    emit error(text);
}

void UpdateRunner::handleFinish()
{
    if (thread && thread->isRunning()) {
        thread->requestInterruption();
        thread->quit();
        thread->wait();
    }
    if (thread)
        thread->deleteLater();
    thread = nullptr;
    if (worker)
        worker->deleteLater();
    worker = nullptr;
    emit finished();
}
