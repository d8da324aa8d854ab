/*
 * Lays out bare pages: Output and Modify each pass the click of a single bottom button on as their
 * own convert() signal, Settings stays blank, and About shows a version label.
 */
#include "ui/tabs_interim.h"

#include "data/constants.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton* convertButton(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    layout->addStretch();
    auto* button = new QPushButton(QStringLiteral("Convert"), tab);
    layout->addWidget(button);
    return button;
}
}  // namespace

// Leaves one of the maximum threads free but keeps at least one: 8 gives 7, while 1, 0 or a
// negative number gives 1.
OutputTab::OutputTab(int maxThreads, const AppSettings&, QWidget* parent)
    : QWidget(parent), m_threads(maxThreads > 1 ? maxThreads - 1 : 1)
{
    connect(convertButton(this), &QPushButton::clicked, this, &OutputTab::convert);
}

ModifyTab::ModifyTab(const AppSettings&, QWidget* parent) : QWidget(parent)
{
    connect(convertButton(this), &QPushButton::clicked, this, &ModifyTab::convert);
}

SettingsTab::SettingsTab(QWidget* parent) : QWidget(parent) {}

AboutTab::AboutTab(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Kestrova %1").arg(QLatin1String(VERSION)), this));
    layout->addStretch();
}
