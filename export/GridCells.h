#pragma once
// The grid's cells as the export writers read them. The grid must not change while this
// object lives.

#include "export/ExportCells.h"
#include "platform/TGridRowReader.h"

class TStringGrid;

class GridCells : public ExportCells {
public:
    explicit GridCells(const TStringGrid& grid);
    int RowCount() const override;
    int ColCount() const override;
    QString Cells(int col, int row) const override;
    void ReadRow(int row, int firstCol, std::vector<TGridCellView>& cells) const override;

private:
    const TStringGrid& grid_;
    // Reading moves the reader on; the cells themselves do not change.
    mutable TGridRowReader rows_;
};
