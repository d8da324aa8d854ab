/*
 * Builds a tab with two columns, program details on the left and a stack of buttons on the right,
 * and handles its clicks. The four web page buttons go through the replaceable openExternally
 * hook, while the credits label opens its own links without it. An update check runs in the
 * UpdateChecker child, whose finished signal makes the button usable again. On a palette change
 * the credits text is set anew.
 */
#include "ui/about_tab.h"

#include "model/build_settings.h"
#include "model/constants.h"
#include "ui/fonts.h"
#include "ui/update_checker.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

AboutTab::AboutTab(QWidget* parent, const QUrl& updateUrl)
    : QWidget(parent), update_checker(new UpdateChecker(this, updateUrl))
{
    openExternally = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    const Constants& c = Constants::get();

    auto* title = new QLabel(QStringLiteral("Kestrova"), this);
    title->setFont(Fonts::ABOUT_TITLE());
    title->setStyleSheet(QStringLiteral("padding-bottom: 3px;"));
    title->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(tr("Version %1").arg(QLatin1String(VERSION)), this);
    version->setFont(Fonts::ABOUT_VERSION());
    version->setStyleSheet(QStringLiteral("padding-bottom: 5px;"));
    version->setAlignment(Qt::AlignCenter);
    const QString mail = QString::fromLatin1(build_settings::CONTACT_EMAIL);
    // The encoded file addresses can hold sequences such as %20. The arg() call with several
    // arguments fills all places in one pass, so these are not taken for placeholders; chained
    // calls could replace them.
    auto* credits = new QLabel(
        tr("<div style=\"line-height: 120%;\"><a href=\"mailto:%1\">%1</a><br>"
                       "<a href=\"%2\">license</a> / <a href=\"%3\">3rd party</a></div>")
            .arg(mail.toHtmlEscaped(), QUrl::fromLocalFile(c.LICENSE_PATH).toString(QUrl::FullyEncoded),
                 QUrl::fromLocalFile(c.LICENSE_3RD_PARTY_PATH).toString(QUrl::FullyEncoded)),
        this);
    // changeEvent() finds the label by this name, so both must change together.
    credits->setObjectName(QStringLiteral("credits"));
    credits->setFont(Fonts::ABOUT_DESC());
    credits->setAlignment(Qt::AlignCenter);
    credits->setTextFormat(Qt::RichText);
    credits->setOpenExternalLinks(true);

    update_btn = new QPushButton(tr("Check for Updates"), this);
    manual_btn = new QPushButton(tr("Manual"), this);
    report_bug_btn = new QPushButton(tr("Report Bug"), this);
    website_btn = new QPushButton(tr("Website"), this);
    donate_btn = new QPushButton(tr("Donate"), this);
    connect(update_btn, &QPushButton::clicked, this, &AboutTab::checkForUpdate);
    // Undoes the disabling in checkForUpdate().
    connect(update_checker, &UpdateChecker::finished, update_btn, [this] { update_btn->setEnabled(true); });
    const std::pair<QPushButton*, const char*> links[] = {{manual_btn, build_settings::MANUAL_URL},
                                                          {report_bug_btn, build_settings::BUG_TRACKER_URL},
                                                          {website_btn, build_settings::HOMEPAGE_URL},
                                                          {donate_btn, build_settings::DONATE_URL}};
    // Each lambda owns its address as a QString but reads openExternally at the click, so a hook
    // replaced after construction still takes effect.
    for (const auto& [button, url] : links)
        connect(button, &QPushButton::clicked, this, [this, u = QString::fromLatin1(url)] { openExternally(QUrl(u)); });

    // The stretches at both ends of each column keep its contents vertically centred.
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addStretch();
    left->addWidget(title);
    left->addWidget(version);
    left->addWidget(credits);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addStretch();
    for (QPushButton* b : {update_btn, manual_btn, report_bug_btn, website_btn, donate_btn})
        right->addWidget(b);
    right->addStretch();
    row->addLayout(left);
    row->addLayout(right);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AboutTab::checkForUpdate()
{
    update_checker->run(false);
    update_btn->setEnabled(false);
}

void AboutTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    // The label is no member, and the check covers a palette change that arrives before it exists.
    if (auto* credits = findChild<QLabel*>(QStringLiteral("credits"))) {
        const QString text = credits->text();
        // QLabel ignores a text equal to its current one, so it is emptied first to force a new
        // layout.
        credits->clear();
        credits->setText(text);
    }
}
