/*
 * Shows the outcome of an update check in one reusable dialog. UpdateChecker::run starts the
 * UpdateRunner, whose signals come back to showError or processJSON, and these choose the text,
 * link and button label for UpdateDialog::show. A notice found in the document waits in msg until
 * the dialog closes; closed() then leads to displayMessage, which opens the same dialog again. A
 * silent check opens the dialog only when the version differs.
 */
#include "ui/update_checker.h"

#include "model/build_settings.h"
#include "model/constants.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateDialog::UpdateDialog(QWidget* parent) : QDialog(parent), m_label(new QLabel(this)), m_link(new QPushButton(tr("Open Link"), this))
{
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Update Checker"));
    setWindowIcon(QIcon(Constants::get().ICON_SVG));
    setMinimumSize(280, 100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    auto* ok = new QPushButton(tr("Ok"), this);
    m_link->setMinimumWidth(100);
    ok->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_link);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addLayout(buttons);
    openExternally = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

void UpdateDialog::show(const QString& message, const QString& url, const QString& url_text)
{
    m_label->setText(message);
    const bool link = !url.isEmpty();
    if (link) {
        m_link->setText(url_text.isEmpty() ? tr("Open Link") : url_text);
        // Each handler captures its own url, so the previous one has to go first; otherwise one
        // click would open the earlier links as well.
        disconnect(m_linkConnection);
        m_linkConnection = connect(m_link, &QPushButton::clicked, this, [this, url] { openUrl(url); });
    }
    m_link->setVisible(link);
    QDialog::show();
}

void UpdateDialog::openUrl(const QString& url)
{
    openExternally(QUrl(url));
    close();
}

QString UpdateDialog::text() const
{
    return m_label->text();
}

// Ok, Esc and closing the window all end here, so closed() is emitted for each. The base call
// hides the dialog first, which lets a receiver show it again at once.
void UpdateDialog::done(int result)
{
    QDialog::done(result);
    emit closed();
}

UpdateChecker::UpdateChecker(QObject* parent, QUrl url, int timeoutMs, QList<QSslCertificate> extraCa)
    : QObject(parent),
      runner(new UpdateRunner(url.isEmpty() ? QUrl(QString::fromLatin1(build_settings::VERSION_FILE_URL)) : url, this,
                              timeoutMs, std::move(extraCa))),
      dlg(new UpdateDialog)
{
    dlg->setParent(nullptr);
    // The dialog has no parent to delete it, so its life is tied to the checker's here.
    connect(this, &QObject::destroyed, dlg, &QObject::deleteLater);
    connect(runner, &UpdateRunner::error, this, &UpdateChecker::showError);
    connect(runner, &UpdateRunner::json, this, &UpdateChecker::processJSON);
    connect(runner, &UpdateRunner::finished, this, &UpdateChecker::finished);
}

// A missing key, a value that is not a string and a string of blanks all count as empty: the
// number 5 is treated like no entry.
bool UpdateChecker::isKeyEmpty(const QVariantMap& document, const QString& key)
{
    const QVariant v = document.value(key);
    if (v.typeId() != QMetaType::QString)
        return true;
    return v.toString().trimmed().isEmpty();
}

void UpdateChecker::run(bool silent_)
{
    silent = silent_;
    // Results come from the worker's thread as queued signals, so the resets below still run
    // before any of them is handled.
    runner->run();
    msg_read = false;
    msg.reset();
    msg_url.reset();
}

void UpdateChecker::showError(const QString& text)
{
    if (!silent)
        dlg->show(text);
}

void UpdateChecker::processJSON(const QVariantMap& doc)
{
    if (!silent) {
        if (!isKeyEmpty(doc, QStringLiteral("message"))) {
            msg = doc.value(QStringLiteral("message")).toString();
            if (!isKeyEmpty(doc, QStringLiteral("message_url")))
                msg_url = doc.value(QStringLiteral("message_url")).toString();
        }
        if (msg) {
            disconnect(dlg, &UpdateDialog::closed, nullptr, nullptr);
            connect(dlg, &UpdateDialog::closed, this, &UpdateChecker::displayMessage);
        }
    }
    if (!isKeyEmpty(doc, QStringLiteral("latest_version"))) {
        const QString latest = doc.value(QStringLiteral("latest_version")).toString();
        // This tests for inequality, not order: any text other than VERSION is announced, even
        // during a silent check.
        if (latest != QLatin1String(VERSION)) {
            const QString url = isKeyEmpty(doc, QStringLiteral("download_url")) ? QString() : doc.value(QStringLiteral("download_url")).toString();
            dlg->show(tr("New version is available (%1).").arg(latest), url, tr("Download"));
        } else if (!silent) {
            dlg->show(tr("This version is up to date."));
        }
    } else if (!silent) {
        dlg->show(tr("JSON is missing 'latest_version' key"));
    }
}

void UpdateChecker::displayMessage()
{
    // Closing the notice emits closed() once more; msg_read, set before the dialog is shown, keeps
    // it from reopening each time.
    if (!msg_read && msg) {
        msg_read = true;
        dlg->show(*msg, msg_url.value_or(QString()), tr("Read More"));
    }
}
