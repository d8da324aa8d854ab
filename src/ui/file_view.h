#pragma once

#include <QPersistentModelIndex>
#include <QTreeWidget>

#include "model/items.h"

// The file list of the Input tab: name, extension and location of every image of the next
// batch, each row with the folder it was added from (its anchor path).
class FileView : public QTreeWidget {
    Q_OBJECT
public:
    struct Row {
        QString name;
        QString ext;
        QString path;
        QString anchor;
    };

    explicit FileView(QWidget* parent = nullptr);

    void addItems(const QList<Row>& rows);
    void startAddingItems();
    void finishAddingItems();
    void removeDuplicates();
    void disableSorting(bool disabled);
    QList<Item> getItems() const;

    void selectAllItems();
    void selectShiftUp() { selectShift(-1); }
    void selectShiftDown() { selectShift(1); }
    void selectItemsAbove();
    void selectItemsBelow();
    void moveIndexUp();
    void moveIndexDown();
    void moveIndexToTop();
    void moveIndexToBottom();
    void scrollToLastItem();
    void resizeToContent();
    void deleteSelected();
    void clearAll();

    // A row for a file, or nothing when its extension is not accepted.
    static std::optional<Row> rowFor(const QString& absolutePath, const QString& anchor);
    void dropUrls(const QList<QUrl>& urls);

    bool sortingDisabled() const { return setting_sorting_disabled; }
    QTreeWidgetItem* shiftStart() const;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void selectShift(int step);
    void setCurrentRow(int row);

    bool setting_sorting_disabled = false;
    // The range anchor as a persistent index, so it is forgotten when its row leaves the list.
    QPersistentModelIndex shift_start;
};
