#pragma once

#include "model/items.h"
#include "model/records.h"
#include "ui/file_view.h"
#include "ui/notifications.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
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
    void _addItems(const QList<Item>& pairs);
    // Whether folders are still being scanned into the list.
    bool adding() const { return file_view->adding(); }

    FileView* file_view;

    // Tests replace the dialogs with these.
    std::function<QStringList()> askForFiles;
    std::function<QString()> askForFolder;

signals:
    void convert();

private:
    void showAdding();

    Notifications notifications;
    QPushButton* convert_btn = nullptr;
    QWidget* adding_row = nullptr;
    QLabel* adding_label = nullptr;
    QTimer progress_timer;
    QElapsedTimer adding_clock;
};

// "Images (*.jxl *.jpg …)", or "All Files (*)" for no extensions.
QString listToFilter(const QString& title, const QStringList& extensions);
