#include "export/ExportFieldLimit.h"

#include "export/ExportByteSink.h"

#include <vector>

namespace {

// One character takes at most two bytes of a field (a doubled quote, or a Latin-1 character
// in UTF-8) and one UTF-16 unit at most three, so a cell below this size cannot be too long
// and is not measured.
constexpr std::size_t kSafeCellLength = kMaxFieldLength / 3;

std::size_t CellLength(const TGridCellView& cell)
{
    return cell.IsText ? std::size_t(cell.Text.size()) : cell.Bytes.size();
}

bool FitsLatin1(const TGridCellView& cell)
{
    if (cell.IsText)
        return Fits(cell.Text, Latin1);
    return cell.Encoding == Latin1 || IsAscii(cell.Bytes) || Fits(cell.ToString(), Latin1);
}

std::size_t FieldLength(const TGridCellView& cell, ExportEncoding encoding, int col, int row)
{
    ExportByteSink measure(encoding);
    measure.PutCell(cell, ExportEscape::DoubleQuotes, col, row);
    return measure.Size();
}

} // namespace

ExportEncoding ChooseExportEncoding(const ExportCells& cells, ExportEncoding preferred)
{
    if (preferred == ExportEncoding::Utf8)
        return preferred;
    std::vector<TGridCellView> row;
    for (int r = 0; r < cells.RowCount(); ++r) {
        cells.ReadRow(r, 1, row);
        for (const TGridCellView& cell : row)
            if (!FitsLatin1(cell))
                return ExportEncoding::Utf8;
    }
    return preferred;
}

std::optional<CellPosition> FirstOverlongField(const ExportCells& cells, ExportEncoding encoding)
{
    std::vector<TGridCellView> row;
    for (int r = 0; r < cells.RowCount(); ++r) {
        cells.ReadRow(r, 1, row);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int col = int(i) + 1;
            if (CellLength(row[i]) > kSafeCellLength && FieldLength(row[i], encoding, col, r) > kMaxFieldLength)
                return CellPosition{col, r};
        }
    }
    return std::nullopt;
}
