#include "ui/input_tab.h"

#include "model/log.h"
#include "core/scan_dir.h"
#include "model/allowed_input.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>

QString listToFilter(const QString& title, const QStringList& extensions)
{
    if (extensions.isEmpty())
        return QStringLiteral("All Files (*)");
    QStringList patterns;
    for (const QString& e : extensions)
        patterns << QStringLiteral("*.") + e;
    return QStringLiteral("%1 (%2)").arg(title, patterns.join(QLatin1Char(' ')));
}

InputTab::InputTab(const AppSettings& settings, QWidget* parent)
    : QWidget(parent), file_view(new FileView(this)), notifications(this)
{
    file_view->disableSorting(settings.sorting_disabled);

    auto* selectAll = new QShortcut(QKeySequence(QStringLiteral("Ctrl+A")), this);
    selectAll->setContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAll, &QShortcut::activated, file_view, &FileView::selectAllItems);
    auto* clearAll = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+X")), this);
    clearAll->setContext(Qt::WidgetWithChildrenShortcut);
    connect(clearAll, &QShortcut::activated, this, &InputTab::clearInput);

    auto* addFilesBtn = new QPushButton(QStringLiteral("Add Files"), this);
    auto* addFolderBtn = new QPushButton(QStringLiteral("Add Folder"), this);
    auto* clearBtn = new QPushButton(QStringLiteral("Clear List"), this);
    auto* convertBtn = new QPushButton(QStringLiteral("Convert"), this);
    connect(addFilesBtn, &QPushButton::clicked, this, &InputTab::addFiles);
    connect(addFolderBtn, &QPushButton::clicked, this, &InputTab::addFolder);
    connect(clearBtn, &QPushButton::clicked, this, &InputTab::clearInput);
    connect(convertBtn, &QPushButton::clicked, this, &InputTab::convert);

    auto* grid = new QGridLayout(this);
    grid->addWidget(file_view, 0, 0, 1, 5);
    grid->addWidget(addFilesBtn, 1, 0);
    grid->addWidget(addFolderBtn, 1, 1);
    grid->addWidget(clearBtn, 1, 2);
    grid->addWidget(convertBtn, 1, 3, 1, 2);

    askForFiles = [this] {
        return QFileDialog::getOpenFileNames(this, QStringLiteral("Add Images"), QString(),
                                             listToFilter(QStringLiteral("Images"), ALLOWED_INPUT));
    };
    askForFolder = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Add Images from a Folder"));
    };
}

void InputTab::addFiles()
{
    const QStringList files = askForFiles();
    if (files.isEmpty())
        return;
    QList<Item> pairs;
    for (const QString& f : files)
        pairs.append({QFileInfo(f).absoluteFilePath(), QFileInfo(f).absolutePath()});
    _addItems(pairs);
}

void InputTab::addFolder()
{
    const QString folder = askForFolder();
    if (folder.isEmpty())
        return;
    QElapsedTimer timer;
    timer.start();
    QStringList files;
    try {
        files = scanDir(folder);
    } catch (const DirectoryNotFound&) {
        notifications.notify(QStringLiteral("Error"), QStringLiteral("The directory was not found."));
        return;
    }
    klog::info(QStringLiteral("[InputTab] Scanned %1 files in %2 ms").arg(files.size()).arg(timer.elapsed()));
    const QString anchor = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QList<Item> pairs;
    pairs.reserve(files.size());
    for (const QString& f : files)
        pairs.append({f, anchor});
    _addItems(pairs);
}

void InputTab::_addItems(const QList<Item>& pairs)
{
    if (pairs.isEmpty())
        return;
    QList<FileView::Row> rows;
    rows.reserve(pairs.size());
    for (const Item& p : pairs)
        if (auto row = FileView::rowFor(p.first, p.second))
            rows << *row;
    file_view->startAddingItems();
    file_view->addItems(rows);
    file_view->finishAddingItems();
}
