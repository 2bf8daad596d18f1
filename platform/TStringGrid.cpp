/*
 * Builds a string grid on QTableView: the texts live in TGridCells, and TStringGridModel shows
 * them without the fixed row and column (at most one of each), which TGridHeader draws as headers.
 * Grid coordinates include the fixed row and column while model indexes do not, hence the
 * FixedCols and FixedRows offsets throughout. A QLineEdit sits over the current cell:
 * currentChanged runs LeaveEditorCell, emits currentCellSet, then LoadEditor, and edits go
 * straight into the cells. Column widths are applied at once, row heights later through
 * MarkRowHeightsDirty and a queued SyncRowHeights, and RepaintSoon batches repaints until the next
 * paintEvent.
 */
#include "platform/TStringGrid.h"

#include "platform/DesignColours.h"
#include "platform/TGridCellDelegate.h"
#include "platform/TGridCells.h"
#include "platform/TGridHeader.h"
#include "platform/TStringGridModel.h"
#include "platform/VirtualKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <unordered_map>

namespace {

// Most cells of a table share their height; fewer differing rows than this are resized one
// by one, more make the commonest height the header's default first.
constexpr int FewRows = 32;

// Counts the values from index first on and returns the most frequent; a tie goes to whichever
// comes first in the hash map's order. The caller must give at least one value from first on.
int MostCommon(const std::vector<int>& values, std::size_t first)
{
    std::unordered_map<int, std::size_t> counts;
    for (std::size_t i = first; i < values.size(); ++i)
        ++counts[values[i]];
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it->second > best->second)
            best = it;
    }
    return best->first;
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent)
    , cells_(std::make_unique<TGridCells>())
    , fixedColor_(0xC0, 0xC0, 0xC0)
{
    // The editor comes first: setting the model already reports a current cell change.
    editor_ = new QLineEdit(viewport());
    // A child of the viewport, so it scrolls and clips with the cells; PlaceEditor sets its
    // geometry.
    editor_->setObjectName("InplaceEditor");
    editor_->setFrame(false);
    // Lifts QLineEdit's default length limit.
    editor_->setMaxLength(INT_MAX);
    editor_->hide();
    // The filter sends the editor's key presses to HandleKey, and the focus proxy gives the grid's
    // focus to the editor.
    editor_->installEventFilter(this);
    setFocusProxy(editor_);
    // The model reads *cells_, which must outlive it; see the destructor.
    model_ = new TStringGridModel(*cells_, this);
    columnHeader_ = new TGridHeader(Qt::Horizontal, *this);
    rowHeader_ = new TGridHeader(Qt::Vertical, *this);
    setHorizontalHeader(columnHeader_);
    setVerticalHeader(rowHeader_);
    setModel(model_);
    setItemDelegate(new TGridCellDelegate(*this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editing goes only through the grid's own editor, never through the view's editors.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab is handled by MoveByKey, which wraps to the next row.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    color_ = palette().color(QPalette::Base);
    columnHeader_->setDefaultSectionSize(defaultColWidth_);
    rowHeader_->setDefaultSectionSize(defaultRowHeight_);

    connect(editor_, &QLineEdit::textEdited, this, &TStringGrid::OnEditorTextEdited);
    connect(columnHeader_, &QHeaderView::sectionResized, this,
            [this](int section, int, int newSize) { OnColumnResized(section, newSize); });
    // During a bulk resize each row would place the editor again; SyncRowHeights places it once at
    // the end.
    connect(rowHeader_, &QHeaderView::sectionResized, this, [this] {
        if (!bulkResizing_)
            PlaceEditor();
    });
    // The first button child is drawn as fixed cell (0, 0) through eventFilter.
    corner_ = findChild<QAbstractButton*>();
    if (corner_)
        corner_->installEventFilter(this);

    SetColCount(5);
    SetRowCount(5);
}

TStringGrid::~TStringGrid()
{
    // The model refers to the cell store; let it go first, without raising events.
    blockSignals(true);
    // cells_ is destroyed after this body, so the model goes first while the store still exists;
    // blocked signals keep handlers from running during teardown.
    setModel(nullptr);
    delete model_;
}

QString TStringGrid::Cells(int col, int row) const
{
    return cells_->Get(col, row);
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    // Writes outside the table are ignored.
    if (!cells_->Contains(col, row))
        return;
    cells_->Set(col, row, text);
    CellsWritten(col, row, row);
}

void TStringGrid::FillCells(int col, int firstRow, int lastRow, const QString& text)
{
    firstRow = std::max(firstRow, 0);
    // Rows are clamped to the table; a column outside it drops the call.
    lastRow = std::min(lastRow, RowCount() - 1);
    if (col < 0 || col >= ColCount() || lastRow < firstRow)
        return;
    cells_->Fill(col, firstRow, lastRow, text);
    CellsWritten(col, firstRow, lastRow);
}

void TStringGrid::SetRecordNumbers(int firstRow, int lastRow)
{
    cells_->SetRecordNumbers(firstRow, lastRow);
    // The store gets the range as given; only the repaint and editor reload are clamped to
    // existing rows.
    CellsWritten(0, std::max(firstRow, 0), std::min(lastRow, RowCount() - 1));
}

// A write into the editor's cell reloads the editor; while the editor is being loaded it
// only shows the new text.
void TStringGrid::CellsWritten(int col, int firstRow, int lastRow)
{
    RepaintSoon();
    if (col != editorCol_ || editorRow_ < firstRow || editorRow_ > lastRow)
        return;
    // Inside an editTextRequested handler, a write only refreshes the editor text instead of
    // raising editTextRequested again.
    if (loadingEditor_)
        editor_->setText(Cells(editorCol_, editorRow_));
    else
        LoadEditor(true);
}

int TStringGrid::RowCount() const
{
    return cells_->RowCount();
}

void TStringGrid::SetRowCount(int count)
{
    count = std::max(count, 0);
    const int before = RowCount();
    if (count == before)
        return;
    // New rows get the default height, and their header sections are marked to receive it.
    rowHeights_.resize(std::size_t(count), defaultRowHeight_);
    if (recordNumberRow_ >= count)
        recordNumberRow_ = -1;
    model_->SetRowCount(count);
    if (count > before)
        MarkRowHeightsDirty(before, count - 1);
    // Growing an empty table gives it a current cell.
    EnsureCurrentCell();
    RepaintSoon();
}

int TStringGrid::ColCount() const
{
    return cells_->ColCount();
}

void TStringGrid::SetColCount(int count)
{
    count = std::max(count, 0);
    if (count == ColCount())
        return;
    const int before = ColCount();
    colWidths_.resize(std::size_t(count), defaultColWidth_);
    model_->SetColCount(count);
    // Only new columns need their widths applied; existing ones keep their sections.
    for (int col = before; col < count; ++col)
        ApplyColWidth(col);
    updateGeometries();
    EnsureCurrentCell();
    RepaintSoon();
}

int TStringGrid::FixedRows() const
{
    return model_->FixedRows();
}

void TStringGrid::SetFixedRows(int count)
{
    // Only 0 or 1 fixed rows are possible, since the fixed row is drawn as the column header.
    SetFixed(std::clamp(count, 0, 1), FixedCols());
}

int TStringGrid::FixedCols() const
{
    return model_->FixedCols();
}

void TStringGrid::SetFixedCols(int count)
{
    SetFixed(FixedRows(), std::clamp(count, 0, 1));
}

// Changing the fixed counts rebuilds the item model, which forgets the section sizes and the
// current cell; both are put back.
void TStringGrid::SetFixed(int rows, int cols)
{
    if (rows == FixedRows() && cols == FixedCols())
        return;
    // An edit is reported before the model is rebuilt, while the cell coordinates still hold.
    LeaveEditorCell();
    model_->SetFixed(rows, cols);
    // A header is shown only when there is a fixed row or column for it to draw.
    columnHeader_->setVisible(rows > 0);
    rowHeader_->setVisible(cols > 0);
    editor_->hide();
    ApplyColWidths();
    // Rebuilding resets the vertical header's sections, so every row's height must be applied
    // again.
    MarkRowHeightsDirty(0, RowCount() - 1);
    EnsureCurrentCell();
}

int TStringGrid::DefaultColWidth() const
{
    return defaultColWidth_;
}

void TStringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = std::max(width, 0);
    // Overwrites every custom width too; syncingWidths_ keeps OnColumnResized from writing header
    // sizes back while the default changes.
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    syncingWidths_ = true;
    columnHeader_->setDefaultSectionSize(defaultColWidth_);
    syncingWidths_ = false;
    ApplyColWidths();
}

int TStringGrid::ColWidths(int col) const
{
    // Outside the table the default width is returned.
    return col >= 0 && std::size_t(col) < colWidths_.size() ? colWidths_[std::size_t(col)] : defaultColWidth_;
}

void TStringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    colWidths_[std::size_t(col)] = std::max(width, 0);
    ApplyColWidth(col);
    updateGeometries();
}

int TStringGrid::DefaultRowHeight() const
{
    return defaultRowHeight_;
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(height, 0);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    MarkRowHeightsDirty(0, RowCount() - 1);
    updateGeometries();
}

int TStringGrid::RowHeights(int row) const
{
    return row >= 0 && std::size_t(row) < rowHeights_.size() ? rowHeights_[std::size_t(row)] : defaultRowHeight_;
}

void TStringGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= RowCount())
        return;
    rowHeights_[std::size_t(row)] = std::max(height, 0);
    // The fixed row is the column header, whose height is read when the geometry is updated; other
    // rows go through the deferred sync.
    if (row < FixedRows())
        updateGeometries();
    else
        MarkRowHeightsDirty(row, row);
}

int TStringGrid::Row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->RowOfIndex(current) : -1;
}

int TStringGrid::Col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->ColOfIndex(current) : -1;
}

void TStringGrid::SetRow(int row)
{
    // With no current cell, the first non-fixed column is used.
    SetCurrentCell(Col() >= 0 ? Col() : FixedCols(), row);
}

void TStringGrid::SetCol(int col)
{
    SetCurrentCell(col, Row() >= 0 ? Row() : FixedRows());
}

void TStringGrid::SetCurrentCell(int col, int row)
{
    MoveTo(col, row, false);
}

void TStringGrid::SelectRecordNumberCell(int row)
{
    // Needs a fixed column for the numbers and at least one ordinary column to select.
    if (row < FixedRows() || row >= RowCount() || FixedCols() == 0 || ColCount() <= FixedCols())
        return;
    SetRow(row);
    // A currentCellSet handler may have moved elsewhere; the row is then left alone.
    if (Row() != row)
        return;
    // Keeps selectionChanged from dropping the mark that is set just below.
    selectingRecordRow_ = true;
    selectionModel()->select(QItemSelection(CellIndex(FixedCols(), row), CellIndex(ColCount() - 1, row)),
                             QItemSelectionModel::ClearAndSelect);
    selectingRecordRow_ = false;
    recordNumberRow_ = row;
    // The row header is repainted to show which row is marked.
    rowHeader_->viewport()->update();
}

int TStringGrid::SelectedRecordNumberRow() const
{
    return recordNumberRow_;
}

QRect TStringGrid::Selection() const
{
    QRect range;
    for (const QItemSelectionRange& part : selectionModel()->selection()) {
        // Selection ranges are in model coordinates and inclusive; with FixedRows 1, model rows 0
        // to 2 become grid rows 1 to 3.
        range |= QRect(QPoint(part.left() + FixedCols(), part.top() + FixedRows()),
                       QPoint(part.right() + FixedCols(), part.bottom() + FixedRows()));
    }
    // With nothing selected, the current cell alone is the selection.
    if (range.isNull() && Row() >= 0)
        range = QRect(Col(), Row(), 1, 1);
    return range;
}

void TStringGrid::AttachSnapshot(std::shared_ptr<const TableSnapshot> snapshot, int firstRow, int firstCol,
                                 TextEncoding encoding)
{
    cells_->Attach(std::move(snapshot), firstRow, firstCol, encoding);
    RepaintSoon();
    // The attached data may change the text under the editor, so it is loaded again.
    if (editorCol_ >= 0)
        LoadEditor(true);
}

QColor TStringGrid::Color() const
{
    return color_;
}

void TStringGrid::SetColor(const QColor& color)
{
    color_ = color;
    // The cells take their text colour from the grid's own palette, the editor from its own.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(editor_), viewport()})
        SetDesignColours(*widget, QPalette::Base, color);
    viewport()->update();
}

QColor TStringGrid::FixedColor() const
{
    return fixedColor_;
}

void TStringGrid::SetFixedColor(const QColor& color)
{
    fixedColor_ = color;
    // The fixed cells are drawn by the headers and the corner, which RepaintSoon repaints.
    RepaintSoon();
}

void TStringGrid::SetDrawCellHook(DrawCellHook hook)
{
    drawCellHook_ = std::move(hook);
    // The hook is run with the painter saved and restored; see DrawCellByHook.
    viewport()->update();
}

QLineEdit* TStringGrid::Editor() const
{
    return editor_;
}

// The order of the events for a move: the editor leaves the old cell, the current cell is
// set, the editor loads the new cell. A handler that moves the current cell again wins.
void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // EnsureCurrentCell's move only loads the editor: nothing is reported for the old cell and no
    // events are raised.
    if (silentMove_) {
        editorCol_ = model_->ColOfIndex(current);
        editorRow_ = model_->RowOfIndex(current);
        LoadEditor(false);
        return;
    }
    LeaveEditorCell();
    if (!current.isValid()) {
        editor_->hide();
        return;
    }
    scrollTo(current);
    emit currentCellSet(model_->ColOfIndex(current), model_->RowOfIndex(current));
    // A handler moved the current cell again; that move already loaded the editor.
    if (currentIndex() != current)
        return;
    LoadEditor(true);
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event, false))
        QTableView::keyPressEvent(event);
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // The anchor for later Shift-moves follows an unshifted click.
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        anchorCol_ = Col();
        anchorRow_ = Row();
    }
    // A click on the cell that is already current sets it again.
    if (event->button() == Qt::LeftButton && current == before && indexAt(event->position().toPoint()) == current)
        emit currentCellSet(Col(), Row());
}

void TStringGrid::paintEvent(QPaintEvent* event)
{
    // Clearing the flag lets the next RepaintSoon queue a repaint; pending row heights are applied
    // before drawing so the rows match.
    repaintQueued_ = false;
    if (dirtyFirst_ >= 0)
        SyncRowHeights();
    QTableView::paintEvent(event);
}

void TStringGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The editor does not scroll by itself, so it is moved to its cell's new place.
    PlaceEditor();
}

void TStringGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // Any selection change other than SelectRecordNumberCell's own drops the record-number mark.
    if (selectingRecordRow_ || recordNumberRow_ < 0)
        return;
    recordNumberRow_ = -1;
    rowHeader_->viewport()->update();
}

void TStringGrid::updateGeometries()
{
    QTableView::updateGeometries();
    PlaceEditor();
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A key press HandleKey returns true for is consumed; false lets the line edit handle it.
    if (watched == editor_ && event->type() == QEvent::KeyPress)
        return HandleKey(static_cast<QKeyEvent*>(event), true);
    // The corner is drawn as cell (0, 0) instead of the default button.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCornerCell(corner_);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// Raises keyDown, then moves between cells for the navigation keys. Inside the editor the
// arrow keys first move the caret, as in the classic grid: Left leaves the cell only from the
// start of the text, Right only from its end (or when the whole text is selected).
bool TStringGrid::HandleKey(QKeyEvent* event, bool fromEditor)
{
    int key = VirtualKeyCode(event->key(), event->modifiers());
    emit keyDown(key, event->modifiers());
    // A key code of 0 consumes the event without moving.
    if (key == 0)
        return true;
    const int qtKey = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (fromEditor) {
        const int length = int(editor_->text().size());
        const int start = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
        const int end = editor_->hasSelectedText() ? start + int(editor_->selectedText().size()) : start;
        // With text "abc": a caret at 0 leaves to the left, a caret at 3 to the right, all
        // selected leaves either way, and a selection from 1 to 3 leaves neither way.
        const bool leftSide = start == 0 && (end == 0 || end == length);
        const bool rightSide = (start == 0 || end == start) && end == length;
        if ((qtKey == Qt::Key_Left && !leftSide) || (qtKey == Qt::Key_Right && !rightSide))
            return false;
        // Home and End without Ctrl move the caret inside the editor.
        if ((qtKey == Qt::Key_Home || qtKey == Qt::Key_End) && !(modifiers & Qt::ControlModifier))
            return false;
    }
    return MoveByKey(qtKey, modifiers);
}

bool TStringGrid::MoveByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int firstCol = FixedCols();
    const int firstRow = FixedRows();
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    int col = Col();
    int row = Row();
    if (col < 0 || row < 0)
        return false;
    // A page is the rows that fit at the default height, less one, and at least 1.
    const int page = std::max(1, viewport()->height() / std::max(1, defaultRowHeight_) - 1);
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Up: row -= 1; break;
    case Qt::Key_Down: row += 1; break;
    case Qt::Key_Left: col -= 1; break;
    case Qt::Key_Right: col += 1; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home: col = firstCol; if (ctrl) row = firstRow; break;
    case Qt::Key_End: col = lastCol; if (ctrl) row = lastRow; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Shift+Tab steps back; Tab never extends the selection.
        const bool back = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        col += back ? -1 : 1;
        // Tab wraps to the next row and Backtab to the previous one; at the last or first cell the
        // column is clamped, so the cell stays put.
        if (col > lastCol && row < lastRow) {
            col = firstCol;
            ++row;
        } else if (col < firstCol && row > firstRow) {
            col = lastCol;
            --row;
        }
        MoveTo(std::clamp(col, firstCol, lastCol), row, false);
        return true;
    }
    default:
        return false;
    }
    // Moves stay inside the non-fixed cells, and Shift extends the selection from the anchor.
    MoveTo(std::clamp(col, firstCol, lastCol), std::clamp(row, firstRow, lastRow),
           modifiers & Qt::ShiftModifier);
    return true;
}

void TStringGrid::MoveTo(int col, int row, bool extendSelection)
{
    const QModelIndex target = CellIndex(col, row);
    // Fixed cells and cells outside the table give an invalid index and are ignored.
    if (!target.isValid())
        return;
    if (target == currentIndex()) {
        // The current cell alone is selected again when its row was selected for its number.
        if (recordNumberRow_ >= 0)
            selectionModel()->select(target, QItemSelectionModel::ClearAndSelect);
        return;
    }
    const QModelIndex anchor = CellIndex(anchorCol_, anchorRow_);
    if (extendSelection && anchor.isValid()) {
        // The selection spans anchor to target; the current cell moves without changing it, and
        // the anchor stays.
        selectionModel()->select(QItemSelection(anchor, target), QItemSelectionModel::ClearAndSelect);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        return;
    }
    // A plain move makes the target the new anchor.
    anchorCol_ = col;
    anchorRow_ = row;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

// Leaving a cell reports its text once more only when the user changed it there: a loaded
// cell that the editor merely passed through (one longer than the editing limit, say) is
// never handed to the text rules, so moving across the table cannot cut or restore it.
void TStringGrid::LeaveEditorCell()
{
    const int col = editorCol_;
    const int row = editorRow_;
    const bool edited = editorEdited_;
    // The editor state is cleared before the signal, so a handler that moves the current cell
    // cannot cause a second report.
    editorCol_ = -1;
    editorRow_ = -1;
    editorEdited_ = false;
    if (edited && col >= FixedCols() && row >= FixedRows() && cells_->Contains(col, row))
        emit editTextChanged(col, row, Cells(col, row));
}

void TStringGrid::LoadEditor(bool raiseEvent)
{
    editorCol_ = Col();
    editorRow_ = Row();
    editorEdited_ = false;
    // With no current cell the editor fields stay at -1 and nothing is loaded.
    if (editorCol_ < 0)
        return;
    QString value = Cells(editorCol_, editorRow_);
    if (raiseEvent) {
        // While the flag is set, CellsWritten only refreshes the editor text.
        loadingEditor_ = true;
        emit editTextRequested(editorCol_, editorRow_, value);
        loadingEditor_ = false;
    }
    editor_->setText(value);
    // The whole text is selected, so typing replaces it.
    editor_->selectAll();
    PlaceEditor();
    editor_->show();
}

void TStringGrid::PlaceEditor()
{
    if (editorCol_ < 0)
        return;
    const QRect rect = visualRect(CellIndex(editorCol_, editorRow_));
    // The editor is one pixel smaller than the cell at the right and bottom.
    editor_->setGeometry(rect.adjusted(0, 0, -1, -1));
}

void TStringGrid::OnEditorTextEdited(const QString& text)
{
    if (editorCol_ < 0)
        return;
    // textEdited comes only from user edits, not from setText, so editorEdited_ marks real changes
    // only.
    editorEdited_ = true;
    cells_->Set(editorCol_, editorRow_, text);
    RepaintSoon();
    emit editTextChanged(editorCol_, editorRow_, text);
}

// Brings the vertical header's section sizes in line with rowHeights_. Deferred, because a
// caller that sets the height of every row of a large table would otherwise pay for a
// header layout per row.
void TStringGrid::SyncRowHeights()
{
    syncQueued_ = false;
    if (dirtyFirst_ < 0)
        return;
    // Fixed rows have no vertical header section (section is row minus FixedRows), so they are
    // left out.
    const int first = std::max(dirtyFirst_, FixedRows());
    const int last = std::min(dirtyLast_, RowCount() - 1);
    // Cleared before the work, so rows marked during it are queued again.
    dirtyFirst_ = dirtyLast_ = -1;
    auto differing = [this](int from, int to) {
        std::vector<int> rows;
        for (int row = from; row <= to; ++row) {
            if (rowHeader_->sectionSize(row - FixedRows()) != rowHeights_[std::size_t(row)])
                rows.push_back(row);
        }
        return rows;
    };
    std::vector<int> rows = differing(first, last);
    // With more than FewRows differing rows, the commonest height becomes the header default. The
    // new default can change sections outside the dirty range, so the whole table is compared
    // again.
    if (rows.size() > std::size_t(FewRows)) {
        // Stops the row-resize handler from placing the editor for every section.
        bulkResizing_ = true;
        rowHeader_->setDefaultSectionSize(MostCommon(rowHeights_, std::size_t(FixedRows())));
        bulkResizing_ = false;
        rows = differing(FixedRows(), RowCount() - 1);
    }
    for (const int row : rows)
        rowHeader_->resizeSection(row - FixedRows(), rowHeights_[std::size_t(row)]);
    PlaceEditor();
}

void TStringGrid::MarkRowHeightsDirty(int first, int last)
{
    if (last < first)
        return;
    // Widens the pending range: marks on 3..3 and then 10..20 give 3..20 and one queued sync; a
    // paintEvent that comes first syncs earlier.
    dirtyFirst_ = dirtyFirst_ < 0 ? first : std::min(dirtyFirst_, first);
    dirtyLast_ = std::max(dirtyLast_, last);
    if (syncQueued_)
        return;
    syncQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { SyncRowHeights(); }, Qt::QueuedConnection);
}

// Gives the column's header section the column's width (column 0's width is the vertical
// header's, which it reads when the geometry is updated).
void TStringGrid::ApplyColWidth(int col)
{
    const int section = col - FixedCols();
    // The fixed column has no section, and a section already at the width is not resized again.
    if (section < 0 || columnHeader_->sectionSize(section) == colWidths_[std::size_t(col)])
        return;
    // With its updates off the header does not work out where the section is on screen,
    // which costs a pass over all sections after each resize; it repaints when they are on.
    const bool updates = columnHeader_->updatesEnabled();
    columnHeader_->setUpdatesEnabled(false);
    // Stops OnColumnResized from writing the width back and placing the editor once per column.
    syncingWidths_ = true;
    columnHeader_->resizeSection(section, colWidths_[std::size_t(col)]);
    syncingWidths_ = false;
    columnHeader_->setUpdatesEnabled(updates);
}

void TStringGrid::ApplyColWidths()
{
    for (int col = FixedCols(); col < ColCount(); ++col)
        ApplyColWidth(col);
    // One geometry update after all the columns, which also places the editor.
    updateGeometries();
}

void TStringGrid::OnColumnResized(int section, int newSize)
{
    const int col = section + FixedCols();
    if (syncingWidths_)
        return;  // the grid places the editor when it has applied its widths
    // A resize from the header, a user drag say, is stored in grid coordinates.
    if (std::size_t(col) < colWidths_.size())
        colWidths_[std::size_t(col)] = newSize;
    PlaceEditor();
}

void TStringGrid::RepaintSoon()
{
    // Repaints are batched until paintEvent clears the flag.
    if (repaintQueued_)
        return;
    repaintQueued_ = true;
    viewport()->update();
    columnHeader_->viewport()->update();
    rowHeader_->viewport()->update();
    if (corner_)
        corner_->update();
}

void TStringGrid::EnsureCurrentCell()
{
    if (currentIndex().isValid() || model_->rowCount() == 0 || model_->columnCount() == 0)
        return;
    silentMove_ = true;
    anchorCol_ = FixedCols();
    anchorRow_ = FixedRows();
    // Model index (0, 0) is the first non-fixed cell; silentMove_ makes currentChanged load the
    // editor without raising events.
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::ClearAndSelect);
    silentMove_ = false;
}

QModelIndex TStringGrid::CellIndex(int col, int row) const
{
    // Only non-fixed cells inside the table have a model index.
    if (col < FixedCols() || row < FixedRows() || !cells_->Contains(col, row))
        return QModelIndex();
    return model_->IndexOfCell(col, row);
}

void TStringGrid::PaintCornerCell(QWidget* corner)
{
    QPainter painter(corner);
    const QRect rect = corner->rect();
    TGridHeader::PaintFixedCell(painter, rect, Cells(0, 0), fixedColor_);
    // The hook draws over the corner like any other cell.
    DrawCellByHook(painter, 0, 0, rect);
}

void TStringGrid::DrawCellByHook(QPainter& painter, int col, int row, const QRect& rect) const
{
    if (!drawCellHook_)
        return;
    // The painter is restored afterwards, so pen, brush or clip changes made by the hook do not
    // reach later drawing.
    painter.save();
    drawCellHook_(painter, col, row, rect);
    painter.restore();
}
