#include "ui/file_list_model.h"

#include "core/native_names.h"
#include "model/allowed_input.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {
const QSet<QString>& acceptedExtensions()
{
    static const QSet<QString> set(ALLOWED_INPUT.cbegin(), ALLOWED_INPUT.cend());
    return set;
}

// Where a file name's extension starts (after the last dot), or -1 when the name has none
// that the list accepts.
qsizetype extensionStart(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return -1;
    const QStringView ext = QStringView(name).mid(dot + 1);
    for (const QChar c : ext)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') {
            return acceptedExtensions().contains(ext.toString().toLower()) ? dot + 1 : -1;
        }
    return acceptedExtensions().contains(ext.toString()) ? dot + 1 : -1;
}


// Compares the paths dirA + '/' + nameA and dirB + '/' + nameB without building them.
int comparePaths(QStringView dirA, QStringView nameA, QStringView dirB, QStringView nameB)
{
    const qsizetype lenA = dirA.size() + 1 + nameA.size();
    const qsizetype lenB = dirB.size() + 1 + nameB.size();
    const auto at = [](QStringView dir, QStringView name, qsizetype i) {
        if (i < dir.size())
            return dir[i].unicode();
        if (i == dir.size())
            return char16_t('/');
        return name[i - dir.size() - 1].unicode();
    };
    const qsizetype n = std::min(lenA, lenB);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = at(dirA, nameA, i);
        const char16_t b = at(dirB, nameB, i);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return lenA < lenB ? -1 : (lenA > lenB ? 1 : 0);
}
}  // namespace

FileListModel::FileListModel(QObject* parent) : QAbstractTableModel(parent) {}

bool FileListModel::accepts(const QString& name)
{
    return extensionStart(name) > 0;
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QString FileListModel::path(int row) const
{
    const Entry& e = m_rows[row];
    const QString& dir = m_folders[e.folder];
    return dir.endsWith(QLatin1Char('/')) ? dir + e.name : dir + QLatin1Char('/') + e.name;
}

QString FileListModel::anchor(int row) const
{
    return m_anchors[m_rows[row].anchor];
}

QString FileListModel::text(int row, int column) const
{
    const Entry& e = m_rows[row];
    switch (column) {
    case 0:
        return displayPath(e.name.left(e.ext - 1));
    case 1:
        return displayPath(e.name.mid(e.ext));
    case 2:
        return displayPath(QDir::toNativeSeparators(path(row)));
    default:
        return {};
    }
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    // Flat rows: saying so spares the view a question per row each time it lays the list out.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList labels{QStringLiteral("File Name"), QStringLiteral("Ext."), QStringLiteral("Location")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < labels.size())
        return labels[section];
    return {};
}

QList<Item> FileListModel::items() const
{
    QList<Item> out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append({path(i), m_anchors[m_rows[i].anchor]});
    return out;
}

quint32 FileListModel::idOf(const QString& s, QStringList& table, QHash<QString, quint32>& ids)
{
    const auto it = ids.constFind(s);
    if (it != ids.cend())
        return *it;
    const auto id = static_cast<quint32>(table.size());
    table << s;
    ids.insert(s, id);
    return id;
}

QStringView FileListModel::sortText(const Entry& e) const
{
    switch (m_sortColumn) {
    case 0:
        return QStringView(e.name).left(e.ext - 1);
    case 1:
        return QStringView(e.name).mid(e.ext);
    default:
        return {};  // the location: compared in full
    }
}

void FileListModel::setKey(Entry& e) const
{
    const QStringView text = sortText(e);
    quint64 key = 0;
    for (qsizetype i = 0; i < 4; ++i)
        key = (key << 16) | (i < text.size() ? text[i].unicode() : 0u);
    e.key = key;
}

bool FileListModel::less(const Entry& a, const Entry& b) const
{
    int c = 0;
    if (a.key != b.key) {
        c = a.key < b.key ? -1 : 1;
    } else if (m_sortColumn == 2) {
        c = a.folder == b.folder ? QStringView(a.name).compare(b.name)
                                 : comparePaths(m_folders[a.folder], a.name, m_folders[b.folder], b.name);
    } else {
        const QStringView ta = sortText(a);
        const QStringView tb = sortText(b);
        // Equal keys of texts no longer than a key are equal texts (no name holds U+0000).
        c = ta.size() <= 4 && tb.size() <= 4 ? 0 : ta.compare(tb);
    }
    return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
}

void FileListModel::relayout(QList<Entry>&& rows, const QList<int>& newRowOf)
{
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from) {
        const int r = newRowOf.value(i.row(), -1);
        to << (r < 0 ? QModelIndex() : createIndex(r, i.column()));
    }
    m_rows = std::move(rows);
    changePersistentIndexList(from, to);
}

void FileListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column > 2)
        return;
    const bool newColumn = column != m_sortColumn;
    m_sortColumn = column;
    m_sortOrder = order;
    if (newColumn)
        for (Entry& e : m_rows)
            setKey(e);
    if (m_rows.isEmpty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> order_(count());
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) { return less(m_rows[a], m_rows[b]); });
    QList<Entry> sorted(count());
    QList<int> newRowOf(count());
    for (int i = 0; i < order_.size(); ++i) {
        newRowOf[order_[i]] = i;
        sorted[i] = std::move(m_rows[order_[i]]);
    }
    relayout(std::move(sorted), newRowOf);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::add(QList<FolderFiles>&& batch)
{
    QList<Entry> incoming;
    qsizetype total = 0;
    for (const FolderFiles& f : batch)
        total += f.names.size();
    incoming.reserve(total);
    for (FolderFiles& f : batch) {
        const quint32 folder = idOf(f.dir, m_folders, m_folderIds);
        const quint32 anchor = idOf(f.anchor, m_anchors, m_anchorIds);
        const bool leaveOut = f.scanned && m_leftOut && !m_leftOut->isEmpty();
        const QString prefix = f.dir.endsWith(QLatin1Char('/')) ? f.dir : f.dir + QLatin1Char('/');
        for (QString& name : f.names)
            if (const qsizetype ext = extensionStart(name); ext > 0 && !(leaveOut && m_leftOut->contains(prefix + name)))
                incoming.append(Entry{folder, anchor, std::move(name), static_cast<qint32>(ext), 0});
    }
    if (incoming.isEmpty())
        return;
    for (Entry& e : incoming)
        setKey(e);

    // The newest row of a path wins: within the batch the later one, over the list the new one.
    // A path can repeat only in a folder that already has rows or that comes twice in this
    // batch; only those folders' rows are looked at, so adding new folders costs no lookups.
    m_folderRows.resize(m_folders.size(), 0);
    QList<bool> affected(m_folders.size(), false);
    bool anyAffected = false;
    {
        QList<bool> inBatch(m_folders.size(), false);
        quint32 last = std::numeric_limits<quint32>::max();
        for (const Entry& e : incoming) {
            if (e.folder == last)
                continue;
            last = e.folder;
            if (m_folderRows[e.folder] > 0 || inBatch[e.folder])
                affected[e.folder] = anyAffected = true;
            inBatch[e.folder] = true;
        }
    }
    if (anyAffected) {
        QSet<Key> seen;
        QList<bool> older(incoming.size(), false);
        bool olderInBatch = false;
        for (qsizetype i = incoming.size() - 1; i >= 0; --i) {
            if (!affected[incoming[i].folder])
                continue;
            Key k{incoming[i].folder, incoming[i].name};
            if (seen.contains(k))
                older[i] = olderInBatch = true;
            else
                seen.insert(std::move(k));
        }
        if (olderInBatch) {
            QList<Entry> kept;
            kept.reserve(incoming.size());
            for (qsizetype i = 0; i < incoming.size(); ++i)
                if (!older[i])
                    kept << std::move(incoming[i]);
            incoming = std::move(kept);
        }
        QList<bool> doomed(count(), false);
        bool anyDoomed = false;
        for (int r = 0; r < count(); ++r)
            if (affected[m_rows[r].folder] && seen.contains(Key{m_rows[r].folder, m_rows[r].name})) {
                doomed[r] = anyDoomed = true;
                --m_folderRows[m_rows[r].folder];
            }
        if (anyDoomed)
            removeMarked(doomed);
    }
    for (const Entry& e : incoming)
        ++m_folderRows[e.folder];

    if (m_keepSorted)
        std::stable_sort(incoming.begin(), incoming.end(), [this](const Entry& a, const Entry& b) { return less(a, b); });
    const int n = count();
    const int m = static_cast<int>(incoming.size());
    beginInsertRows({}, n, n + m - 1);
    m_rows.append(std::move(incoming));
    endInsertRows();
    if (!m_keepSorted || n == 0)
        return;
    // Both runs are sorted. Each new row goes after the last old row not greater than it (so
    // on ties the older row comes first); found by binary search, then moved in place from the
    // back, which touches every row once.
    if (!less(m_rows[n], m_rows[n - 1]))
        return;
    QList<int> pos(m);
    int lo = 0;
    for (int j = 0; j < m; ++j) {
        const Entry& e = m_rows[n + j];
        lo = static_cast<int>(std::upper_bound(m_rows.cbegin() + lo, m_rows.cbegin() + n, e,
                                               [this](const Entry& x, const Entry& y) { return less(x, y); }) -
                              m_rows.cbegin());
        pos[j] = lo;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from) {
        const int r = i.row();
        const int moved = r < n ? static_cast<int>(std::upper_bound(pos.cbegin(), pos.cend(), r) - pos.cbegin())
                                : 0;
        to << createIndex(r < n ? r + moved : pos[r - n] + (r - n), i.column());
    }
    QList<Entry> fresh(std::make_move_iterator(m_rows.begin() + n), std::make_move_iterator(m_rows.end()));
    int old = n - 1;
    int k = n + m - 1;
    for (int j = m - 1; j >= 0; --j) {
        while (old >= pos[j])
            m_rows[k--] = std::move(m_rows[old--]);
        m_rows[k--] = std::move(fresh[j]);
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::removeMarked(const QList<bool>& doomed)
{
    // Rows to go, as ranges from the bottom up so the row numbers above stay right.
    QList<std::pair<int, int>> ranges;
    for (int r = count() - 1; r >= 0; --r) {
        if (!doomed[r])
            continue;
        if (!ranges.isEmpty() && ranges.last().first == r + 1)
            ranges.last().first = r;
        else
            ranges.append({r, r});
    }
    if (ranges.size() > 64) {
        // Many scattered rows (a folder added again into a sorted list): one reordering that
        // gathers them at the end, then one removal, instead of a removal per range.
        const int n = count();
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        QList<int> newRowOf(n);
        int kept = 0;
        for (int r = 0; r < n; ++r)
            if (!doomed[r]) {
                newRowOf[r] = kept;
                std::swap(m_rows[kept++], m_rows[r]);
            }
        for (int r = 0; r < n; ++r)
            if (doomed[r])
                newRowOf[r] = kept;  // somewhere in the tail, which goes next
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& i : from)
            to << createIndex(newRowOf[i.row()], i.column());
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        beginRemoveRows({}, kept, n - 1);
        m_rows.resize(kept);
        endRemoveRows();
        return;
    }
    for (const auto& [first, last] : ranges) {
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
    }
}

void FileListModel::removeRowList(const QList<int>& rows)
{
    QList<bool> doomed(count(), false);
    bool any = false;
    for (const int r : rows)
        if (r >= 0 && r < count() && !doomed[r]) {
            doomed[r] = any = true;
            --m_folderRows[m_rows[r].folder];
        }
    if (any)
        removeMarked(doomed);
}

void FileListModel::clearAll()
{
    beginResetModel();
    m_rows.clear();
    m_folderRows.clear();
    m_folders.clear();
    m_folderIds.clear();
    m_anchors.clear();
    m_anchorIds.clear();
    endResetModel();
}
