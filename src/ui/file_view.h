#pragma once

#include <QPersistentModelIndex>
#include <QTimer>
#include <QElapsedTimer>
#include <QTableView>

#include "model/items.h"

class DimensionReader;
class FileListModel;
class ListScanner;

// The file list of the Input tab: name, extension and location of every image of the next
// batch, each row with the folder it was added from (its anchor path). Folders are scanned in
// the background; their images arrive in batches while the window stays usable. A table, not a
// tree: a tree lays out every row again after each change, which a list of a million rows
// feels (about 80 ms a time); a table's rows all have one height and cost nothing to lay out.
class FileView : public QTableView {
    Q_OBJECT
public:
    struct Row {
        QString name;
        QString ext;
        QString path;
        QString anchor;
    };

    explicit FileView(QWidget* parent = nullptr);

    // Files added at once (a few, already listed).
    void addItems(const QList<Item>& items);
    // Folders and dropped paths, scanned in the background.
    void addFolder(const QString& folder);
    void dropUrls(const QList<QUrl>& urls);
    // Files and folders named on the command line (or by a file manager's "Open With").
    void addPaths(const QStringList& paths);
    bool adding() const;
    void cancelAdding();

    void disableSorting(bool disabled);
    QList<Item> getItems() const;
    int count() const;
    QString text(int row, int column) const;
    FileListModel* listModel() const { return m_model; }
    ListScanner* scanner() const { return m_scanner; }

    int currentRow() const;
    void keyboardSearch(const QString& text) override;
    void setCurrentRow(int row);
    QList<int> selectedRows() const;
    void selectRows(const QList<int>& rows);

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

    // The Result column, shown once a batch has said what became of the files.
    void showResults(bool shown);

    // A row for a file, or nothing when its extension is not accepted.
    static std::optional<Row> rowFor(const QString& absolutePath, const QString& anchor);

    bool sortingDisabled() const { return setting_sorting_disabled; }
    // The row a Shift range starts from, or -1.
    int shiftStart() const { return shift_start.isValid() ? shift_start.row() : -1; }

    // Shows that a drop here would add files (also while dragging over the rest of the window).
    void setDropHighlight(bool on);
    bool dropHighlight() const { return m_dropHighlight; }

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    // A folder chosen in a dialog that does not exist.
    void folderMissing(const QString& path);
    // Space on a row: show what the current settings would make of it.
    void previewRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void selectShift(int step);
    void selectRange(int first, int last);

    FileListModel* m_model;
    ListScanner* m_scanner;
    DimensionReader* m_dimensions;
    bool setting_sorting_disabled = false;
    bool m_dropHighlight = false;
    QTimer m_repaint;
    // The range anchor as a persistent index, so it is forgotten when its row leaves the list.
    QPersistentModelIndex shift_start;
    QElapsedTimer m_typed;  // type-to-find: since the last letter
    QString m_typedText;
};
