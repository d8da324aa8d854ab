#include "ui/file_list_model.h"

#include "core/files/native_names.h"
#include "model/allowed_input.h"
#include "model/outcome.h"
#include "core/engine/reasons.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <cstring>
#include <numeric>
#include <vector>

#include <sys/stat.h>

namespace {
// Where a file name's extension starts (after the last dot), or -1 when the name has none
// that the list accepts.
qsizetype extensionStart(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return -1;
    return isAcceptedExtension(QStringView(name).mid(dot + 1)) ? dot + 1 : -1;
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
// A character without regard to case: ASCII at once, the rest as Unicode folds it.
inline char16_t folded(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// File names as people sort them: letters without regard to case, runs of digits by their
// number ("IMG_2" before "IMG_10"). Names equal that way fall back to plain order.
int naturalCompare(QStringView a, QStringView b)
{
    const auto isDigit = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            qsizetype si = i, sj = j;  // past leading zeros
            while (si + 1 < ei && a[si] == u'0')
                ++si;
            while (sj + 1 < ej && b[sj] == u'0')
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            for (; si < ei; ++si, ++sj)
                if (a[si] != b[sj])
                    return a[si] < b[sj] ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const char16_t ca = folded(a[i].unicode());
        const char16_t cb = folded(b[j].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return a.compare(b);
}

// A text whose plain order (UTF-16 unit by unit, a prefix first) is naturalCompare's, up to
// its last fallback: case-folded letters as they are, a run of digits as a digit, its length
// without leading zeros, then those digits. Comparing two of these is a memory compare, where
// naturalCompare walks and folds both names on every comparison of a sort.
QString naturalKey(QStringView text)
{
    const auto isDigit = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
    QString key;
    key.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            key += QChar(folded(text[i].unicode()));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        qsizetype start = i;
        while (start + 1 < end && text[start] == u'0')
            ++start;
        key += QChar(u'0');
        key += QChar(char16_t(std::min<qsizetype>(end - start, 0xFFFF)));
        key += text.mid(start, end - start);
        i = end;
    }
    return key;
}

// The start of naturalKey(text) packed into 64 bits that order as it does: each unit as a byte
// (a unit past ASCII, such as a non-ASCII letter or a run of more than 127 digits, as 0xFF
// with nothing after it), the digits of a run as four bits each (both texts have a run of the
// same length there, or an earlier byte differed), an ended text padded with zeros. Texts
// whose prefixes differ compare as their prefixes do; equal prefixes say nothing.
quint64 naturalPrefix(QStringView text)
{
    const QString key = naturalKey(text);
    quint64 prefix = 0;
    int bits = 0;
    const auto push = [&](quint64 value, int width) {
        if (bits + width > 64)
            return false;
        prefix = (prefix << width) | value;
        bits += width;
        return true;
    };
    // A unit as a byte; false when nothing may follow it (a unit past ASCII, or no room).
    const auto unit = [&](char16_t u) {
        if (u < 0x80)
            return push(u, 8);
        push(0xFF, 8);
        return false;
    };
    for (qsizetype i = 0; i < key.size();) {
        const char16_t u = key[i].unicode();
        if (!unit(u))
            break;
        ++i;
        if (u != u'0')
            continue;
        // A run of digits: its length, then the digits.
        const char16_t length = key[i].unicode();
        if (!unit(length))
            break;
        ++i;
        bool full = false;
        for (qsizetype d = 0; d < length && !full; ++d, ++i)
            full = !push(quint64(key[i].unicode() - u'0'), 4);
        if (full)
            break;
    }
    return bits < 64 ? prefix << (64 - bits) : prefix;
}
// The entries without those marked in `drop`, in their order.
template <typename Entry>
void dropMarked(QList<Entry>& entries, const QList<bool>& drop)
{
    QList<Entry> kept;
    kept.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!drop[i])
            kept << std::move(entries[i]);
    entries = std::move(kept);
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
    return parent.isValid() ? 0 : ColumnCount;
}

QString FileListModel::path(int row) const
{
    const Entry& e = at(row);
    const QString& dir = m_folders[e.folder];
    return dir.endsWith(QLatin1Char('/')) ? dir + e.name : dir + QLatin1Char('/') + e.name;
}

QString FileListModel::anchor(int row) const
{
    return m_anchors[at(row).anchor];
}

QString FileListModel::text(int row, int column) const
{
    const Entry& e = at(row);
    switch (column) {
    case 0:
        return displayPath(e.name.left(e.ext - 1));
    case 1:
        return displayPath(e.name.mid(e.ext));
    case 2:
        return displayPath(QDir::toNativeSeparators(path(row)));
    case SizeColumn:
        return e.size >= 0 ? formatBytes(e.size, QLocale()) : QString();
    case DimensionsColumn: {
        const Key k{e.folder, e.name};
        if (const auto it = m_dimensions.constFind(k); it != m_dimensions.cend())
            return it->isValid() ? QStringLiteral("%1 × %2").arg(it->width()).arg(it->height()) : QString();
        if (!m_dimensionsAsked.contains(k)) {
            m_dimensionsAsked.insert(k);
            emit const_cast<FileListModel*>(this)->dimensionsWanted(e.folder, e.name, path(row));
        }
        return QString();
    }
    case ResultColumn: {
        const auto it = m_outcomes.constFind(Key{e.folder, e.name});
        return it != m_outcomes.cend() ? it->text : QString();
    }
    default:
        return {};
    }
}

namespace {
// What became of a file, in the Result column's words.
QString statusWord(OutcomeStatus status)
{
    switch (status) {
    case OutcomeStatus::Converted:
        return FileListModel::tr("Converted");
    case OutcomeStatus::Skipped:
    case OutcomeStatus::Kept:
        return FileListModel::tr("Skipped");
    case OutcomeStatus::Failed:
        return FileListModel::tr("Failed");
    case OutcomeStatus::Canceled:
        return FileListModel::tr("Canceled");
    }
    return {};
}
}  // namespace

void FileListModel::setOutcome(const Outcome& o)
{
    const QString source = o.source;
    const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash <= 0 ? QStringLiteral("/") : source.left(slash);
    const auto folder = m_folderIds.constFind(dir);
    if (folder == m_folderIds.cend())
        return;
    const QLocale locale;
    QString text = statusWord(o.status);
    QStringList tips;
    if (o.status == OutcomeStatus::Failed && !o.id.isEmpty()) {
        text += QStringLiteral(" (%1)").arg(o.id);
    } else if (o.status == OutcomeStatus::Kept) {
        text += QStringLiteral(" (%1)").arg(tr("saves only %1 %").arg(locale.toString(o.keptSaving, 'f', 1)));
        tips << tr("The result saved less than \"Keep only if it saves at least\" asks, so it was dropped and the "
                   "file kept as it was.");
    } else if (o.status == OutcomeStatus::Converted && !o.warnings.isEmpty()) {
        QStringList ids;
        for (const ErrorRow& w : o.warnings)
            if (!ids.contains(w.id))
                ids << w.id;
        text = ids.size() == 1 ? tr("Converted, with a warning (%1)").arg(ids.first())
                               : tr("Converted, with warnings (%1)").arg(ids.join(QStringLiteral(", ")));
    }
    for (const ErrorRow& row : outcome::rows(o))
        tips << explained(row.id, row.message);
    const qint64 resultBytes = o.status == OutcomeStatus::Converted ? o.resultBytes : -1;
    if (resultBytes >= 0 && o.sourceBytes > 0)
        text = QStringLiteral("%1, %2 (%3%4 %)")
                   .arg(text, formatBytes(resultBytes, locale),
                        resultBytes > o.sourceBytes ? QStringLiteral("+") : QStringLiteral("\u2212"),
                        locale.toString(std::abs(100.0 * double(resultBytes - o.sourceBytes) / double(o.sourceBytes)), 'f', 1));
    if (o.score >= 0)
        text += QStringLiteral(", ") + tr("%1, score %2").arg(o.setting, locale.toString(o.score, 'f', 1));
    m_outcomes.insert(Key{*folder, source.mid(slash + 1)}, Result{text, tips.join(QStringLiteral("\n\n")), resultBytes});
    emit cellsChanged();
}

void FileListModel::clearOutcomes()
{
    m_outcomes.clear();
    emit cellsChanged();
}

void FileListModel::setDimensions(quint32 folder, const QString& name, QSize size)
{
    m_dimensions.insert(Key{folder, name}, size);
    emit cellsChanged();
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::ToolTipRole && index.column() == ResultColumn) {
        const Entry& e = at(index.row());
        const QString tip = m_outcomes.value(Key{e.folder, e.name}).tip;
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    // Flat rows: saying so spares the view a question per row each time it lays the list out.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList labels{tr("File Name"), tr("Ext."),       tr("Location"),
                                    tr("Size"),      tr("Dimensions"), tr("Result")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < labels.size())
        return labels[section];
    return {};
}

QList<Item> FileListModel::items() const
{
    QList<Item> out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append({path(i), m_anchors[at(i).anchor]});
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

namespace {
qint64 fileSize(const QString& path)
{
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0 ? qint64(st.st_size) : -1;
}
}  // namespace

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
    switch (m_sortColumn) {
    case SizeColumn:
        e.key = quint64(e.size + 1);
        return;
    case DimensionsColumn: {
        const QSize d = m_dimensions.value(Key{e.folder, e.name});
        e.key = d.isValid() ? quint64(d.width()) * quint64(d.height()) + 1 : 0;
        return;
    }
    case ResultColumn:
    case LocationColumn:
        e.key = 0;
        return;
    default:
        break;
    }
    const QStringView text = sortText(e);
    quint64 key = 0;
    bool digits = false;
    for (qsizetype i = 0; i < 4; ++i) {
        char16_t c = 0;
        if (!digits && i < text.size()) {
            c = text[i].unicode();
            if (m_sortColumn == NameColumn) {
                // Natural order: a run of digits compares by its number, so the key stops there
                // (any digit stands for the run; what follows is for the full comparison).
                if (c >= u'0' && c <= u'9') {
                    digits = true;
                    c = u'0';
                } else {
                    c = folded(c);
                }
            }
        }
        key = (key << 16) | c;
    }
    e.key = key;
}

bool FileListModel::less(const Entry& a, const Entry& b) const
{
    int c = 0;
    if (a.key != b.key) {
        c = a.key < b.key ? -1 : 1;
    } else if (m_sortColumn == LocationColumn) {
        c = a.folder == b.folder ? QStringView(a.name).compare(b.name)
                                 : comparePaths(m_folders[a.folder], a.name, m_folders[b.folder], b.name);
    } else if (m_sortColumn == SizeColumn || m_sortColumn == DimensionsColumn) {
        c = 0;  // the key is the whole value
    } else if (m_sortColumn == ResultColumn) {
        c = m_outcomes.value(Key{a.folder, a.name}).text.compare(m_outcomes.value(Key{b.folder, b.name}).text);
    } else if (m_sortColumn == NameColumn) {
        c = naturalCompare(sortText(a), sortText(b));
    } else {
        const QStringView ta = sortText(a);
        const QStringView tb = sortText(b);
        // Equal keys of texts no longer than a key are equal texts (no name holds U+0000).
        c = ta.size() <= 4 && tb.size() <= 4 ? 0 : ta.compare(tb);
    }
    if (c != 0 || m_sortColumn == LocationColumn)
        return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
    // Equal on the column: the path in natural order, always ascending, so a camera's
    // IMG_8, IMG_9, IMG_10 read (and convert) in order under any column.
    if (a.folder != b.folder) {
        const int f = naturalCompare(m_folders[a.folder], m_folders[b.folder]);
        if (f != 0)
            return f < 0;
    }
    if (a.namePrefix != b.namePrefix)
        return a.namePrefix < b.namePrefix;
    return naturalCompare(a.name, b.name) < 0;
}

void FileListModel::relayout(QList<quint32>&& order, const QList<int>& newRowOf)
{
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from) {
        const int r = newRowOf.value(i.row(), -1);
        to << (r < 0 ? QModelIndex() : createIndex(r, i.column()));
    }
    m_order = std::move(order);
    changePersistentIndexList(from, to);
}

void FileListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Sizes and results change, so their keys are always made anew.
    const bool newColumn = column != m_sortColumn || column >= SizeColumn;
    m_sortColumn = column;
    m_sortOrder = order;
    if (newColumn)
        for (Entry& e : m_store)
            setKey(e);
    if (m_order.isEmpty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Sorted as row numbers: the old row of each stays known for the persistent indexes.
    QList<int> byRow(count());
    std::iota(byRow.begin(), byRow.end(), 0);
    if (m_sortColumn == NameColumn) {
        // By name: each row's natural key made once, so a comparison is a memory compare.
        QList<QString> keys(count());
        for (int r = 0; r < count(); ++r)
            keys[r] = naturalKey(sortText(at(r)));
        std::stable_sort(byRow.begin(), byRow.end(), [&](int a, int b) {
            int c = QStringView(keys[a]).compare(QStringView(keys[b]));
            if (c == 0)
                c = sortText(at(a)).compare(sortText(at(b)));
            if (c != 0)
                return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
            return less(at(a), at(b));  // the path's order settles a tie
        });
    } else {
        std::stable_sort(byRow.begin(), byRow.end(), [this](int a, int b) { return less(at(a), at(b)); });
    }
    QList<quint32> sorted(count());
    QList<int> newRowOf(count());
    for (int i = 0; i < byRow.size(); ++i) {
        newRowOf[byRow[i]] = i;
        sorted[i] = m_order[byRow[i]];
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
        for (qsizetype i = 0; i < f.names.size(); ++i) {
            QString& name = f.names[i];
            const qsizetype ext = extensionStart(name);
            if (ext <= 0 || (leaveOut && m_leftOut->contains(prefix + name)))
                continue;
            // Sizes come with a scan; a file named on its own is looked up here (a few).
            const qint64 size = i < f.sizes.size() ? f.sizes[i] : fileSize(prefix + name);
            const quint64 natural = naturalPrefix(name);
            incoming.append(Entry{folder, anchor, std::move(name), static_cast<qint32>(ext), 0, natural, size});
        }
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
        if (olderInBatch)
            dropMarked(incoming, older);
        // Sorted by a column the new row sorts the same on (its name, extension or place),
        // the new row's place is the old row's: the old row takes the new anchor and size
        // where it stands, and the list moves no row.
        const bool inPlace = m_keepSorted && m_sortColumn <= LocationColumn;
        QHash<Key, qsizetype> newest;
        if (inPlace)
            for (qsizetype i = 0; i < incoming.size(); ++i)
                if (affected[incoming[i].folder])
                    newest.insert(Key{incoming[i].folder, incoming[i].name}, i);
        QList<bool> replaced(inPlace ? incoming.size() : 0, false);
        bool anyReplaced = false;
        // The store is read in its own order (no jumps through memory), then mapped to rows.
        QList<bool> doomedStored(m_store.size(), false);
        bool anyDoomed = false;
        for (qsizetype i = 0; i < m_store.size(); ++i) {
            Entry& e = m_store[i];
            if (e.name.isEmpty() || !affected[e.folder] || !seen.contains(Key{e.folder, e.name}))
                continue;
            if (inPlace) {
                const qsizetype j = newest.value(Key{e.folder, e.name});
                const Entry& fresh = incoming[j];
                m_totalBytes += std::max<qint64>(0, fresh.size) - std::max<qint64>(0, e.size);
                e.anchor = fresh.anchor;
                e.size = fresh.size;
                m_outcomes.remove(Key{e.folder, e.name});  // a row added again starts without a result
                replaced[j] = anyReplaced = true;
                continue;
            }
            doomedStored[i] = anyDoomed = true;
            --m_folderRows[e.folder];
        }
        if (anyReplaced) {
            dropMarked(incoming, replaced);
            emit cellsChanged();
        }
        if (anyDoomed) {
            QList<bool> doomed(count(), false);
            for (int r = 0; r < count(); ++r)
                doomed[r] = doomedStored[m_order[r]];
            removeMarked(doomed);
        }
    }
    if (incoming.isEmpty())
        return;
    for (const Entry& e : incoming) {
        ++m_folderRows[e.folder];
        m_totalBytes += std::max<qint64>(0, e.size);
    }

    if (m_keepSorted)
        std::stable_sort(incoming.begin(), incoming.end(), [this](const Entry& a, const Entry& b) { return less(a, b); });
    const int n = count();
    const int m = static_cast<int>(incoming.size());
    const auto first = static_cast<quint32>(m_store.size());
    m_store.append(std::move(incoming));
    beginInsertRows({}, n, n + m - 1);
    m_order.resize(n + m);
    std::iota(m_order.begin() + n, m_order.end(), first);
    endInsertRows();
    if (!m_keepSorted || n == 0)
        return;
    // Both runs are sorted. Each new row goes after the last old row not greater than it (so
    // on ties the older row comes first); found by binary search, then moved in place from the
    // back, which touches every row number once.
    if (!less(at(n), at(n - 1)))
        return;
    QList<int> pos(m);
    int lo = 0;
    for (int j = 0; j < m; ++j) {
        const Entry& e = at(n + j);
        lo = static_cast<int>(std::upper_bound(m_order.cbegin() + lo, m_order.cbegin() + n, e,
                                               [this](const Entry& x, quint32 y) { return less(x, m_store[y]); }) -
                              m_order.cbegin());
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
    quint32* rows = m_order.data();
    const std::vector<quint32> fresh(rows + n, rows + n + m);
    int end = n;  // old rows [pos[j], end) go up by j + 1
    for (int j = m - 1; j >= 0; --j) {
        if (end > pos[j])
            std::memmove(rows + pos[j] + j + 1, rows + pos[j], sizeof(quint32) * size_t(end - pos[j]));
        rows[pos[j] + j] = fresh[size_t(j)];
        end = pos[j];
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::removeMarked(const QList<bool>& doomed)
{
    for (int r = 0; r < count(); ++r)
        if (doomed[r]) {
            Entry& e = m_store[m_order[r]];
            m_totalBytes -= std::max<qint64>(0, e.size);
            m_outcomes.remove(Key{e.folder, e.name});  // a row added again starts without a result
            e.name = QString();  // a gap
            ++m_gaps;
        }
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
    if (ranges.size() > 2) {
        // Scattered rows (a folder added again into a sorted list): one reordering that
        // gathers them at the end, then one removal. Each removal costs the view a pass over
        // its row heights, about a millisecond in a list of a million.
        const int n = count();
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        QList<int> newRowOf(n);
        int kept = 0;
        for (int r = 0; r < n; ++r)
            if (!doomed[r]) {
                newRowOf[r] = kept;
                std::swap(m_order[kept++], m_order[r]);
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
        m_order.resize(kept);
        endRemoveRows();
    } else {
        for (const auto& [first, last] : ranges) {
            beginRemoveRows({}, first, last);
            m_order.remove(first, last - first + 1);
            endRemoveRows();
        }
    }
    if (m_gaps > 4096 && m_gaps * 2 > m_store.size())
        compactStore();
}

// Closes the gaps: rows keep their place in the list, only their numbers change.
void FileListModel::compactStore()
{
    QList<quint32> newIndex(m_store.size(), 0);
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_store.size(); ++i) {
        if (m_store[i].name.isEmpty())
            continue;
        newIndex[i] = static_cast<quint32>(kept);
        if (kept != i)
            m_store[kept] = std::move(m_store[i]);
        ++kept;
    }
    m_store.resize(kept);
    for (quint32& r : m_order)
        r = newIndex[r];
    m_gaps = 0;
}

void FileListModel::removeRowList(const QList<int>& rows)
{
    QList<bool> doomed(count(), false);
    bool any = false;
    for (const int r : rows)
        if (r >= 0 && r < count() && !doomed[r]) {
            doomed[r] = any = true;
            --m_folderRows[at(r).folder];
        }
    if (any)
        removeMarked(doomed);
}

void FileListModel::clearAll()
{
    beginResetModel();
    m_store.clear();
    m_order.clear();
    m_gaps = 0;
    m_folderRows.clear();
    m_totalBytes = 0;
    m_outcomes.clear();
    m_dimensions.clear();
    m_dimensionsAsked.clear();
    m_folders.clear();
    m_folderIds.clear();
    m_anchors.clear();
    m_anchorIds.clear();
    endResetModel();
}
