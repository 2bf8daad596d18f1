/*
 * Finds text in a grid, searching row by row and reading cells through the caller's RowReader. Row
 * 0 is never searched. A SearchPosition is kept between calls: StartFrom steps it one cell on for
 * Find Next or resets it to row 1, column 0. ScanForText then pulls it back inside the grid and
 * runs ScanPass. For Find Next, a pass that reaches the last cell wraps to {1, 0} for a second
 * pass, so a text found nowhere costs two full passes.
 */
#include "dialogs/FindInGrid.h"

#include "dialogs/SearchText.h"

namespace {

bool IsBlank(QChar c)
{
    // Every code point up to the space counts as blank, control characters included.
    return c.unicode() <= 0x20;
}

// A grid that shrank since the last search (a new table) restarts at its first data row.
void KeepInsideGrid(SearchPosition& position, int rowCount)
{
    if (position.Row < 1 || position.Row > rowCount - 1)
        position.Row = 1;
    if (position.Col < 0)
        position.Col = 0;
}

enum class PassEnd { Hit, LastCellByFindNext, EndOfGrid };

// One pass from the position to the end of the grid. Find Next stops at the grid's last
// cell so that the caller can wrap around.
PassEnd ScanPass(const RowReader& readRow, int rowCount, int colCount, const SearchText& wanted, bool findNext,
                 SearchPosition& position)
{
    std::vector<TGridCellView> cells;
    const TGridCellView empty;
    for (int r = position.Row; r < rowCount; ++r) {
        const int firstCol = position.Col;
        // The reader fills cells from firstCol on, so cell c sits at index c - firstCol. Cells
        // past a short row read as empty.
        readRow(r, firstCol, cells);
        for (int c = firstCol; c < colCount; ++c) {
            const std::size_t i = std::size_t(c - firstCol);
            if (wanted.FoundIn(i < cells.size() ? cells[i] : empty)) {
                position = {r, c};
                return PassEnd::Hit;
            }
            // The last cell is checked before the pass stops at it.
            if (findNext && r == rowCount - 1 && c == colCount - 1)
                return PassEnd::LastCellByFindNext;
        }
        position.Col = 0;
        // After the last row, the position is left at row 1.
        if (r + 1 == rowCount)
            position.Row = 1;
    }
    return PassEnd::EndOfGrid;
}

} // namespace

QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

void StartFrom(SearchPosition& position, bool findNext)
{
    if (findNext) {
        // Col may now equal colCount. ScanForText moves it to the next row.
        ++position.Col;
    } else {
        position.Row = 1;
        position.Col = 0;
    }
}

bool ScanForText(const RowReader& readRow, int rowCount, int colCount, const QString& text, bool findNext,
                 bool caseSensitive, SearchPosition& position)
{
    // With fewer than two rows, there is no row to search.
    if (rowCount < 2 || colCount < 1)
        return false;
    const SearchText wanted(text, caseSensitive);
    KeepInsideGrid(position, rowCount);
    if (position.Col >= colCount) {
        position.Col = 0;
        // For example, with rowCount 10, Row 9 and Col at colCount, the search wraps to row 1.
        position.Row = position.Row + 1 > rowCount - 1 ? 1 : position.Row + 1;
    }
    for (int pass = 0; pass < 2; ++pass) {
        switch (ScanPass(readRow, rowCount, colCount, wanted, findNext, position)) {
        case PassEnd::Hit:
            return true;
        case PassEnd::EndOfGrid:
            return false;
        case PassEnd::LastCellByFindNext:
            position = {1, 0};
            break;
        }
    }
    // Reached when the second pass also stops at the last cell.
    return false;
}
