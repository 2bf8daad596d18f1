/*
 * Serves cells without building row objects: the shared reader table gives each row's own cells,
 * added columns follow them in order, and column fills are records laid over both. CellText checks
 * fills newest first, so the latest fill that applies wins.
 */
#include "engine/TReaderRows.h"

#include "engine/TParsedTable.h"

#include <algorithm>

TReaderRows::TReaderRows(std::shared_ptr<const TParsedTable> table) : table_(std::move(table)) {}

int TReaderRows::RowCount() const
{
    return table_->RowCount();
}

int TReaderRows::ReaderCells(int row) const
{
    return table_->CellCount(row);
}

int TReaderRows::CellCount(int row) const
{
    return ReaderCells(row) + int(added_.size());
}

std::string TReaderRows::CellText(int row, int col) const
{
    const int own = ReaderCells(row);
    // A fill applies only to rows that held cell col when it was made; with own 3 and one column
    // added before the fill, col 3 qualifies but col 4 does not.
    for (auto fill = fills_.rbegin(); fill != fills_.rend(); ++fill) {
        if (fill->Col == col && row >= fill->FirstRow && col < own + fill->AddedBefore)
            return fill->Text;
    }
    if (col < own)
        return std::string(table_->CellText(row, col));
    // Past the row's own cells, column own+k is added_[k]; with own 3, col 4 reads added_[1].
    const AddedColumn& added = added_[std::size_t(col - own)];
    return row == added.HeadRow ? added.Head : added.Text;
}

void TReaderRows::AddColumn(int headRow, const std::string& head, const std::string& text)
{
    added_.push_back(AddedColumn{headRow, head, text});
}

void TReaderRows::FillColumn(int col, int firstRow, const std::string& text)
{
    firstRow = std::max(firstRow, 0);
    // A later fill of the same rows hides an earlier one for good.
    std::erase_if(fills_, [&](const Fill& fill) { return fill.Col == col && fill.FirstRow >= firstRow; });
    // AddedBefore records how many columns exist now, so columns added later stay unfilled.
    fills_.push_back(Fill{col, firstRow, int(added_.size()), text});
}
