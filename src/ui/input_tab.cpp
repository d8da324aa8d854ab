/*
 * Builds the tab around the file list: its buttons and shortcuts, the status row under the list
 * and the row for a watched folder. Files and folders chosen in the dialogs go to the file view,
 * and the tab hears back through the signals of the view's scanner and model. Those signals and
 * two timers lead to showAdding(), which reads the present state and sets the status row and the
 * Convert button from it. Preview and watch requests leave as signals, and showWatching() and
 * hideWatching() switch the watch row from outside.
 */
#include "ui/input_tab.h"

#include "model/allowed_input.h"
#include "model/log.h"
#include "model/outcome.h"
#include "ui/file_list_model.h"
#include "ui/list_scanner.h"
#include "ui/window_memory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

QString listToFilter(const QString& title, const QStringList& extensions)
{
    if (extensions.isEmpty())
        return QCoreApplication::translate("InputTab", "All Files (*)");
    // The title "Images" with png and jpg gives "Images (*.png *.jpg)", the form Qt's file dialogs
    // expect.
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
    // The shortcut works while the focus is in this tab or a widget inside it, so the same keys
    // stay free for other parts of the window.
    selectAll->setContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAll, &QShortcut::activated, file_view, &FileView::selectAllItems);
    auto* clearAll = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+X")), this);
    clearAll->setContext(Qt::WidgetWithChildrenShortcut);
    connect(clearAll, &QShortcut::activated, this, &InputTab::clearInput);

    auto* addFilesBtn = new QPushButton(tr("Add Files"), this);
    auto* addFolderBtn = new QPushButton(tr("Add Folder"), this);
    auto* clearBtn = new QPushButton(tr("Clear List"), this);
    auto* previewBtn = new QPushButton(tr("Preview"), this);
    previewBtn->setToolTip(tr("Converts the selected file with the current settings into a private "
                                          "folder and shows it beside the original (Space)."));
    // The Preview button and the Space key share this one action; without a current row the button
    // does nothing.
    const auto previewCurrent = [this] {
        const int row = file_view->currentRow();
        if (row >= 0)
            emit preview(file_view->listModel()->path(row));
    };
    connect(previewBtn, &QPushButton::clicked, this, previewCurrent);
    connect(file_view, &FileView::previewRequested, this, previewCurrent);
    auto* convertBtn = new QPushButton(tr("Convert"), this);
    convert_btn = convertBtn;
    connect(addFilesBtn, &QPushButton::clicked, this, &InputTab::addFiles);
    connect(addFolderBtn, &QPushButton::clicked, this, &InputTab::addFolder);
    connect(clearBtn, &QPushButton::clicked, this, &InputTab::clearInput);
    connect(convertBtn, &QPushButton::clicked, this, &InputTab::convert);

    // Under the list: how many files and how large; while folders are being scanned, how far
    // it got and a way to stop.
    adding_row = new QWidget(this);
    auto* addingLayout = new QHBoxLayout(adding_row);
    addingLayout->setContentsMargins(0, 0, 0, 0);
    adding_busy = new QProgressBar(adding_row);
    // An equal minimum and maximum make the bar show movement instead of a share, as the number of
    // files is not known during a scan.
    adding_busy->setRange(0, 0);
    adding_busy->setMaximumWidth(120);
    adding_busy->setTextVisible(false);
    adding_busy->setAccessibleName(tr("Adding files"));
    adding_label = new QLabel(adding_row);
    adding_label->setObjectName(QStringLiteral("list_status_l"));
    adding_cancel = new QPushButton(tr("Cancel"), adding_row);
    adding_cancel->setObjectName(QStringLiteral("cancel_adding_btn"));
    addingLayout->addWidget(adding_busy);
    addingLayout->addWidget(adding_label, 1);
    addingLayout->addWidget(adding_cancel);
    // Only the bar and the button are hidden; the label stays in sight, since it also shows the
    // totals when no scan is running.
    adding_busy->hide();
    adding_cancel->hide();
    connect(adding_cancel, &QPushButton::clicked, file_view, &FileView::cancelAdding);
    // The count follows the list, a few times a second at most.
    status_timer.setSingleShot(true);
    // Each change starts the 100 ms wait again, so a burst of changes ends in one update. During a
    // scan progress_timer refreshes the row as well.
    status_timer.setInterval(100);
    connect(&status_timer, &QTimer::timeout, this, &InputTab::showAdding);
    // These two signals have the same parameters and fit one list; modelReset has others and is
    // connected on its own.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(file_view->model(), signal, &status_timer, [this] { status_timer.start(); });
    connect(file_view->model(), &QAbstractItemModel::modelReset, &status_timer, [this] { status_timer.start(); });
    // Shown only when a scan takes a moment, so adding a few files does not flicker.
    progress_timer.setInterval(250);
    connect(&progress_timer, &QTimer::timeout, this, &InputTab::showAdding);
    // Convert is switched off right here and not at the next timer tick, so a batch cannot be
    // started from a list that is still filling.
    connect(file_view->scanner(), &ListScanner::started, this, [this] {
        adding_clock.start();
        convert_btn->setEnabled(false);
        progress_timer.start();
    });
    connect(file_view->scanner(), &ListScanner::finished, this, [this](bool canceled) {
        klog::info(QStringLiteral("[InputTab] %1 after %2 ms: %3 files in the list")
                       .arg(canceled ? QStringLiteral("Adding canceled") : QStringLiteral("Added"))
                       .arg(adding_clock.elapsed())
                       .arg(file_view->count()));
        // Called directly so the totals appear at once, after a cancel too. If the scanner still
        // counted as busy at this moment, progress_timer would go on running and the next tick
        // would set the row right.
        showAdding();
    });
    connect(file_view, &FileView::folderMissing, this, [this] {
        notifications.notify(tr("Error"), tr("The directory was not found."));
    });

    // A watched folder: what the watch did so far, and a way to end it.
    watch_btn = new QPushButton(tr("Watch Folder"), this);
    watch_btn->setToolTip(tr("Converts every image that arrives in a folder, with the current settings, "
                                         "until you stop watching"));
    connect(watch_btn, &QPushButton::clicked, this, [this] {
        // A closed dialog gives an empty path, and then no watch is asked for.
        if (const QString folder = askForWatchFolder(); !folder.isEmpty())
            emit watchFolder(folder);
    });
    watch_row = new QWidget(this);
    auto* watchLayout = new QHBoxLayout(watch_row);
    watchLayout->setContentsMargins(0, 0, 0, 0);
    watch_label = new QLabel(watch_row);
    // Without this the label would guess the format, and a folder name that looks like markup
    // would not be shown as written.
    watch_label->setTextFormat(Qt::PlainText);
    auto* stopBtn = new QPushButton(tr("Stop Watching"), watch_row);
    stopBtn->setObjectName(QStringLiteral("stop_watching_btn"));
    auto* logBtn = new QPushButton(tr("Watched Files"), watch_row);
    logBtn->setObjectName(QStringLiteral("watch_log_btn"));
    logBtn->setToolTip(tr("Each file the watch took, with what became of it and why."));
    watchLayout->addWidget(watch_label, 1);
    watchLayout->addWidget(logBtn);
    watchLayout->addWidget(stopBtn);
    connect(logBtn, &QPushButton::clicked, this, &InputTab::showWatchLog);
    watch_row->hide();
    connect(stopBtn, &QPushButton::clicked, this, &InputTab::stopWatching);

    auto* grid = new QGridLayout(this);
    grid->addWidget(file_view, 0, 0, 1, 6);
    grid->addWidget(adding_row, 1, 0, 1, 6);
    grid->addWidget(watch_row, 2, 0, 1, 6);
    grid->addWidget(addFilesBtn, 3, 0);
    grid->addWidget(addFolderBtn, 3, 1);
    grid->addWidget(watch_btn, 3, 2);
    grid->addWidget(clearBtn, 3, 3);
    grid->addWidget(previewBtn, 3, 4);
    grid->addWidget(convertBtn, 3, 5);

    // The dialogs are stored as callables, and addFiles() and addFolder() call whatever is stored.
    // Each has its own key in window_memory, so each opens at its own last folder.
    askForFiles = [this] {
        const QStringList files = QFileDialog::getOpenFileNames(this, tr("Add Images"),
                                                                window_memory::folder(QStringLiteral("add_files")),
                                                                listToFilter(tr("Images"), ALLOWED_INPUT));
        // The check is needed because first() must not be called on an empty list, which is what a
        // canceled dialog returns.
        if (!files.isEmpty())
            window_memory::remember(QStringLiteral("add_files"), files.first());
        return files;
    };
    askForFolder = [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Add Images from a Folder"),
                                                                 window_memory::folder(QStringLiteral("add_folder")));
        window_memory::remember(QStringLiteral("add_folder"), folder);
        return folder;
    };
    askForWatchFolder = [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Watch a Folder"),
                                                                 window_memory::folder(QStringLiteral("watch_folder")));
        window_memory::remember(QStringLiteral("watch_folder"), folder);
        return folder;
    };
}

void InputTab::addFiles()
{
    const QStringList files = askForFiles();
    if (files.isEmpty())
        return;
    QList<Item> pairs;
    // A file picked singly gets its own folder as its anchor: /pics/a/1.png is paired with
    // /pics/a.
    for (const QString& f : files)
        pairs.append({QFileInfo(f).absoluteFilePath(), QFileInfo(f).absolutePath()});
    addItems(pairs);
}

void InputTab::addFolder()
{
    const QString folder = askForFolder();
    if (folder.isEmpty())
        return;
    file_view->addFolder(folder);
}

void InputTab::addItems(const QList<Item>& pairs)
{
    if (!pairs.isEmpty())
        file_view->addItems(pairs);
}

void InputTab::showWatching(const QString& text)
{
    // May be called again while the row is showing, to replace the text. The disabled button keeps
    // a second watch from being requested until hideWatching().
    watch_label->setText(text);
    watch_row->show();
    watch_btn->setEnabled(false);
}

void InputTab::hideWatching()
{
    watch_row->hide();
    watch_btn->setEnabled(true);
}

bool InputTab::watchRowShown() const
{
    // isHidden() tells whether the row itself was hidden. isVisible() would also be false whenever
    // the tab or the window is not on screen.
    return !watch_row->isHidden();
}

QString InputTab::watchText() const
{
    return watch_label->text();
}

void InputTab::showAdding()
{
    // Everything below follows from this one answer and not from which signal or timer made the
    // call, so calling it at any time or twice does no harm.
    const bool adding = file_view->adding();
    convert_btn->setEnabled(!adding);
    adding_busy->setVisible(adding);
    adding_cancel->setVisible(adding);
    const int n = file_view->count();
    if (adding) {
        adding_label->setText(tr("Adding files… %L1 in the list").arg(n));
        return;
    }
    // The repeating timer is stopped here, on the first call that finds the scan over.
    progress_timer.stop();
    // An empty list shows no text. Otherwise the first arg() fills in the count, with the digit
    // grouping of the locale, and the second the size: 1200 files read "1,200 files, " and then
    // the size in an English locale. One file has its own text for the singular.
    adding_label->setText(n == 0 ? QString()
                                 : (n == 1 ? tr("%L1 file, %2") : tr("%L1 files, %2"))
                                       .arg(n)
                                       .arg(formatBytes(file_view->listModel()->totalBytes())));
}

QString InputTab::listStatus() const
{
    return adding_label->text();
}
