/*
 * Compares the grid's data cells with the table read back from a written file and returns the
 * first place where they differ, or nothing when they match. Rows are walked in order, and a row's
 * cells are compared before its cell count, so a differing cell wins over a length mismatch in the
 * same row. Positions are given as grid column and grid row, the grid's column 0 being left out of
 * the comparison.
 */
#include "export/ExportVerification.h"

#include "engine/TableSnapshot.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QUtf8StringView>

#include <algorithm>
#include <vector>

namespace {

// Both results are views over the written bytes, so those bytes must outlive the returned value.
QAnyStringView AsString(std::string_view bytes, ExportEncoding encoding)
{
    const auto size = qsizetype(bytes.size());
    if (encoding == ExportEncoding::Latin1)
        return QLatin1StringView(bytes.data(), size);
    return QUtf8StringView(bytes.data(), size);
}

// Equal bytes in the same encoding are the same text; anything else is compared as text,
// without decoding the written bytes into a string of their own.
bool SameText(const TGridCellView& cell, std::string_view written, ExportEncoding encoding)
{
    // Any cell encoding other than Latin1 counts as the UTF-8 side here.
    const bool sameEncoding = (cell.Encoding == Latin1) == (encoding == ExportEncoding::Latin1);
    if (!cell.IsText && sameEncoding && cell.Bytes == written)
        return true;
    if (cell.IsText)
        return QAnyStringView::compare(cell.Text, AsString(written, encoding)) == 0;
    return QAnyStringView::compare(cell.ToString(), AsString(written, encoding)) == 0;
}

} // namespace

std::optional<CellPosition> FirstDifference(const ExportCells& cells, const TableSnapshot& table,
                                            ExportEncoding encoding)
{
    const int rows = cells.RowCount();
    // Grid column 0 is not compared, so the fields start at column 1, the same column ReadRow is
    // asked to start from.
    const int fields = cells.ColCount() - 1;
    const int commonRows = std::min(rows, table.RowCount());
    std::vector<TGridCellView> row;
    std::vector<std::string_view> written;
    for (int r = 0; r < commonRows; ++r) {
        const int commonFields = std::min(fields, table.CellCount(r));
        cells.ReadRow(r, 1, row);
        // The clamp keeps the size from going negative when the grid has no columns.
        written.resize(std::size_t(std::max(commonFields, 0)));
        table.CellTexts(r, 0, commonFields, written.data());
        for (int c = 0; c < commonFields; ++c) {
            // Data column c is grid column c + 1, hence the returned column.
            if (!SameText(row[std::size_t(c)], written[std::size_t(c)], encoding))
                return CellPosition{c + 1, r};
        }
        // With 3 grid fields and 2 read back, the result is column 3, the first grid column
        // without a counterpart.
        if (table.CellCount(r) != fields)
            return CellPosition{commonFields + 1, r};
    }
    // The rows agreed up to the shorter count, so the first row only one side has is reported, at
    // column 1.
    if (table.RowCount() != rows)
        return CellPosition{1, commonRows};
    return std::nullopt;
}
