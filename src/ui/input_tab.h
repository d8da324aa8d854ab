#pragma once

#include "model/items.h"
#include "model/records.h"
#include "ui/file_view.h"
#include "ui/notifications.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The first tab: the file list and the buttons to fill it.
class InputTab : public QWidget {
    Q_OBJECT
public:
    explicit InputTab(const AppSettings& settings, QWidget* parent = nullptr);

    QList<Item> getItems() const { return file_view->getItems(); }
    void clearInput() { file_view->clearAll(); }
    void disableSorting(bool disabled) { file_view->disableSorting(disabled); }
    void addFiles();
    void addFolder();
    void addItems(const QList<Item>& pairs);
    // Whether folders are still being scanned into the list.
    bool adding() const { return file_view->adding(); }

    FileView* file_view;

    // Tests replace the dialogs with these.
    std::function<QStringList()> askForFiles;
    std::function<QString()> askForFolder;
    std::function<QString()> askForWatchFolder;

    // The watch row under the list: shown with `text` while a folder is watched.
    void showWatching(const QString& text);
    void hideWatching();
    bool watchRowShown() const;
    // The line under the list: "12 files, 3.4 MB", or how far adding got.
    QString listStatus() const;
    QString watchText() const;

signals:
    void convert();
    // Preview (or Space in the list): the current file, converted with the current settings.
    void preview(const QString& path);
    void watchFolder(const QString& folder);
    void stopWatching();
    void showWatchLog();

private:
    void showAdding();

    Notifications notifications;
    QPushButton* convert_btn = nullptr;
    QWidget* adding_row = nullptr;
    QLabel* adding_label = nullptr;
    QProgressBar* adding_busy = nullptr;
    QPushButton* adding_cancel = nullptr;
    QTimer status_timer;
    QWidget* watch_row = nullptr;
    QLabel* watch_label = nullptr;
    QPushButton* watch_btn = nullptr;
    QTimer progress_timer;
    QElapsedTimer adding_clock;
};

// "Images (*.jxl *.jpg …)", or "All Files (*)" for no extensions.
QString listToFilter(const QString& title, const QStringList& extensions);
