#pragma once
// The table as the reader built it, stored compactly: every cell is an offset and a length,
// either into the file's text (the common case, no copy) or, for a field whose doubled quotes
// were collapsed, into a side arena. Rows are the index of their first cell. Once the reader
// is done the table never changes, so it can be shared with the grid as a snapshot.

#include "engine/TBigArray.h"
#include "engine/TableSnapshot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TParsedTable final : public TableSnapshot {
public:
    // text: the characters the cells point into; the arrays are first sized from a sample of
    // its first textSize characters and grow as the reader needs.
    TParsedTable(std::shared_ptr<const std::string> text, std::size_t textSize);

    void StartRow() { rowStarts_.PushBack(static_cast<std::uint32_t>(cells_.Size())); }
    void AddCell(std::size_t offset, std::size_t length)
    {
        cells_.PushBack({static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)});
    }
    // Adds a cell whose characters hold doubled quotes: each pair becomes one quote.
    void AddCollapsedCell(std::size_t offset, std::size_t length);

    int RowCount() const override { return static_cast<int>(rowStarts_.Size()); }
    int CellCount(int row) const override
    {
        if (row < 0 || row >= RowCount())
            return 0;
        const std::size_t end = row + 1 < RowCount() ? rowStarts_[row + 1] : cells_.Size();
        return static_cast<int>(end - rowStarts_[row]);
    }
    std::string_view CellText(int row, int col) const override;
    void CellTexts(int row, int first, int count, std::string_view* texts) const override;

private:
    struct Cell {
        std::uint32_t Offset;
        std::uint32_t Length;  // the top bit marks a cell held in the arena
    };
    static constexpr std::uint32_t InArena = 0x80000000u;

    std::string_view TextOf(const Cell& cell) const;

    std::shared_ptr<const std::string> text_;
    TBigArray<Cell> cells_;
    TBigArray<std::uint32_t> rowStarts_;
    TBigArray<char> arena_;
};
