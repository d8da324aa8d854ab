/*
 * Runs the update check from request to dialog against two servers on the loopback address and
 * compares the text that the dialog shows. Plain HTTP comes from a QTcpServer inside the test,
 * which sends whatever serve() set last, while HTTPS comes from a Python process that picks its
 * answer by the request path. initTestCase() starts both and creates the certificates, so openssl
 * and Python have to be installed. The check is asynchronous: a test attaches a spy to finished,
 * calls run(), waits for the signal and only then reads the dialog.
 */
#include "kestrova_version.h"
#include "model/log.h"
#include "ui/about_tab.h"
#include "ui/update_checker.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

// The update check against a local HTTP server that answers with canned responses, and the
// About tab around it.
class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void documents_data();
    void documents();
    void notices();
    void errors_data();
    void errors();
    void silentServerTimesOut();
    void https_data();
    void https();
    void aboutTab();
    void cleanupTestCase();

private:
    QUrl serve(int status, const QByteArray& body);
    QString run(const QString& cmd, const QStringList& args);
    // Holds the keys and certificates, which are made anew for each run and removed with the
    // object.
    QTemporaryDir m_tls;
    QProcess m_https;
    int m_httpsPort = 0;
    // Passed to UpdateChecker as the authorities to accept. The row with an unaccepted certificate
    // passes an empty list instead.
    QList<QSslCertificate> m_ca;
    QTcpServer m_server;
    // The status, body and answer flag are read when a request arrives and not when the URL is
    // made, so a test can change them between two checks on the same checker.
    int m_status = 200;
    QByteArray m_body;
    // When false, the server accepts the connection and reads the request but stays silent. It
    // remains so until the next serve().
    bool m_answer = true;
};

void TestUpdateCheck::initTestCase()
{
    // No port is given, so the system picks a free one, and serve() has to ask for it.
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the loop takes them until none
        // is left.
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // Whatever arrives counts as the request. Path and headers are not examined, so
                // the answer depends only on the members.
                s->readAll();
                if (!m_answer)
                    return;
                // The body is appended after the placeholders are filled in, so its bytes go out
                // as they are and a percent sign in it can't be taken for a placeholder.
                // Content-Length is its size in bytes.
                s->write(QStringLiteral("HTTP/1.1 %1 X\r\nContent-Type: application/json\r\nContent-Length: %2\r\n"
                                        "Connection: close\r\n\r\n")
                             .arg(m_status)
                             .arg(m_body.size())
                             .toLatin1()
                         + m_body);
                // Closes only after the pending data has been written, so the answer is not cut
                // short.
                s->disconnectFromHost();
            });
        }
    });
    klog::setSink([](const QString&) {});

    // A certificate authority of the test's own and a server certificate for 127.0.0.1.
    const QString d = m_tls.path();
    // The order of the steps is fixed: the authority first, then the extension file and the
    // server's request, and last the signing, which needs them all. The nodes option leaves the
    // keys without a passphrase, so openssl has nothing to prompt for.
    QVERIFY(run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Kestrova Test CA",
                            "-keyout", d + "/ca.key", "-out", d + "/ca.pem"}).isEmpty());
    QFile ext(d + "/ext.cnf");
    QVERIFY(ext.open(QIODevice::WriteOnly));
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    // Closing writes out the buffered text. openssl reads this file in the signing step and could
    // otherwise find it empty.
    ext.close();
    QVERIFY(run("openssl", {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", d + "/srv.key",
                            "-out", d + "/srv.csr"}).isEmpty());
    QVERIFY(run("openssl", {"x509", "-req", "-in", d + "/srv.csr", "-CA", d + "/ca.pem", "-CAkey", d + "/ca.key",
                            "-CAcreateserial", "-days", "2", "-extfile", d + "/ext.cnf", "-out", d + "/srv.pem"}).isEmpty());
    m_ca = QSslCertificate::fromPath(d + "/ca.pem");
    QCOMPARE(m_ca.size(), 1);
    const QString python = QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    m_https.start(python, {QStringLiteral(KESTROVA_SOURCE_DIR) + "/tests/ui/https_server.py", d + "/srv.pem", d + "/srv.key"});
    // The script prints its port as the first line once it runs, so this wait also shows that it
    // has started. Text that is not a number turns into 0 and fails the check below.
    QVERIFY(m_https.waitForReadyRead(10000));
    m_httpsPort = m_https.readLine().trimmed().toInt();
    QVERIFY(m_httpsPort > 0);
}

// The HTTPS process is ended here, and the wait makes sure it is gone before its QProcess is
// destroyed.
void TestUpdateCheck::cleanupTestCase()
{
    m_https.kill();
    m_https.waitForFinished();
}

// Returns an empty string on success. On failure the result is never empty, even if the program
// wrote no error text, because " (failed)" is added. A program that can't start or runs longer
// than 60 seconds counts as failed too.
QString TestUpdateCheck::run(const QString& cmd, const QStringList& args)
{
    QProcess p;
    p.start(cmd, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError()) + " (failed)";
    return {};
}

// Sets the answer for the requests to come and returns the address to ask. It also turns answering
// back on, so a test that wants silence has to clear m_answer after this call.
QUrl TestUpdateCheck::serve(int status, const QByteArray& body)
{
    m_status = status;
    m_body = body;
    m_answer = true;
    return QUrl(QStringLiteral("http://127.0.0.1:%1/downloads/kestrova/version.json").arg(m_server.serverPort()));
}

void TestUpdateCheck::documents_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("link");  // link button text, empty when hidden
    // The raw strings and the version macro are joined into one literal: a version of 1.2.3 would
    // give {"latest_version":"1.2.3"}.
    QTest::newRow("up to date") << QByteArray(R"({"latest_version":")" KESTROVA_VERSION R"("})") << "This version is up to date." << "";
    QTest::newRow("other version") << QByteArray(R"({"latest_version":"1.0.0","download_url":"https://x.example.org/d"})")
                                   << "New version is available (1.0.0)." << "Download";
    // A link of blanks counts as no link, so the button stays hidden.
    QTest::newRow("new without link") << QByteArray(R"({"latest_version":"2.0","download_url":"  "})")
                                      << "New version is available (2.0)." << "";
    QTest::newRow("missing version") << QByteArray(R"({"download_url":"x"})") << "JSON is missing 'latest_version' key" << "";
    // A blank value and a number are treated like a missing key: only a string with visible text
    // is taken as a version.
    QTest::newRow("blank version") << QByteArray(R"({"latest_version":"   "})") << "JSON is missing 'latest_version' key" << "";
    QTest::newRow("number version") << QByteArray(R"({"latest_version":2})") << "JSON is missing 'latest_version' key" << "";
    QTest::newRow("not json") << QByteArray("<html>") << "Parsing JSON failed." << "";
    // Valid JSON that is not an object gives the same message as text that can't be parsed.
    QTest::newRow("json but a list") << QByteArray("[1,2]") << "Parsing JSON failed." << "";
}

void TestUpdateCheck::documents()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QString, link);
    UpdateChecker checker(nullptr, serve(200, body));
    QSignalSpy finished(&checker, &UpdateChecker::finished);
    checker.run();
    QVERIFY(finished.wait(10000));
    // Leaves time for a second signal to arrive, so that the count of 1 shows that a check
    // finishes exactly once.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(checker.dialog()->text(), text);
    // isVisibleTo() asks whether the button would show along with the dialog, so the result does
    // not depend on the dialog being on screen.
    QCOMPARE(checker.dialog()->linkButton()->isVisibleTo(checker.dialog()), !link.isEmpty());
    if (!link.isEmpty())
        QCOMPARE(checker.dialog()->linkButton()->text(), link);
    checker.dialog()->close();
}

void TestUpdateCheck::notices()
{
    // The notice is shown even though the version is missing. Its blank message_url gives it no
    // link, and download_url is not used in its place.
    UpdateChecker checker(nullptr, serve(200, R"({"message":"Maintenance tonight","message_url":" ","download_url":"y"})"));
    QSignalSpy finished(&checker, &UpdateChecker::finished);
    checker.run();
    QVERIFY(finished.wait(10000));
    QCOMPARE(checker.dialog()->text(), QString("JSON is missing 'latest_version' key"));
    checker.dialog()->accept();  // dismissed: the notice follows, without a link
    QCOMPARE(checker.dialog()->text(), QString("Maintenance tonight"));
    QVERIFY(!checker.dialog()->linkButton()->isVisibleTo(checker.dialog()));
    checker.dialog()->accept();  // shown once per check
    QVERIFY(!checker.dialog()->isVisible());
    // A second check shows the notice again, now with its link.
    QUrl opened;
    // Records the address instead of opening a browser.
    checker.dialog()->openExternally = [&](const QUrl& u) { opened = u; };
    // Only the body changes: the checker keeps its URL, and the server picks up the new text with
    // the next request.
    m_body = R"({"latest_version":")" KESTROVA_VERSION R"(","message":"News","message_url":"https://x.example.org/n"})";
    checker.run();
    QVERIFY(finished.wait(10000));
    QCOMPARE(checker.dialog()->text(), QString("This version is up to date."));
    // Rejecting the first message leads on to the notice just as accepting it did above.
    checker.dialog()->reject();
    QCOMPARE(checker.dialog()->text(), QString("News"));
    QCOMPARE(checker.dialog()->linkButton()->text(), QString("Read More"));
    checker.dialog()->linkButton()->click();
    QCOMPARE(opened, QUrl("https://x.example.org/n"));
    QVERIFY(!checker.dialog()->isVisible());
}

// 404 and 500 have texts of their own. Another status, here 503, is shown by its number.
void TestUpdateCheck::errors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("404") << 404 << "Version file not found.";
    QTest::newRow("500") << 500 << "Internal server error.";
    QTest::newRow("503") << 503 << "Error, status code: 503";
}

void TestUpdateCheck::errors()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    UpdateChecker checker(nullptr, serve(status, "{}"));
    QSignalSpy finished(&checker, &UpdateChecker::finished);
    checker.run();
    QVERIFY(finished.wait(10000));
    QCOMPARE(checker.dialog()->text(), text);
    // Silent mode shows nothing but a new version.
    checker.dialog()->close();
    checker.run(true);
    QVERIFY(finished.wait(10000));
    QVERIFY(!checker.dialog()->isVisible());
    // Nothing listens: "Couldn't connect to the server."
    UpdateChecker refused(nullptr, QUrl("http://127.0.0.1:1/downloads/kestrova/version.json"));
    QSignalSpy done(&refused, &UpdateChecker::finished);
    refused.run();
    QVERIFY(done.wait(10000));
    QCOMPARE(refused.dialog()->text(), QString("Couldn't connect to the server."));
}

void TestUpdateCheck::silentServerTimesOut()
{
    const QUrl url = serve(200, "{}");
    m_answer = false;
    // The third argument is the time limit in milliseconds. At 300 the check ends long before the
    // 10 seconds that the spy allows.
    UpdateChecker checker(nullptr, url, 300);
    QSignalSpy finished(&checker, &UpdateChecker::finished);
    checker.run();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(checker.dialog()->text(), QString("Couldn't connect to the server."));
}

void TestUpdateCheck::https_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("text");
    // Encodes the wanted answer as a path for the HTTPS server, with the body in hex so that
    // quotes and braces need no escaping. A status of 200 with {} becomes 200/7b7d, and an empty
    // body is written as a dash, as in 404/-.
    auto doc = [](int status, const QByteArray& body) {
        return QString("%1/%2").arg(status).arg(body.isEmpty() ? QString("-") : QString::fromLatin1(body.toHex()));
    };
    QTest::newRow("up to date") << doc(200, R"({"latest_version":")" KESTROVA_VERSION R"("})") << true << "This version is up to date.";
    QTest::newRow("new version") << doc(200, R"({"latest_version":"1.0.0","download_url":"https://x"})") << true
                                 << "New version is available (1.0.0).";
    QTest::newRow("missing key") << doc(200, R"({"message":""})") << true << "JSON is missing 'latest_version' key";
    QTest::newRow("404") << doc(404, "") << true << "Version file not found.";
    QTest::newRow("500") << doc(500, "") << true << "Internal server error.";
    QTest::newRow("503") << doc(503, "") << true << "Error, status code: 503";
    QTest::newRow("not json") << doc(200, "not json") << true << "Parsing JSON failed.";
    QTest::newRow("never answers") << QString("hang") << true << "Couldn't connect to the server.";
    QTest::newRow("small document") << QString("big/1000/" KESTROVA_VERSION) << true << "This version is up to date.";
    // 64 KiB is 65536 bytes, so 70000 is just over the limit, while the row with 1000 above fits.
    // The message is the one for unreadable JSON.
    QTest::newRow("document over 64 KiB") << QString("big/70000/" KESTROVA_VERSION) << true << "Parsing JSON failed.";
    QTest::newRow("100 MB document") << QString("big/100000000/" KESTROVA_VERSION) << true << "Parsing JSON failed.";
    // A byte every 500 ms would keep a limit on idle time from ever running out at 1500 ms, so
    // this row needs a limit on the check as a whole.
    QTest::newRow("a byte every half second") << QString("drip") << true << "Couldn't connect to the server.";
    // The redirect is reported by its status and not followed.
    QTest::newRow("redirect to http") << QString("tohttp") << true << "Error, status code: 302";
    // Header lines without end: cut off after a few kilobytes, not read for the whole time-out.
    QTest::newRow("endless header lines") << QString("headers") << true << "Parsing JSON failed.";
    // Version 9.9.9 would be announced if the answer were read. The connection error shows that
    // the check stops at the certificate.
    QTest::newRow("untrusted certificate") << doc(200, R"({"latest_version":"9.9.9"})") << false
                                           << "Couldn't connect to the server.";
}

void TestUpdateCheck::https()
{
    QFETCH(QString, path);
    QFETCH(bool, trusted);
    QFETCH(QString, text);
    const QUrl url(QString("https://127.0.0.1:%1/%2/downloads/kestrova/version.json").arg(m_httpsPort).arg(path));
    UpdateChecker checker(nullptr, url, 1500, trusted ? m_ca : QList<QSslCertificate>{});
    QSignalSpy finished(&checker, &UpdateChecker::finished);
    checker.run();
    QVERIFY(finished.wait(15000));  // the drip alone would last over 8 minutes
    QTest::qWait(20);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(checker.dialog()->text(), text);
    checker.dialog()->close();
    if (path == "headers") {
        QByteArray said;  // the server's note, once it noticed the hang-up
        // The note can arrive in pieces, so each attempt adds what is there to said. Waiting for
        // the line end keeps a half-written number from being parsed.
        QTRY_VERIFY_WITH_TIMEOUT((said += m_https.readAll()).contains("headers ") && said.endsWith('\n'), 15000);
        // The 8 is the length of "headers " with its space, so "headers 5000" gives 5000.
        const qint64 sent = said.mid(said.indexOf("headers ") + 8).trimmed().toLongLong();
        // The limit is 4 << 20, or 4194304 bytes, since the shift binds tighter than the
        // comparison. It is generous because the server's count can include data that was still in
        // socket buffers.
        QVERIFY2(sent > 0 && sent < 4 << 20, said.constData());
    }
}

void TestUpdateCheck::aboutTab()
{
    // Asks the local server, never the program's own address.
    AboutTab tab(nullptr, serve(200, R"({"latest_version":")" KESTROVA_VERSION R"("})"));
    QList<QUrl> opened;
    tab.openExternally = [&](const QUrl& u) { opened << u; };
    QStringList texts;
    for (QPushButton* b : {tab.update_btn, tab.manual_btn, tab.report_bug_btn, tab.website_btn, tab.donate_btn})
        texts << b->text();
    QCOMPARE(texts, (QStringList{"Check for Updates", "Manual", "Report Bug", "Website", "Donate"}));
    // The update button is left out because it starts a check and does not open a page.
    for (QPushButton* b : {tab.manual_btn, tab.report_bug_btn, tab.website_btn, tab.donate_btn})
        b->click();
    QCOMPARE(opened.size(), 4);
    for (const QUrl& u : opened)
        QCOMPARE(u.scheme(), QString("https"));
    const QList<QLabel*> labels = tab.findChildren<QLabel*>();
    QStringList shown;
    for (QLabel* l : labels)
        shown << l->text();
    QVERIFY(shown.contains("Version " KESTROVA_VERSION));
    const QString credits = tab.findChild<QLabel*>("credits")->text();
    QVERIFY(credits.contains("mailto:"));
    QVERIFY(credits.contains("LICENSE.txt\">license</a> / <a href="));
    QVERIFY(credits.contains("LICENSE_3RD_PARTY.txt\">3rd party</a>"));
    // The button stays disabled for the whole check and comes back with `finished`.
    QSignalSpy finished(tab.update_checker, &UpdateChecker::finished);
    tab.update_btn->click();
    // The click only starts the check. Its answer needs the event loop, which runs again in the
    // wait below, so the button must still be disabled here.
    QVERIFY(!tab.update_btn->isEnabled());
    QVERIFY(finished.wait(20000));
    QVERIFY(tab.update_btn->isEnabled());
    tab.update_checker->dialog()->close();
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
