#pragma once
// What the export writers read: the cells of the grid, row 0 the header row and column 0 the
// record-number column. TStringGrid provides it through GridCells; tests use a plain table.

#include "platform/TGridCellView.h"

#include <QString>
#include <vector>

class ExportCells {
public:
    virtual ~ExportCells() = default;
    virtual int RowCount() const = 0;
    virtual int ColCount() const = 0;
    virtual QString Cells(int col, int row) const = 0;
    // The cells of the row from column firstCol to the last, as the grid holds them, for
    // going over every cell without converting each; valid until the next call. The writers
    // read rows in ascending order.
    virtual void ReadRow(int row, int firstCol, std::vector<TGridCellView>& cells) const = 0;
};
