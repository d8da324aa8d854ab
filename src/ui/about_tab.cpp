#include "ui/about_tab.h"

#include "data/constants.h"
#include "data/fonts.h"

#include <QLabel>
#include <QVBoxLayout>

AboutTab::AboutTab(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Kestrova"), this);
    title->setFont(Fonts::ABOUT_TITLE());
    auto* version = new QLabel(QStringLiteral("Version %1").arg(QLatin1String(VERSION)), this);
    version->setFont(Fonts::ABOUT_VERSION());
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addStretch();
}
