#pragma once

#include "model/outcome.h"

#include "model/items.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSize>
#include <QList>
#include <QSet>
#include <QStringList>

// One folder's accepted files, as the list receives them.
struct FolderFiles {
    QString dir;     // absolute, '/' separators
    QString anchor;  // the folder it was added from
    QStringList names;
    bool scanned = false;  // found by scanning a folder (not named one by one)
    QList<qint64> sizes;   // bytes of each file, when the scan read them (else looked up here)
};

// The rows of the file list: name, extension and location of every image of the next batch,
// each with the folder it was added from. A row holds its file name and two small numbers
// (its folder and its anchor, each stored once), so a million rows take about 100 MB.
//
// A path is listed once: a file added again replaces its older row, taking the newer anchor
// and the newer place. While sorted, arriving rows are merged into place, so the list never
// needs a full sort after an add.
class FileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A row: its file name, with its folder and anchor as numbers into tables of their own.
    struct Entry {
        quint32 folder;
        quint32 anchor;
        QString name;
        qint32 ext;  // where the extension starts in the name
        // The first four UTF-16 units of the text the list is sorted by, so most comparisons
        // are settled without reading the name (a cache miss each in a long list).
        quint64 key;
        // The name's first units in natural order (see naturalPrefix): settles most ties
        // between names of one folder without reading them.
        quint64 namePrefix;
        qint64 size;  // bytes, -1 when unknown
    };
    enum Column { NameColumn, ExtColumn, LocationColumn, SizeColumn, DimensionsColumn, ResultColumn, ColumnCount };

    explicit FileListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // Whether a file name has an extension the list takes.
    static bool accepts(const QString& name);
    // Adds files; names without an accepted extension are left out.
    void add(QList<FolderFiles>&& batch);
    void removeRowList(const QList<int>& rows);
    void clearAll();
    // Files a folder scan leaves out (the program's own results); named files are kept.
    void setLeftOut(const QSet<QString>* paths) { m_leftOut = paths; }
    // While on, arriving rows are merged in the last sort's order; off, they are appended.
    void setKeepSorted(bool on) { m_keepSorted = on; }

    int count() const { return static_cast<int>(m_order.size()); }
    qint64 totalBytes() const { return m_totalBytes; }
    // After a batch: what became of each file (the Result column).
    // `quality`: what Target Score found ("q 83, score 85.2"), shown after the sizes.
    // The Result column for the item `o` ends: what became of it, in the user's words.
    // Its tooltip gives the reason of each warning or error, with its id and message.
    void setOutcome(const Outcome& o);
    void clearOutcomes();
    bool hasOutcomes() const { return !m_outcomes.isEmpty(); }
    // A file's pixel size, read from its header off the GUI thread; known after dimensionsRead.
    void setDimensions(quint32 folder, const QString& name, QSize size);

signals:
    // A row's dimensions are wanted: the reader looks them up (once per file).
    void dimensionsWanted(quint32 folder, const QString& name, const QString& path);
    // Results or dimensions became known. Not dataChanged: a view answers that with a pass
    // over every row in the range, which for a whole column of a long list takes seconds.
    void cellsChanged();

public:
    QString path(int row) const;
    QString anchor(int row) const;
    QString text(int row, int column) const;
    QList<Item> items() const;

private:
    struct Key {
        quint32 folder;
        QString name;
        bool operator==(const Key& o) const { return folder == o.folder && name == o.name; }
        friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.folder, k.name); }
    };

    static quint32 idOf(const QString& s, QStringList& table, QHash<QString, quint32>& ids);
    bool less(const Entry& a, const Entry& b) const;
    QStringView sortText(const Entry& e) const;
    void setKey(Entry& e) const;
    // Puts the rows in the order `order`; newRowOf maps each old row to its new one (-1: gone).
    void relayout(QList<quint32>&& order, const QList<int>& newRowOf);
    void removeMarked(const QList<bool>& doomed);
    const Entry& at(int row) const { return m_store[m_order[row]]; }
    void compactStore();

    // Rows stay where they were stored; the list's order is a list of their numbers, so a
    // merge or a sort moves four bytes a row, not the rows. Removed rows leave a gap (an
    // entry without a name) until gaps make up half of the store.
    QList<Entry> m_store;
    QList<quint32> m_order;
    qsizetype m_gaps = 0;
    QStringList m_folders;
    QHash<QString, quint32> m_folderIds;
    QStringList m_anchors;
    QHash<QString, quint32> m_anchorIds;
    QList<int> m_folderRows;  // rows per folder
    qint64 m_totalBytes = 0;
    struct Result {
        QString text;
        QString tip;
        qint64 resultBytes = -1;
    };
    QHash<Key, Result> m_outcomes;
    QHash<Key, QSize> m_dimensions;     // read (an invalid size: the header says nothing)
    mutable QSet<Key> m_dimensionsAsked;
    const QSet<QString>* m_leftOut = nullptr;
    int m_sortColumn = 1;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_keepSorted = false;
};

Q_DECLARE_TYPEINFO(FileListModel::Entry, Q_RELOCATABLE_TYPE);
