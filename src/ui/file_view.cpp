/*
 * Shows, fills and navigates the table of files to convert; the rows themselves live in the model.
 * Paths come in by two routes: addItems() groups files already listed and hands them over at once,
 * while folders, drops and command-line paths go to the scanner, whose batches reach the same
 * model through a signal. The constructor also links the model to the dimension reader and slows
 * down repaints. Shift+Up and Shift+Down share shift_start, the fixed end of the range, which a
 * mouse press, a plain arrow, a page key, Delete or clearAll() resets.
 */
#include "ui/file_view.h"
#include "ui/theme.h"

#include "core/files/native_names.h"
#include "model/log.h"
#include "ui/dimension_reader.h"
#include "ui/file_list_model.h"
#include "ui/list_scanner.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

FileView::FileView(QWidget* parent)
    : QTableView(parent), m_model(new FileListModel(this)), m_scanner(new ListScanner(this)),
      m_dimensions(new DimensionReader(this))
{
    // The model goes in first: the header sections and the selection model exist only once it is
    // set, and the calls below and elsewhere act on them.
    setModel(m_model);
    // Location last on screen (it is the longest); Result only after a batch.
    horizontalHeader()->moveSection(FileListModel::LocationColumn, FileListModel::ColumnCount - 1);
    setColumnHidden(FileListModel::ResultColumn, true);
    connect(m_model, &FileListModel::dimensionsWanted, m_dimensions, &DimensionReader::read);
    connect(m_dimensions, &DimensionReader::sizeRead, m_model, &FileListModel::setDimensions);
    // New results and dimensions: the visible rows are painted again, a few times a second.
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(150);
    connect(&m_repaint, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    // A running timer is left alone. Restarting it on each change would put the repaint off for as
    // long as changes arrive less than 150 ms apart.
    connect(m_model, &FileListModel::cellsChanged, &m_repaint, [this] {
        if (!m_repaint.isActive())
            m_repaint.start();
    });
    setAcceptDrops(true);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Looks and moves like a plain list: no grid, no row numbers, Tab leaves the list.
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed mode keeps each row at this height, which the Page Up and Page Down code divides the
    // viewport by. A font 17 pixels high gives rows of 23.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    setStyleSheet(QStringLiteral("QTableView::item:focus { border: none; outline: none; }"));
    setAccessibleName(tr("Files to convert"));
    // The header's arrow and the model's order are set separately but must agree, because
    // disableSorting(false) sorts by whatever the header shows.
    horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    m_model->sort(1, Qt::DescendingOrder);
    connect(m_scanner, &ListScanner::found, this, [this](QList<FolderFiles>& files) { m_model->add(std::move(files)); });
    connect(m_scanner, &ListScanner::finished, this, [this] {
        resizeToContent();
        scrollToLastItem();
    });
    connect(m_scanner, &ListScanner::missing, this, [this](const QString& path, bool chosen) {
        if (chosen)
            emit folderMissing(path);
        else
            klog::error(QStringLiteral("[FileView] Dropped path not found. %1").arg(path));
    });
}

std::optional<FileView::Row> FileView::rowFor(const QString& absolutePath, const QString& anchor)
{
    const QString name = absolutePath.mid(absolutePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (!FileListModel::accepts(name))
        return std::nullopt;
    // The last dot splits the name: "/a/scan.v2.png" gives the name "scan.v2" and the extension
    // "png".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return Row{displayPath(name.left(dot)), displayPath(name.mid(dot + 1)), QDir::toNativeSeparators(absolutePath), anchor};
}

void FileView::addItems(const QList<Item>& items)
{
    QList<FolderFiles> files;
    for (const Item& item : items) {
        const qsizetype slash = item.path.lastIndexOf(QLatin1Char('/'));
        // With the slash at position 0 the part before it is empty, so a file such as "/a.png"
        // gets "/" as its folder.
        const QString dir = slash <= 0 ? QStringLiteral("/") : item.path.left(slash);
        // Only the latest group is compared, which keeps the items in their order. Files in /a,
        // /a, /b and /a with one anchor become three groups, of two, one and one.
        if (!files.isEmpty() && files.last().dir == dir && files.last().anchor == item.anchor)
            files.last().names << item.path.mid(slash + 1);
        else
            files.append(FolderFiles{dir, item.anchor, {item.path.mid(slash + 1)}, false, {}});
    }
    m_model->add(std::move(files));
    resizeToContent();
    scrollToLastItem();
}

void FileView::addFolder(const QString& folder)
{
    m_scanner->addFolder(folder);
}

bool FileView::adding() const
{
    return m_scanner->busy();
}

void FileView::cancelAdding()
{
    m_scanner->cancel();
}

void FileView::disableSorting(bool disabled)
{
    setting_sorting_disabled = disabled;
    // The model learns the new rule first, as setSortingEnabled(true) sorts at once by the
    // header's column and order.
    m_model->setKeepSorted(!disabled);
    setSortingEnabled(!disabled);
}

QList<Item> FileView::getItems() const
{
    return m_model->items();
}

int FileView::count() const
{
    return m_model->count();
}

QString FileView::text(int row, int column) const
{
    return m_model->text(row, column);
}

void FileView::clearAll()
{
    // The scan is stopped before the list is emptied, since one left running would go on filling
    // the new list.
    m_scanner->cancel();
    m_model->clearAll();
    showResults(false);  // a new list has no results yet
    shift_start = QPersistentModelIndex();
}

int FileView::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void FileView::setCurrentRow(int row)
{
    // Rows outside the list are ignored, and callers lean on this: with an empty list
    // moveIndexToTop() passes 0 and moveIndexToBottom() passes -1.
    if (row < 0 || row >= count())
        return;
    selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QList<int> FileView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    // The selection model promises no order, and deleteSelected() takes the first and last entries
    // as the lowest and highest row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void FileView::selectRows(const QList<int>& rows)
{
    // The ranges are gathered and applied in one call, so the selection changes once however many
    // rows are given. Rows already selected stay selected.
    QItemSelection selection;
    for (const int r : rows)
        if (r >= 0 && r < count())
            selection.select(m_model->index(r, 0), m_model->index(r, m_model->columnCount() - 1));
    selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void FileView::selectRange(int first, int last)
{
    // Either end may be the lower one: an anchor at 5 with the current row at 2 selects 2 to 5.
    // The range is added to the selection, so a caller that wants nothing else selected clears it
    // first.
    const QItemSelection range(m_model->index(std::min(first, last), 0),
                               m_model->index(std::max(first, last), m_model->columnCount() - 1));
    selectionModel()->select(range, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void FileView::selectAllItems()
{
    if (count() > 0)
        selectAll();
}

void FileView::selectShift(int step)
{
    const int current = currentRow();
    // The first step pins the anchor to the current row; later steps keep it until something
    // resets it.
    if (!shift_start.isValid() && current >= 0)
        shift_start = QPersistentModelIndex(m_model->index(current, 0));
    if (current < 0 || !shift_start.isValid())
        return;
    const int next = current + step;
    // NoUpdate moves the current row alone; the selection is then rebuilt from the anchor. With
    // the anchor at 5, two steps up select 3 to 5, and a step down shrinks that to 4 to 5. At the
    // end of the list the current row stays and the same range is selected again.
    if (next >= 0 && next < count())
        selectionModel()->setCurrentIndex(m_model->index(next, 0), QItemSelectionModel::NoUpdate);
    clearSelection();
    selectRange(shift_start.row(), currentRow());
}

void FileView::selectItemsAbove()
{
    const int current = currentRow();
    if (current < 0)
        return;
    selectRange(0, current);
    // NoUpdate again: moving the current row with a selecting flag would replace the range just
    // made with row 0.
    selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
}

void FileView::selectItemsBelow()
{
    const int current = currentRow();
    if (current < 0)
        return;
    const int last = count() - 1;
    selectRange(current, last);
    selectionModel()->setCurrentIndex(m_model->index(last, 0), QItemSelectionModel::NoUpdate);
}

void FileView::moveIndexUp()
{
    const int current = currentRow();
    if (current < 0)
        setCurrentRow(0);
    else if (current > 0)
        setCurrentRow(current - 1);
}

void FileView::moveIndexDown()
{
    const int current = currentRow();
    if (current < 0)
        setCurrentRow(0);
    else if (current < count() - 1)
        setCurrentRow(current + 1);
}

void FileView::moveIndexToTop()
{
    setCurrentRow(0);
}

void FileView::moveIndexToBottom()
{
    setCurrentRow(count() - 1);
}

void FileView::scrollToLastItem()
{
    if (count() > 0)
        scrollTo(m_model->index(count() - 1, 0));
}

void FileView::resizeToContent()
{
    // Name and extension fit their texts; Size and Dimensions get room for their longest
    // texts without reading a thousand headers to measure them; Location takes the rest.
    resizeColumnToContents(FileListModel::NameColumn);
    resizeColumnToContents(FileListModel::ExtColumn);
    const QFontMetrics fm(font());
    setColumnWidth(FileListModel::SizeColumn, fm.horizontalAdvance(QStringLiteral("999.9 MB")) + 16);
    setColumnWidth(FileListModel::DimensionsColumn, fm.horizontalAdvance(tr("Dimensions")) + 24);
}

void FileView::showResults(bool shown)
{
    setColumnHidden(FileListModel::ResultColumn, !shown);
    if (shown)
        resizeColumnToContents(FileListModel::ResultColumn);
}

void FileView::deleteSelected()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    setUpdatesEnabled(false);
    const int n = count();
    // The next current row is chosen while the old numbers still hold. It is the lowest deleted
    // row, where a following row moves up: deleting 1 and 2 of five rows leaves the former row 3
    // current as row 1. Deleting only the last row, 4, picks 3.
    const int low = rows.first(), high = rows.last();
    int target = -1;
    if (low < n - 1)
        target = low;
    else if (high > 0)
        target = high - 1;
    m_model->removeRowList(rows);
    if (count() > 0 && target >= 0 && target < count())
        setCurrentRow(target);
    else
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    setUpdatesEnabled(true);
}

void FileView::setDropHighlight(bool on)
{
    if (m_dropHighlight == on)
        return;
    m_dropHighlight = on;
    viewport()->update();
}

void FileView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (count() == 0) {
        // An empty list says how to fill it.
        QPainter p(viewport());
        p.setPen(theme::placeholder(palette()));
        p.drawText(viewport()->rect(), Qt::AlignCenter, tr("Drop images or folders here"));
    }
    if (!m_dropHighlight)
        return;
    // The painter of the hint above has gone out of scope by now, as a viewport takes only one
    // active painter at a time.
    QPainter p(viewport());
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(40);
    p.fillRect(viewport()->rect(), fill);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // Drawn one pixel inside the edge: a pen 2 wide straddles its line, and on the edge itself its
    // outer half would be cut off.
    p.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
}

void FileView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        setDropHighlight(true);
    } else {
        event->ignore();
    }
}

void FileView::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDropHighlight(false);
    QTableView::dragLeaveEvent(event);
}

void FileView::dragMoveEvent(QDragMoveEvent* event)
{
    // Answered here on each move, because the table's own handler would ask the model whether it
    // takes the drop.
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
    // Ordinary names go through toLocalFile(), which also drops the slash before a drive letter:
    // the URL path "/C:/a.png" becomes "C:/a.png".
    return hasEscapedBytes(raw) ? raw : url.toLocalFile();
}
}  // namespace

void FileView::dropUrls(const QList<QUrl>& urls)
{
    // URLs that are not local are left out of the paths but still count in the size test below, so
    // one local file dropped together with a web link passes true.
    QStringList paths;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            paths << localPath(url);
    // Several URLs anchor their folders at the parent, also when some are not local.
    m_scanner->addDropped(paths, urls.size() > 1);
}

void FileView::addPaths(const QStringList& paths)
{
    if (!paths.isEmpty())
        m_scanner->addDropped(paths, paths.size() > 1);
}

void FileView::dropEvent(QDropEvent* event)
{
    // A drop ends the drag without a dragLeaveEvent(), so the highlight is taken off here, even
    // when the data is then refused.
    setDropHighlight(false);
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
    case Qt::Key_Space:
        if (currentRow() >= 0)
            emit previewRequested();
        break;
    case Qt::Key_End:
        shift ? selectItemsBelow() : moveIndexToBottom();
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A page: the rows the list shows, less one so a row stays in sight.
        shift_start = QPersistentModelIndex();
        // With a viewport of 300 pixels and rows of 20, 15 rows fit and a page is 14. The inner
        // max() keeps the divisor above zero; the outer one makes a very low list still move by
        // one row.
        const int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
        const int from = std::max(0, currentRow());
        // The upper bound is held at 0 for an empty list, because std::clamp() needs its low limit
        // not to exceed the high one; setCurrentRow() then ignores the row.
        setCurrentRow(std::clamp(event->key() == Qt::Key_PageUp ? from - page : from + page, 0, std::max(0, count() - 1)));
        scrollTo(currentIndex());
        break;
    }
    default:
        // Typing a file name's first letters finds it (type-to-find, as file managers do).
        if (!event->text().isEmpty() && event->text().at(0).isPrint()
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            keyboardSearch(event->text());
            break;
        }
        break;  // every other key is consumed without effect
    }
    event->accept();
}

void FileView::keyboardSearch(const QString& text)
{
    // Within the time a typist takes between letters, the letters add up ("IMG_1"); after
    // it, a new search starts. The first row from the current one whose name starts with
    // the text, wrapping at the end; names compare without regard to case.
    if (!m_typed.isValid() || m_typed.elapsed() > QApplication::keyboardInputInterval())
        m_typedText.clear();
    m_typed.start();
    // Pressing "a" twice keeps the text at "a" and moves on to the next match; a different letter
    // extends it.
    const bool again = m_typedText == text;  // the same letter again: the next such name
    if (!again)
        m_typedText += text;
    const int n = count();
    if (n == 0)
        return;
    // A single letter searches from the row after the current one, so it moves on. A longer text
    // starts at the current row, so a row found by "I" stays current if it also fits "IM".
    const int start = std::max(0, currentRow()) + (again || m_typedText.size() == 1 ? 1 : 0);
    for (int k = 0; k < n; ++k) {
        // The remainder wraps the search: with five rows and the last one current, start is 5 and
        // rows 0 to 4 are tried, the current one last.
        const int row = (start + k) % n;
        if (m_model->text(row, FileListModel::NameColumn).startsWith(m_typedText, Qt::CaseInsensitive)) {
            setCurrentRow(row);
            scrollTo(currentIndex());
            return;
        }
    }
}

void FileView::mousePressEvent(QMouseEvent* event)
{
    // A click starts afresh: the next Shift+arrow takes its anchor from the row that is current
    // then.
    shift_start = QPersistentModelIndex();
    QTableView::mousePressEvent(event);
}
