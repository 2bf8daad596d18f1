/*
 * Reads a grid row into cell views by laying its sources over one another from lowest to highest
 * precedence: table bytes, record-number digits, column stretches, then written cells, each later
 * layer overwriting the earlier. Written cells are either copied once into a key-sorted index, so
 * a row's cells are one contiguous run, or looked up one column at a time when the overlay is
 * large. The reader keeps a position in the index so rows read in order need no search.
 */
#include "platform/TGridRowReader.h"

#include "engine/TableSnapshot.h"
#include "platform/TGridCells.h"
#include "platform/TStringGrid.h"

#include <algorithm>
#include <charconv>

namespace {

// Up to this many written cells are indexed in row order (16 bytes each, sorted once per
// reader); a grid with more is asked cell by cell, so that no reader copies a large part of
// the grid.
constexpr std::size_t IndexedWrites = std::size_t(1) << 16;

} // namespace

TGridRowReader::TGridRowReader(const TStringGrid& grid)
    : store_(*grid.cells_)
    , indexed_(store_.used_ <= IndexedWrites)
{
    // Unindexed readers read written cells through the store's hash lookup instead.
    if (!indexed_)
        return;
    written_.reserve(store_.used_);
    for (const TGridCells::Slot& slot : store_.slots_) {
        if (slot.key != TGridCells::EmptyKey)
            written_.push_back(Written{slot.key, slot.offset, slot.length});
    }
    // Keys hold the row above the column, so this order groups each row's cells in column order.
    std::sort(written_.begin(), written_.end(), [](const Written& a, const Written& b) { return a.key < b.key; });
}

// The same precedence as TGridCells::Get: written cells over column stretches over record
// numbers over the table.
void TGridRowReader::ReadRow(int row, int firstCol, std::vector<TGridCellView>& cells)
{
    cells.clear();
    firstCol = std::max(firstCol, 0);
    if (row < 0 || row >= store_.rowCount_ || firstCol >= store_.colCount_)
        return;
    cells.assign(std::size_t(store_.colCount_ - firstCol), TGridCellView{false, {}, store_.encoding_, {}});
    ReadTableCells(row, firstCol, cells);
    if (firstCol == 0 && store_.IsNumbered(row)) {
        // The digits live in the reader, so this view holds only until the next ReadRow.
        const char* end = std::to_chars(digits_, digits_ + sizeof digits_, row).ptr;
        cells[0].Bytes = std::string_view(digits_, std::size_t(end - digits_));
    }
    ReadStretches(row, firstCol, cells);
    ReadWrittenCells(row, firstCol, cells);
}

void TGridRowReader::ReadTableCells(int row, int firstCol, std::vector<TGridCellView>& cells)
{
    const TableSnapshot* table = store_.snapshot_.get();
    if (!table || row >= store_.snapshotRowLimit_)
        return;
    const int i = row - store_.snapshotFirstRow_;
    if (i < 0 || i >= table->RowCount())
        return;
    const int tableCol = store_.snapshotFirstCol_;
    const int begin = std::max(firstCol, tableCol);
    // The range ends at the grid's last column, at the column limit left by shrinking, or at the
    // end of the table's row, whichever comes first.
    const int end = std::min({store_.colCount_, store_.snapshotColLimit_, tableCol + table->CellCount(i)});
    if (end <= begin)
        return;
    texts_.resize(std::size_t(end - begin));
    table->CellTexts(i, begin - tableCol, end - begin, texts_.data());
    for (int col = begin; col < end; ++col)
        cells[std::size_t(col - firstCol)].Bytes = texts_[std::size_t(col - begin)];
}

void TGridRowReader::ReadStretches(int row, int firstCol, std::vector<TGridCellView>& cells) const
{
    // Going forward in written order, later stretches overwrite earlier ones, as StretchAt's
    // backward search prefers them.
    for (const TGridCells::Stretch& s : store_.stretches_) {
        if (s.Col >= firstCol && row >= s.FirstRow && row <= s.LastRow) {
            TGridCellView& cell = cells[std::size_t(s.Col - firstCol)];
            cell.IsText = true;
            cell.Text = QStringView(s.Text);
        }
    }
}

void TGridRowReader::ReadWrittenCells(int row, int firstCol, std::vector<TGridCellView>& cells)
{
    if (!indexed_)
        return AskWrittenCells(row, firstCol, cells);
    if (written_.empty())
        return;
    // KeyOf(0, row + 1) is the smallest key of the next row, so the loop covers this row's cells
    // from firstCol on.
    const std::uint64_t nextRow = TGridCells::KeyOf(0, row + 1);
    std::size_t i = FirstWrittenAtOrAfter(TGridCells::KeyOf(firstCol, row));
    for (; i < written_.size() && written_[i].key < nextRow; ++i) {
        const int col = int(written_[i].key & 0xFFFFFFFFu);
        ShowWritten(cells[std::size_t(col - firstCol)], written_[i].offset, written_[i].length);
    }
    nextWritten_ = i;
}

void TGridRowReader::AskWrittenCells(int row, int firstCol, std::vector<TGridCellView>& cells) const
{
    for (int col = firstCol; col < store_.colCount_; ++col) {
        if (const TGridCells::Slot* slot = store_.Find(TGridCells::KeyOf(col, row)))
            ShowWritten(cells[std::size_t(col - firstCol)], slot->offset, slot->length);
    }
}

void TGridRowReader::ShowWritten(TGridCellView& cell, std::uint32_t offset, std::uint32_t length) const
{
    cell.IsText = true;
    cell.Text = QStringView(store_.arena_.data() + offset, qsizetype(length));
}

// Where the last row's written cells ended is the answer when rows are read in order.
std::size_t TGridRowReader::FirstWrittenAtOrAfter(std::uint64_t key)
{
    // The cached position is used only when it is exactly where lower_bound would land; otherwise
    // a binary search finds it.
    const bool atOrAfter = nextWritten_ == written_.size() || written_[nextWritten_].key >= key;
    const bool firstSuch = nextWritten_ == 0 || written_[nextWritten_ - 1].key < key;
    if (atOrAfter && firstSuch)
        return nextWritten_;
    const auto found = std::lower_bound(written_.begin(), written_.end(), key,
                                        [](const Written& cell, std::uint64_t k) { return cell.key < k; });
    return std::size_t(found - written_.begin());
}
