#pragma once

#include "ui/update_worker.h"

#include <QDialog>
#include <QUrl>

#include <optional>

class QLabel;
class QPushButton;

// The one reusable message window of the update check.
class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget* parent = nullptr);
    void show(const QString& message, const QString& url = {}, const QString& url_text = {});
    void openUrl(const QString& url);
    QString text() const;
    QPushButton* linkButton() const { return m_link; }
    // Tests replace opening links with this.
    std::function<void(const QUrl&)> openExternally;

signals:
    void closed();

protected:
    void done(int result) override;

private:
    QLabel* m_label;
    QPushButton* m_link;
    QMetaObject::Connection m_linkConnection;
};

// Interprets the version document and tells the user about new versions, errors and notices.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit UpdateChecker(QObject* parent = nullptr, QUrl url = {}, int timeoutMs = UpdateWorker::TIMEOUT_MS,
                           QList<QSslCertificate> extraCa = {});
    void run(bool silent = false);
    UpdateDialog* dialog() const { return dlg; }
    static bool isKeyEmpty(const QVariantMap& document, const QString& key);

signals:
    void finished();

private:
    void showError(const QString& text);
    void processJSON(const QVariantMap& document);
    void displayMessage();

    bool silent = false;
    std::optional<QString> msg;
    std::optional<QString> msg_url;
    bool msg_read = false;
    UpdateRunner* runner;
    UpdateDialog* dlg;
};
