#include "ui/main_window.h"

#include "core/utils.h"
#include "data/constants.h"
#include "data/fonts.h"

#include <QIcon>
#include <QShortcut>
#include <QTabWidget>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Kestrova"));
    setWindowIcon(QIcon(Constants::get().ICON_SVG));
    setAcceptDrops(true);

    tabs = new QTabWidget(this);
    tabs->setFont(Fonts::MAIN_TABS());

    // The tabs' own classes replace these pages as they are built.
    input_tab = new QWidget;
    output_tab = new QWidget;
    modify_tab = new QWidget;
    settings_tab = new QWidget;
    about_tab = new QWidget;

    resize(700, 352);
    for (QWidget* w : {output_tab, modify_tab, settings_tab, about_tab})
        w->setMaximumSize(825, 320);

    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { margin-right: 10px; }"
                                       "QTabBar::tab:first { margin-left: 12px; }"));
    tabs->addTab(input_tab, QStringLiteral("Input"));
    tabs->addTab(output_tab, QStringLiteral("Output"));
    tabs->addTab(modify_tab, QStringLiteral("Modify"));
    tabs->addTab(settings_tab, QStringLiteral("Settings"));
    tabs->addTab(about_tab, QStringLiteral("About"));

    for (int i = 0; i < clip(tabs->count(), 0, 9); ++i) {
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(i + 1)), this);
        connect(shortcut, &QShortcut::activated, tabs, [this, i] { tabs->setCurrentIndex(i); });
    }

    setCentralWidget(tabs);
}

void MainWindow::setUIEnabled(bool enabled)
{
    tabs->setEnabled(enabled);
}
