#include "ui/file_view.h"

#include "core/fs_utils.h"
#include "model/log.h"
#include "core/native_names.h"
#include "core/scan_dir.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QSet>
#include <QUrl>

#include <filesystem>

FileView::FileView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Ext."), QStringLiteral("Location")});
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setStyleSheet(QStringLiteral("QTreeView::item:focus { border: none; outline: none; }"));
    header()->setSortIndicator(1, Qt::DescendingOrder);
}

namespace {
// A row whose sort compares the column texts directly: sorting 100 000 rows through the
// generic item comparison (a QVariant per side and call) took most of a second.
class FileItem : public QTreeWidgetItem {
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;
    explicit FileItem(const QStringList& texts) : QTreeWidgetItem(texts, Type), m_texts(texts) {}
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (other.type() != Type || column < 0 || column >= m_texts.size())
            return QTreeWidgetItem::operator<(other);
        return m_texts[column] < static_cast<const FileItem&>(other).m_texts[column];
    }

private:
    QStringList m_texts;
};
}  // namespace

std::optional<FileView::Row> FileView::rowFor(const QString& absolutePath, const QString& anchor)
{
    const QString name = absolutePath.mid(absolutePath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return std::nullopt;
    const QString ext = name.mid(dot + 1);
    if (!ALLOWED_INPUT.contains(ext.toLower()))
        return std::nullopt;
    return Row{displayPath(name.left(dot)), displayPath(ext), QDir::toNativeSeparators(absolutePath), anchor};
}

void FileView::addItems(const QList<Row>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const Row& r : rows) {
        auto* item = new FileItem(QStringList{r.name, r.ext, r.path});
        item->setData(0, Qt::UserRole, r.anchor);
        items << item;
    }
    addTopLevelItems(items);
}

void FileView::startAddingItems()
{
    setSortingEnabled(false);
}

void FileView::finishAddingItems()
{
    resizeToContent();
    removeDuplicates();
    scrollToLastItem();
    if (!setting_sorting_disabled)
        setSortingEnabled(true);
}

void FileView::removeDuplicates()
{
    QSet<QString> seen;
    const int count = topLevelItemCount();
    seen.reserve(count);
    QList<int> doomed;
    for (int i = count - 1; i >= 0; --i) {
        const QString path = topLevelItem(i)->text(2);
        if (seen.contains(path))
            doomed << i;
        else
            seen.insert(path);
    }
    if (doomed.isEmpty())
        return;
    if (doomed.size() > 64) {
        // Many duplicates (a folder added again): rebuild the list in one go, which is far
        // cheaper than removing rows one by one.
        const QList<QTreeWidgetItem*> all = invisibleRootItem()->takeChildren();
        const QSet<int> drop(doomed.cbegin(), doomed.cend());
        QList<QTreeWidgetItem*> keep;
        keep.reserve(count - doomed.size());
        for (int i = 0; i < all.size(); ++i) {
            if (drop.contains(i))
                delete all[i];
            else
                keep << all[i];
        }
        addTopLevelItems(keep);
        return;
    }
    for (int i : doomed)  // highest first
        delete takeTopLevelItem(i);
}

void FileView::disableSorting(bool disabled)
{
    setting_sorting_disabled = disabled;
    setSortingEnabled(!disabled);
}

QList<Item> FileView::getItems() const
{
    QList<Item> out;
    const int count = topLevelItemCount();
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        out.append({QDir::fromNativeSeparators(item->text(2)), item->data(0, Qt::UserRole).toString()});
    }
    return out;
}

void FileView::clearAll()
{
    clear();
    shift_start = QPersistentModelIndex();
}

QTreeWidgetItem* FileView::shiftStart() const
{
    return shift_start.isValid() ? itemFromIndex(shift_start) : nullptr;
}

void FileView::selectAllItems()
{
    if (topLevelItemCount() > 0)
        selectAll();
}

void FileView::setCurrentRow(int row)
{
    if (row < 0 || row >= topLevelItemCount())
        return;
    setCurrentItem(topLevelItem(row));
}

void FileView::selectShift(int step)
{
    QTreeWidgetItem* current = currentItem();
    if (!shift_start.isValid() && current)
        shift_start = QPersistentModelIndex(indexFromItem(current));
    if (!current || !shift_start.isValid())
        return;
    const int next = indexOfTopLevelItem(current) + step;
    if (next >= 0 && next < topLevelItemCount())
        setCurrentItem(topLevelItem(next), 0, QItemSelectionModel::NoUpdate);
    const int a = shift_start.row();
    const int b = indexOfTopLevelItem(currentItem());
    clearSelection();
    for (int i = std::min(a, b); i <= std::max(a, b); ++i)
        topLevelItem(i)->setSelected(true);
}

void FileView::selectItemsAbove()
{
    QTreeWidgetItem* current = currentItem();
    if (!current)
        return;
    for (int i = 0; i <= indexOfTopLevelItem(current); ++i)
        topLevelItem(i)->setSelected(true);
    setCurrentItem(topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
}

void FileView::selectItemsBelow()
{
    QTreeWidgetItem* current = currentItem();
    if (!current)
        return;
    const int last = topLevelItemCount() - 1;
    for (int i = indexOfTopLevelItem(current); i <= last; ++i)
        topLevelItem(i)->setSelected(true);
    setCurrentItem(topLevelItem(last), 0, QItemSelectionModel::NoUpdate);
}

void FileView::moveIndexUp()
{
    QTreeWidgetItem* current = currentItem();
    if (!current)
        setCurrentRow(0);
    else if (const int row = indexOfTopLevelItem(current); row > 0)
        setCurrentRow(row - 1);
}

void FileView::moveIndexDown()
{
    QTreeWidgetItem* current = currentItem();
    if (!current)
        setCurrentRow(0);
    else if (const int row = indexOfTopLevelItem(current); row < topLevelItemCount() - 1)
        setCurrentRow(row + 1);
}

void FileView::moveIndexToTop()
{
    setCurrentRow(0);
}

void FileView::moveIndexToBottom()
{
    setCurrentRow(topLevelItemCount() - 1);
}

void FileView::scrollToLastItem()
{
    if (topLevelItemCount() > 0)
        scrollToItem(topLevelItem(topLevelItemCount() - 1));
}

void FileView::resizeToContent()
{
    for (int c = 0; c < columnCount() - 1; ++c)
        resizeColumnToContents(c);
}

void FileView::deleteSelected()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    setUpdatesEnabled(false);
    QList<int> rows;
    for (QTreeWidgetItem* item : selected)
        rows << indexOfTopLevelItem(item);
    std::sort(rows.begin(), rows.end());
    const int n = topLevelItemCount();
    const int low = rows.first(), high = rows.last();
    int target = -1;
    if (low < n - 1)
        target = low;
    else if (high > 0)
        target = high - 1;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        delete takeTopLevelItem(*it);
    if (topLevelItemCount() > 0 && target >= 0 && target < topLevelItemCount())
        setCurrentItem(topLevelItem(target));
    else
        setCurrentItem(nullptr);
    setUpdatesEnabled(true);
}

void FileView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

namespace {
// The dropped file's path, also when its name is not valid UTF-8: QUrl keeps those bytes
// percent-encoded, toLocalFile() would turn them into replacement characters.
QString localPath(const QUrl& url)
{
    const QString raw = decodeNativeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    return hasEscapedBytes(raw) ? raw : url.toLocalFile();
}
}  // namespace

void FileView::dropUrls(const QList<QUrl>& urls)
{
    const bool several = urls.size() > 1;
    QList<Row> rows;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = localPath(url);
        const QFileInfo info(path);
        std::error_code ec;
        const auto status = std::filesystem::status(fsPath(path), ec);
        if (std::filesystem::is_directory(status)) {
            QStringList files;
            try {
                files = scanDir(path);
            } catch (const DirectoryNotFound& e) {
                klog::error(QStringLiteral("[FileView - scanDir()] Directory not found. %1").arg(e.path()));
                continue;
            }
            const QString folder = QDir::cleanPath(info.absoluteFilePath());
            const QString anchor = several ? QFileInfo(folder).absolutePath() : folder;
            for (const QString& f : files)
                if (auto row = rowFor(f, anchor))
                    rows << *row;
        } else if (std::filesystem::is_regular_file(status)) {
            if (auto row = rowFor(info.absoluteFilePath(), info.absolutePath()))
                rows << *row;
        }
    }
    startAddingItems();
    addItems(rows);
    finishAddingItems();
}

void FileView::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropUrls(event->mimeData()->urls());
}

void FileView::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Delete:
        shift_start = QPersistentModelIndex();
        deleteSelected();
        break;
    case Qt::Key_Up:
        if (shift) {
            selectShiftUp();
        } else {
            shift_start = QPersistentModelIndex();
            moveIndexUp();
        }
        break;
    case Qt::Key_Down:
        if (shift) {
            selectShiftDown();
        } else {
            shift_start = QPersistentModelIndex();
            moveIndexDown();
        }
        break;
    case Qt::Key_Home:
        shift ? selectItemsAbove() : moveIndexToTop();
        break;
    case Qt::Key_End:
        shift ? selectItemsBelow() : moveIndexToBottom();
        break;
    default:
        break;  // every other key is consumed without effect
    }
    event->accept();
}

void FileView::mousePressEvent(QMouseEvent* event)
{
    shift_start = QPersistentModelIndex();
    QTreeWidget::mousePressEvent(event);
}
