// Reading the grid's cells a row at a time: every cell reads as TStringGrid::Cells gives it.
#include "platform/TGridRowReader.h"
#include "platform/TStringGrid.h"
#include "VectorSnapshot.h"

#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using Table = std::vector<std::vector<std::string>>;

// Names a layout and the script that builds it on a fresh grid of 4 columns and 6 rows. The name
// also labels the instantiated test.
struct ReaderCase {
    const char* name;
    std::function<void(TStringGrid&)> script;
};

// Makes failure output name the case instead of printing its bytes.
std::ostream& operator<<(std::ostream& out, const ReaderCase& c) { return out << c.name; }

// Puts the table's first cell at column 1 of row firstRow and leaves column 0 to the grid. The
// table is moved into the snapshot.
void Attach(TStringGrid& grid, Table table, int firstRow, TextEncoding encoding)
{
    grid.AttachSnapshot(std::make_shared<VectorSnapshot>(std::move(table)), firstRow, 1, encoding);
}

// Rows from one before the first to one after the last, in the given order.
std::vector<int> RowsInOrder(const TStringGrid& grid, const std::string& order)
{
    // One slot for each grid row plus one on each side: 6 rows give 8 values counting up from -1
    // to 6.
    std::vector<int> rows(std::size_t(grid.RowCount() + 2));
    std::iota(rows.begin(), rows.end(), -1);
    if (order == "descending")
        std::reverse(rows.begin(), rows.end());
    // The stable partition puts the odd rows first, in their order, and then the even rows. Since
    // -1 % 2 is -1, row -1 counts as odd, so 6 rows give -1, 1, 3, 5, 0, 2, 4, 6.
    if (order == "leaping")
        std::stable_partition(rows.begin(), rows.end(), [](int row) { return row % 2 != 0; });
    return rows;
}

class RowReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RowReaderTest, ReadsEveryCellAsTheGridGivesIt)
{
    TStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(6);
    GetParam().script(grid);
    // Each order gets a fresh reader. Rows read descending or jumping back must still give the
    // same cells, whatever row was read before.
    for (const std::string order : {"ascending", "descending", "leaping"}) {
        TGridRowReader reader(grid);
        std::vector<TGridCellView> cells;
        for (const int row : RowsInOrder(grid, order)) {
            for (int firstCol = -1; firstCol <= grid.ColCount(); ++firstCol) {
                reader.ReadRow(row, firstCol, cells);
                // A row outside the grid, or a first column at or past the last, gives no cells.
                // Otherwise cells run from max(firstCol, 0) to the end: on 4 columns, firstCol -1
                // gives 4 cells from column 0 and firstCol 2 gives 2.
                const bool inside = row >= 0 && row < grid.RowCount() && firstCol < grid.ColCount();
                const int from = std::max(firstCol, 0);
                ASSERT_EQ(cells.size(), inside ? std::size_t(grid.ColCount() - from) : 0u)
                    << order << " row " << row << " from " << firstCol;
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    const int col = from + int(i);
                    EXPECT_EQ(cells[i].ToString(), grid.Cells(col, row)) << order << " cell " << col << "," << row;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, RowReaderTest,
    ::testing::Values(
        ReaderCase{"NoTable",
                   [](TStringGrid& g) {
                       g.SetCells(0, 0, "RECORD #");
                       g.SetCells(2, 3, "written");
                       g.SetCells(3, 5, "last");
                   }},
        ReaderCase{"LoadedTableWithRecordNumbersAndEdits",
                   [](TStringGrid& g) {
                       // A three-row table at row 1 with edits over it, record numbers that reach
                       // rows 4 and 5 beyond the table, and a write into row 5, where the table
                       // has no row.
                       Attach(g, {{"a", "caf\xC3\xA9"}, {"c", "d", "e"}, {"f"}}, 1, Utf8);
                       g.SetCells(0, 0, "RECORD #");
                       g.SetRecordNumbers(1, 5);
                       g.SetCells(0, 2, "x");
                       g.SetCells(2, 2, "edited");
                       g.SetCells(1, 5, "beyond the table");
                   }},
        ReaderCase{"Latin1TableHoldingTheLabels",
                   [](TStringGrid& g) { Attach(g, {{"Gr\xF6\xDF" "e", "B"}, {"\xE9t\xE9", ""}}, 0, Latin1); }},
        ReaderCase{"TableWiderThanTheGrid",
                   [](TStringGrid& g) { Attach(g, {{"a", "b", "c", "d", "e"}, {"f", "g", "h", "i"}}, 1, Utf8); }},
        ReaderCase{"ColumnsWrittenAtOnce",
                   [](TStringGrid& g) {
                       Attach(g, {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}}, 1, Utf8);
                       g.SetRecordNumbers(1, 5);
                       // Fills column 2 over rows 1-5, edits one cell inside that stretch, fills
                       // column 3 over rows 0-2 with empty text, then refills row 4 on its own.
                       g.FillCells(2, 1, 5, "filled");
                       g.SetCells(2, 3, "edited");
                       g.FillCells(3, 0, 2, "");
                       g.FillCells(2, 4, 4, "again");
                   }},
        ReaderCase{"ShrunkAndGrownAgain",
                   [](TStringGrid& g) {
                       Attach(g, {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}}, 1, Utf8);
                       g.SetRecordNumbers(1, 5);
                       g.SetCells(3, 1, "kept");
                       g.SetCells(3, 3, "dropped");
                       // Shrinking to 3 by 3 drops the cells and table parts beyond it. Growing to
                       // 5 columns and 6 rows brings those places back, and the reader must show
                       // them exactly as Cells does.
                       g.SetRowCount(3);
                       g.SetColCount(3);
                       g.SetRowCount(6);
                       g.SetColCount(5);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowReader, GivesTheTablesOwnBytesWithoutConverting)
{
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(2);
    const auto table = std::make_shared<VectorSnapshot>(Table{{"caf\xC3\xA9", "b"}});
    grid.AttachSnapshot(table, 1, 1, Utf8);
    grid.SetCells(2, 1, "written");
    grid.SetRecordNumbers(1, 1);
    TGridRowReader reader(grid);
    std::vector<TGridCellView> cells;
    // Row 1 from column 0 holds a record number, a table cell and a written cell. The first two
    // come as bytes and the last one as UTF-16 text.
    reader.ReadRow(1, 0, cells);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[0].IsText);
    EXPECT_EQ(cells[0].Bytes, "1");
    EXPECT_FALSE(cells[1].IsText);
    // Same address as the snapshot's own cell, so the view points into the table's storage.
    EXPECT_EQ(cells[1].Bytes.data(), table->CellText(0, 0).data());
    EXPECT_EQ(cells[1].Encoding, Utf8);
    EXPECT_TRUE(cells[2].IsText);
    EXPECT_EQ(cells[2].Text, u"written");
}

// A grid with more written cells than the reader indexes is asked cell by cell, alike.
TEST(RowReader, ReadsAGridWithManyWrittenCellsAlike)
{
    TStringGrid grid;
    grid.SetColCount(3);
    // 70001 rows and 69999 written cells, which alternate between column 1 on even rows and column
    // 2 on odd rows, beside a two-row table and record numbers on every data row.
    grid.SetRowCount(70001);
    grid.AttachSnapshot(std::make_shared<VectorSnapshot>(Table{{"a", "b"}, {"c", "d"}}), 1, 1, Utf8);
    grid.SetRecordNumbers(1, 70000);
    for (int row = 2; row <= 70000; ++row)
        grid.SetCells(1 + row % 2, row, QString::number(row * 7));
    TGridRowReader reader(grid);
    std::vector<TGridCellView> cells;
    // Rows near the start, at the far end, and then back at 5, so the reader is asked out of
    // order.
    for (const int row : {0, 1, 2, 3, 69999, 70000, 5}) {
        reader.ReadRow(row, 0, cells);
        ASSERT_EQ(cells.size(), 3u);
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(cells[std::size_t(col)].ToString(), grid.Cells(col, row)) << "cell " << col << "," << row;
    }
}

} // namespace
