#pragma once
// Reads a TStringGrid's cells a row at a time for readers that go over many cells (export,
// search): a cell of the attached table comes as its bytes, a written cell as its stored
// text, a record number as its digits, so no cell is converted unless the reader wants it.
// Each cell reads exactly as TStringGrid::Cells gives it. The grid must not change while the
// reader is in use.

#include "platform/TGridCellView.h"

#include <cstdint>
#include <string_view>
#include <vector>

class TGridCells;
class TStringGrid;

class TGridRowReader {
public:
    explicit TGridRowReader(const TStringGrid& grid);

    // The cells of the row from column firstCol to the last column; none for a row outside
    // the grid. The views stay valid until the next call. Rows read in ascending order cost
    // least.
    void ReadRow(int row, int firstCol, std::vector<TGridCellView>& cells);

private:
    struct Written {
        std::uint64_t key;
        std::uint32_t offset;
        std::uint32_t length;
    };

    void ReadTableCells(int row, int firstCol, std::vector<TGridCellView>& cells);
    void ReadStretches(int row, int firstCol, std::vector<TGridCellView>& cells) const;
    void ReadWrittenCells(int row, int firstCol, std::vector<TGridCellView>& cells);
    void AskWrittenCells(int row, int firstCol, std::vector<TGridCellView>& cells) const;
    void ShowWritten(TGridCellView& cell, std::uint32_t offset, std::uint32_t length) const;
    std::size_t FirstWrittenAtOrAfter(std::uint64_t key);

    const TGridCells& store_;
    const bool indexed_;
    std::vector<Written> written_;  // when indexed: the written cells in row order, then column
    std::size_t nextWritten_ = 0;   // where the last row's written cells ended
    std::vector<std::string_view> texts_;  // one row's cells of the table
    char digits_[12] = {};
};
