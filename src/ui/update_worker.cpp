/*
 * Fetches a JSON document over HTTP or HTTPS on a thread of its own and reports the outcome
 * through signals. UpdateRunner::run() creates a worker and its thread; the worker calls getOnce()
 * for the first address and for each redirect it follows, then turns the last Answer into one
 * result signal, followed by finished. The runner passes the document on, words the errors for the
 * user, and stops the thread in handleFinish() before it sends its own finished. Listeners
 * therefore have the result by the time finished arrives.
 */
#include "ui/update_worker.h"

#include "model/log.h"
#include "kestrova_version.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QTimer>

UpdateWorker::UpdateWorker(QUrl url, int timeoutMs, QList<QSslCertificate> extraCa)
    : m_url(std::move(url)), m_timeoutMs(timeoutMs), m_extraCa(std::move(extraCa))
{
}

namespace {
// One answer of the server, as far as it was read.
struct Answer {
    // Complete means only that the whole answer arrived, whatever its status. The other three are
    // failures, and UpdateWorker::run() words TooLarge like a parse error and the remaining two as
    // a failed connection.
    enum Kind { Complete, NoConnection, TooLarge, Overdue } kind = NoConnection;
    int status = 0;
    QByteArray location;  // a redirect's target
    QByteArray body;
    QString detail;       // for the log
};

// The value of header `name` (lower case) in a response head, or empty.
QByteArray headerValue(const QList<QByteArray>& lines, const QByteArray& name)
{
    // The first match wins. The lines still end in "\r", which trimmed() removes: "Content-Length:
    // 42\r" gives "42". The status line has no colon before a name that is asked for, so it is
    // passed over.
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// A chunked body decoded; false while it is not complete yet (or not valid).
bool dechunk(const QByteArray& raw, QByteArray* out)
{
    // Each call decodes the raw bytes again from the start, so leftovers of an earlier, incomplete
    // try must go. After a false result the output may hold only the first chunks.
    out->clear();
    qsizetype at = 0;
    while (true) {
        const qsizetype eol = raw.indexOf("\r\n", at);
        if (eol < 0)
            return false;
        bool ok = false;
        // The size is hexadecimal and may be followed by an extension after a semicolon: "1a;x=1"
        // means 26 bytes.
        const qint64 size = raw.mid(at, eol - at).split(';').first().trimmed().toLongLong(&ok, 16);
        // The upper bound also keeps the sums below from overflowing on an absurd size.
        if (!ok || size < 0 || size > UpdateWorker::MAX_BODY_BYTES + 1)
            return false;
        if (size == 0)
            return true;
        // The chunk counts only with its closing line break. For "5\r\nhello\r\n" the size line
        // ends at 1, and 1 + 2 + 5 + 2 = 10 is the full length, where the next chunk would start.
        if (eol + 2 + size + 2 > raw.size())
            return false;
        out->append(raw.mid(eol + 2, size));
        at = eol + 2 + size + 2;
    }
}

// GET `url` over HTTP/1.1, the connection closed after the answer. Reads at most
// MAX_HEADER_BYTES of head and MAX_BODY_BYTES of body: a server that sends more, or sends
// nothing for `silenceMs`, or takes longer than `deadlineMs` in all, is cut off.
Answer getOnce(const QUrl& url, int silenceMs, int deadlineMs, const QList<QSslCertificate>& extraCa)
{
    Answer answer;
    QSslSocket socket;
    socket.setReadBufferSize(64 * 1024);
    const bool tls = url.scheme() == QLatin1String("https");
    // Declared after the socket and so destroyed before it. The loop is the context of every
    // connection below, which end with it, so nothing the socket emits during its own destruction
    // can reach locals that are gone.
    QEventLoop loop;
    QByteArray head, raw;
    bool headDone = false;
    bool chunked = false;
    // -1 stands for no Content-Length; a chunked body ignores the length altogether.
    qint64 length = -1;
    bool over = false;  // the first end is the answer: what aborting the socket sets off is not
    const auto finish = [&](Answer::Kind kind, const QString& detail = {}) {
        if (over)
            return;
        // Set before abort(), whose signals can lead back into take() and this function.
        over = true;
        answer.kind = kind;
        answer.detail = detail;
        socket.abort();
        loop.quit();
    };
    // Whether the body is all there.
    const auto bodyDone = [&](bool closed) {
        if (chunked)
            return dechunk(raw, &answer.body);
        if (length >= 0 && raw.size() >= length) {
            answer.body = raw.left(length);
            return true;
        }
        // With neither chunks nor a length, only the end of the connection marks the end of the
        // body. If a length was given, closing early leaves the body incomplete.
        if (closed && length < 0) {
            answer.body = raw;
            return true;
        }
        return false;
    };
    // Moves the waiting bytes into the head up to the blank line, then into the raw body, and ends
    // the exchange once the answer is complete or breaks a limit. `closed` says that no more bytes
    // will come, so whatever is still unfinished then is a failure.
    const auto take = [&](bool closed) {
        while (!over && socket.bytesAvailable() > 0) {
            QByteArray bytes = socket.read(64 * 1024);
            if (!headDone) {
                head += bytes;
                // Searched in everything gathered so far, because the blank line may be split
                // between two reads.
                const qsizetype end = head.indexOf("\r\n\r\n");
                if (end < 0) {
                    if (head.size() > UpdateWorker::MAX_HEADER_BYTES)
                        return finish(Answer::TooLarge, QStringLiteral("a head of more than %1 bytes").arg(UpdateWorker::MAX_HEADER_BYTES));
                    continue;
                }
                // Checked again here, as the read that brings the blank line may itself cross the
                // limit.
                if (end > UpdateWorker::MAX_HEADER_BYTES)
                    return finish(Answer::TooLarge, QStringLiteral("a head of more than %1 bytes").arg(UpdateWorker::MAX_HEADER_BYTES));
                headDone = true;
                // What follows the blank line in the same read already belongs to the body.
                bytes = head.mid(end + 4);
                const QList<QByteArray> lines = head.left(end).split('\n');
                const QList<QByteArray> status = lines.first().trimmed().split(' ');
                bool ok = false;
                // "HTTP/1.1 200 OK" splits into three parts and gives 200; a first line of another
                // form leaves ok false and ends the exchange.
                answer.status = status.size() >= 2 && status[0].startsWith("HTTP/") ? status[1].toInt(&ok) : 0;
                if (!ok)
                    return finish(Answer::NoConnection, QStringLiteral("not an HTTP answer"));
                chunked = headerValue(lines, "transfer-encoding").toLower().contains("chunked");
                const QByteArray len = headerValue(lines, "content-length");
                length = len.isEmpty() ? -1 : len.toLongLong(&ok);
                if (!len.isEmpty() && (!ok || length < 0))
                    return finish(Answer::NoConnection, QStringLiteral("a broken Content-Length"));
                answer.location = headerValue(lines, "location");
                if (length > UpdateWorker::MAX_BODY_BYTES)
                    return finish(Answer::TooLarge, QStringLiteral("a body of %1 bytes").arg(length));
            }
            raw += bytes;
            // The raw bytes include the chunk sizes and line breaks, so they get twice the room
            // and a little more; the exact limit is applied to the decoded body below.
            if (raw.size() > 2 * UpdateWorker::MAX_BODY_BYTES + 1024)
                return finish(Answer::TooLarge, QStringLiteral("a body of more than %1 bytes").arg(UpdateWorker::MAX_BODY_BYTES));
        }
        if (over)
            return;
        if (headDone && bodyDone(closed)) {
            if (answer.body.size() > UpdateWorker::MAX_BODY_BYTES)
                return finish(Answer::TooLarge, QStringLiteral("a body of more than %1 bytes").arg(UpdateWorker::MAX_BODY_BYTES));
            return finish(Answer::Complete);
        }
        if (closed)
            return finish(Answer::NoConnection, QStringLiteral("the connection closed before the answer was complete"));
    };
    // The silence timer starts anew whenever data arrives, while the deadline runs on, so a server
    // that trickles bytes is still stopped.
    QTimer silence, deadline;
    silence.setSingleShot(true);
    deadline.setSingleShot(true);
    QObject::connect(&silence, &QTimer::timeout, &loop, [&] { finish(Answer::Overdue, QStringLiteral("no answer within %1 ms").arg(silenceMs)); });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { finish(Answer::Overdue, QStringLiteral("no complete answer within %1 ms").arg(deadlineMs)); });
    QObject::connect(&socket, &QIODevice::readyRead, &loop, [&] {
        silence.start(silenceMs);
        take(false);
    });
    QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, [&] {
        if (loop.isRunning())
            take(true);
    });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
        // The server closing the connection is reported as an error, but it is the normal end
        // after "Connection: close", so the remaining bytes are read and judged first.
        if (e == QAbstractSocket::RemoteHostClosedError) {
            take(true);
            return;
        }
        finish(Answer::NoConnection, socket.errorString());
    });
    QObject::connect(&socket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), &loop,
                     [&](const QList<QSslError>& errors) {
                         finish(Answer::NoConnection, errors.isEmpty() ? QString() : errors.first().errorString());
                     });
    const QByteArray path = url.path(QUrl::FullyEncoded).isEmpty() ? QByteArray("/") : url.path(QUrl::FullyEncoded).toLatin1();
    const QByteArray query = url.hasQuery() ? "?" + url.query(QUrl::FullyEncoded).toLatin1() : QByteArray();
    // port() is -1 when the URL names none, and the Host header then goes without one.
    const QByteArray request = "GET " + path + query + " HTTP/1.1\r\nHost: " + url.host(QUrl::FullyEncoded).toLatin1()
                               + (url.port() > 0 ? ":" + QByteArray::number(url.port()) : QByteArray())
                               + "\r\nUser-Agent: Kestrova/" KESTROVA_VERSION "\r\nAccept: application/json\r\nConnection: close\r\n\r\n";
    const auto send = [&] {
        silence.start(silenceMs);
        socket.write(request);
    };
    if (tls) {
        // This is a copy of the default configuration, so the extra certificates count for this
        // socket alone, beside the usual ones.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        if (!extraCa.isEmpty())
            ssl.addCaCertificates(extraCa);
        socket.setSslConfiguration(ssl);
        // The request waits for the end of the TLS handshake, not just for the connection.
        QObject::connect(&socket, &QSslSocket::encrypted, &loop, send);
        socket.connectToHostEncrypted(url.host(), quint16(url.port(443)));
    } else {
        QObject::connect(&socket, &QAbstractSocket::connected, &loop, send);
        socket.connectToHost(url.host(), quint16(url.port(80)));
    }
    // Started before the loop, so looking up the host and connecting are covered as well.
    silence.start(silenceMs);
    deadline.start(deadlineMs);
    loop.exec();
    return answer;
}
}  // namespace

void UpdateWorker::run()
{
    // Redirects are followed (never from https to plain http) and certificates verified; the
    // answer's head and body are read only as far as a version document can reach.
    QUrl url = m_url;
    Answer answer;
    // At most MAX_REDIRECTS redirects are followed, and each request gets a full deadline of its
    // own. A redirect that is not followed stays the answer, and its status, 302 for instance, is
    // reported as an error.
    for (int hop = 0;; ++hop) {
        answer = getOnce(url, m_timeoutMs, m_timeoutMs + DEADLINE_EXTRA_MS, m_extraCa);
        const bool redirect = answer.kind == Answer::Complete && QList<int>{301, 302, 303, 307, 308}.contains(answer.status)
                              && !answer.location.isEmpty();
        if (!redirect || hop >= MAX_REDIRECTS)
            break;
        // The target may be relative: "/b" replaces the whole path, "b" only its last part.
        const QUrl next = url.resolved(QUrl::fromEncoded(answer.location));
        if (!next.isValid() || (url.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https"))
            || (next.scheme() != QLatin1String("https") && next.scheme() != QLatin1String("http")))
            break;  // a less safe target: the redirect's own status is the answer
        url = next;
    }
    switch (answer.kind) {
    case Answer::TooLarge:
        emit misc_error(tr("Parsing JSON failed."));
        klog::error(QStringLiteral("[UpdateChecker] The server sent %1.").arg(answer.detail));
        break;
    case Answer::Overdue:
    case Answer::NoConnection:
        emit misc_error(tr("Couldn't connect to the server."));
        klog::error(QStringLiteral("[UpdateChecker] %1").arg(answer.detail));
        break;
    case Answer::Complete:
        if (answer.status != 200) {
            emit status_code_error(answer.status);
            break;
        }
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(answer.body, &error);
        // Valid JSON that is not an object carries no version either: a parse failure.
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            emit misc_error(tr("Parsing JSON failed."));
        else
            emit json(doc.object().toVariantMap());
        break;
    }
    // Sent after every outcome, since UpdateRunner stops the thread only on this signal.
    emit finished();
}

UpdateRunner::UpdateRunner(QUrl url, QObject* parent, int timeoutMs, QList<QSslCertificate> extraCa)
    : QObject(parent), m_url(std::move(url)), m_timeoutMs(timeoutMs), m_extraCa(std::move(extraCa))
{
}

// Overwrites both pointers, so an earlier run must have finished before the next one starts.
void UpdateRunner::run()
{
    // Made without a parent, because moveToThread() refuses an object that has one.
    worker = new UpdateWorker(m_url, m_timeoutMs, m_extraCa);
    thread = new QThread;
    connect(thread, &QThread::started, worker, &UpdateWorker::run);
    connect(worker, &UpdateWorker::finished, this, &UpdateRunner::handleFinish);
    connect(worker, &UpdateWorker::json, this, &UpdateRunner::json);
    connect(worker, &UpdateWorker::status_code_error, this, &UpdateRunner::handleErrorStatusCode);
    connect(worker, &UpdateWorker::misc_error, this, &UpdateRunner::handleError);
    worker->moveToThread(thread);
    // The worker lives in that thread: it goes as the thread ends, when its deferred deletes
    // are still carried out (after quit() none would be).
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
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
    // The worker sends finished as its last act, so the wait is short. The thread must have
    // stopped before it is deleted, as destroying a running QThread aborts the program.
    if (thread && thread->isRunning()) {
        thread->requestInterruption();
        thread->quit();
        thread->wait();
    }
    if (thread)
        thread->deleteLater();
    // Cleared before the signal, so a slot connected to finished can start a new run at once.
    thread = nullptr;
    worker = nullptr;  // deleted as its thread finished
    emit finished();
}
