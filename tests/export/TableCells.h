#pragma once
// A grid for the writers without a window: the given rows, the first the header row, each
// behind a record-number column that the writers must skip.

#include "export/ExportCells.h"

#include <QString>
#include <vector>

class TableCells : public ExportCells {
public:
    TableCells(std::initializer_list<std::vector<QString>> rows)
    {
        for (const std::vector<QString>& row : rows) {
            const bool header = rows_.empty();
            rows_.push_back({header ? QStringLiteral("RECORD #") : QString::number(rows_.size())});
            rows_.back().insert(rows_.back().end(), row.begin(), row.end());
        }
    }

    int RowCount() const override { return int(rows_.size()); }
    int ColCount() const override { return rows_.empty() ? 0 : int(rows_.front().size()); }
    QString Cells(int col, int row) const override { return rows_[std::size_t(row)][std::size_t(col)]; }
    void ReadRow(int row, int firstCol, std::vector<TGridCellView>& cells) const override
    {
        cells.clear();
        for (int col = firstCol; col < ColCount(); ++col)
            cells.push_back(TGridCellView{true, {}, Utf8, rows_[std::size_t(row)][std::size_t(col)]});
    }

private:
    std::vector<std::vector<QString>> rows_;
};
