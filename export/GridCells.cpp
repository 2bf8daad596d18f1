/*
 * Forwards the export writers' reads to the grid: counts and single cells come from the grid
 * itself, whole rows come through a row reader over the same grid.
 */
#include "export/GridCells.h"

#include "platform/TStringGrid.h"

GridCells::GridCells(const TStringGrid& grid)
    : grid_(grid)
    , rows_(grid)
{
}

int GridCells::RowCount() const
{
    return grid_.RowCount();
}

int GridCells::ColCount() const
{
    return grid_.ColCount();
}

QString GridCells::Cells(int col, int row) const
{
    return grid_.Cells(col, row);
}

void GridCells::ReadRow(int row, int firstCol, std::vector<TGridCellView>& cells) const
{
    // The reader is mutable, which lets this const method move it on.
    rows_.ReadRow(row, firstCol, cells);
}
