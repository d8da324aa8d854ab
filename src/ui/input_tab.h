#pragma once

#include "model/items.h"
#include "model/records.h"
#include "ui/file_view.h"
#include "ui/notifications.h"

#include <QWidget>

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

    FileView* file_view;

    // Tests replace the dialogs with these.
    std::function<QStringList()> askForFiles;
    std::function<QString()> askForFolder;

signals:
    void convert();

private:
    Notifications notifications;
};

// "Images (*.jxl *.jpg …)", or "All Files (*)" for no extensions.
QString listToFilter(const QString& title, const QStringList& extensions);
