// The writers over a real grid, whose loaded cells they copy as bytes where they can: the
// texts and the comparison with a table read back must be exactly those of the same cells
// converted to strings first, in every encoding and for every refusal.
#include "export/ExportText.h"
#include "export/ExportVerification.h"
#include "export/GridCells.h"
#include "platform/TStringGrid.h"
#include "platform/VectorSnapshot.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The reference: the grid's cells, each converted to a string as TStringGrid::Cells gives it.
class ConvertedCells : public ExportCells {
public:
    // Every cell comes only from TStringGrid::Cells, so this side never reaches the loaded bytes.
    explicit ConvertedCells(const TStringGrid& grid)
        : grid_(grid)
    {
    }
    int RowCount() const override { return grid_.RowCount(); }
    int ColCount() const override { return grid_.ColCount(); }
    QString Cells(int col, int row) const override { return grid_.Cells(col, row); }
    // texts_ is cleared and refilled on each call. It is mutable so that this const override can
    // fill it. Each view carries the converted text with Utf8 as its encoding, covering every
    // column from firstCol to the last.
    void ReadRow(int row, int firstCol, std::vector<TGridCellView>& cells) const override
    {
        texts_.clear();
        for (int col = firstCol; col < ColCount(); ++col)
            texts_.push_back(Cells(col, row));
        cells.clear();
        for (const QString& text : texts_)
            cells.push_back(TGridCellView{true, {}, Utf8, text});
    }

private:
    const TStringGrid& grid_;
    mutable std::vector<QString> texts_;
};

using Table = std::vector<std::vector<std::string>>;

struct GridCase {
    const char* name;
    Table table;  // attached from row 0: the first row holds the labels
    TextEncoding encoding;
    std::function<void(TStringGrid&)> edit;
};

std::ostream& operator<<(std::ostream& out, const GridCase& c) { return out << c.name; }

// All five fields are compared, so a refusal must also fall on the same cell as the reference's.
void ExpectSameText(const ExportText& actual, const ExportText& expected)
{
    EXPECT_EQ(actual.bytes, expected.bytes);
    EXPECT_EQ(actual.encoding, expected.encoding);
    EXPECT_EQ(actual.refused, expected.refused);
    EXPECT_EQ(actual.refusedCol, expected.refusedCol);
    EXPECT_EQ(actual.refusedRow, expected.refusedRow);
}

class ExportFromGridTest : public ::testing::TestWithParam<GridCase> {
protected:
    // The grid has one more column than the table because column 0 holds the record numbers under
    // "RECORD #". The snapshot is attached starting at column 1. The edit runs last, so it writes
    // over cells that were already loaded.
    void SetUp() override
    {
        const GridCase& c = GetParam();
        grid.SetRowCount(int(c.table.size()));
        grid.SetColCount(int(c.table[0].size()) + 1);
        grid.AttachSnapshot(std::make_shared<VectorSnapshot>(c.table), 0, 1, c.encoding);
        grid.SetCells(0, 0, "RECORD #");
        grid.SetRecordNumbers(1, grid.RowCount() - 1);
        if (c.edit)
            c.edit(grid);
    }
    TStringGrid grid;
};

TEST_P(ExportFromGridTest, TextsAreThoseOfTheConvertedCells)
{
    const GridCells cells(grid);
    const ConvertedCells converted(grid);
    // Comma and HTML texts are checked in both encodings. The XML text takes no encoding and is
    // built once.
    for (const ExportEncoding encoding : {ExportEncoding::Utf8, ExportEncoding::Latin1}) {
        SCOPED_TRACE(encoding == ExportEncoding::Utf8 ? "UTF-8" : "Latin-1");
        ExpectSameText(BuildCommaText(cells, encoding), BuildCommaText(converted, encoding));
        ExpectSameText(BuildHtmlText(cells, encoding), BuildHtmlText(converted, encoding));
    }
    ExpectSameText(BuildXmlText(cells), BuildXmlText(converted));
}

// The table read back holds each cell in the export's encoding; one changed cell is found.
TEST_P(ExportFromGridTest, ComparisonWithTheTableReadBackAgreesWithTheConvertedCells)
{
    const GridCells cells(grid);
    const ConvertedCells converted(grid);
    for (const ExportEncoding encoding : {ExportEncoding::Utf8, ExportEncoding::Latin1}) {
        // The read-back table holds the grid's converted cells, encoded as the export would encode
        // them. It starts at column 1, leaving out the record numbers.
        Table readBack;
        for (int r = 0; r < grid.RowCount(); ++r) {
            readBack.emplace_back();
            for (int c = 1; c < grid.ColCount(); ++c)
                readBack.back().push_back(EncodeText(grid.Cells(c, r), encoding == ExportEncoding::Utf8 ? Utf8 : Latin1));
        }
        for (const bool changed : {false, true}) {
            // Only the last cell of the last row changes, so both sides must report that same
            // cell.
            if (changed)
                readBack.back().back() += "x";
            const VectorSnapshot table(readBack);
            const std::optional<CellPosition> expected = FirstDifference(converted, table, encoding);
            const std::optional<CellPosition> found = FirstDifference(cells, table, encoding);
            ASSERT_EQ(found.has_value(), expected.has_value()) << "changed " << changed;
            if (found) {
                EXPECT_EQ(found->col, expected->col);
                EXPECT_EQ(found->row, expected->row);
            }
        }
    }
}

// Cells of every length up to 20 bytes with a byte that needs care at every place: cells are
// read eight bytes at a time.
Table EveryByteAtEveryPlace(const std::vector<std::string>& nonAscii)
{
    // Each row holds the cell, then the same cell after seven b's. This moves the special byte to
    // another offset within the eight-byte reads.
    Table table{{"Cell", "Same cell with more before it"}};
    std::vector<std::string> specials{"\"", "&", "<", ">", "\t", "\x7f", "\x01", "\x0b", "\x1f"};
    specials.insert(specials.end(), nonAscii.begin(), nonAscii.end());
    for (const std::string& special : specials) {
        for (std::size_t length = 1; length <= 20; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string cell(length, 'a');
                // A multi-byte special is inserted whole, so the cell grows by the special's
                // length minus one.
                cell.replace(at, 1, special);
                table.push_back({cell, "bbbbbbb" + cell});
            }
        }
    }
    return table;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ExportFromGridTest,
    ::testing::Values(
        GridCase{"Ascii", {{"Name", "Note"}, {"a \"b\", c", "x<y & z>w"}, {"", "  "}}, Utf8, {}},
        GridCase{"Utf8", {{"Größe", "Note"}, {"caf\xC3\xA9 \"\xE2\x82\xAC\"", "\xF0\x9F\x98\x80<"}}, Utf8, {}},
        GridCase{"Latin1", {{"Gr\xF6\xDF" "e", "Note"}, {"caf\xE9 \"x\"", "\xFF&"}}, Latin1, {}},
        GridCase{"Latin1GainedACharacterBeyondIt", {{"Preis", "Note"}, {"5 \xE9", ""}}, Latin1,
                 [](TStringGrid& g) { g.SetCells(2, 1, QString::fromUtf8("5 \xE2\x82\xAC")); }},
        // é, and U+FFFE and U+FFFF, which XML cannot hold.
        GridCase{"EveryByteAtEveryPlaceUtf8",
                 EveryByteAtEveryPlace({"\xC3\xA9", "\xEF\xBF\xBE", "\xEF\xBF\xBF"}), Utf8, {}},
        GridCase{"EveryByteAtEveryPlaceLatin1", EveryByteAtEveryPlace({"\xE9"}), Latin1, {}},
        GridCase{"MalformedUtf8IsMendedAsDecodingDoes", {{"A", "B"}, {"a\xFF" "b", "\xC3"}}, Utf8, {}},
        GridCase{"EditedCellsAndLabels", {{"First Name", "City"}, {"Ann", "Oslo"}, {"Bo", "Rome"}}, Utf8,
                 [](TStringGrid& g) {
                     // Row 0 holds the labels, so this edits a label rather than table data.
                     g.SetCells(1, 0, "Column:1");
                     g.SetCells(2, 2, "edited \"&\"");
                 }},
        GridCase{"DisallowedInTheTable", {{"A", "B"}, {"x", "a\nb"}, {"\b", "\r"}, {"y", "z"}}, Latin1, {}},
        GridCase{"DisallowedInALabel", {{"A", "B\rC"}, {"1", "2"}, {"3", "4"}}, Utf8, {}},
        GridCase{"DisallowedWrittenOverTheTable", {{"A", "B"}, {"1", "2"}, {"3", "4"}}, Utf8,
                 [](TStringGrid& g) { g.SetCells(2, 1, "a\nb"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A disallowed byte is found wherever it is in a cell, and the export is refused at that cell.
TEST(ExportFromGrid, EveryDisallowedByteIsFoundWhereverItIs)
{
    // Three columns: column 0 for record numbers and two table columns.
    TStringGrid grid;
    grid.SetRowCount(3);
    grid.SetColCount(3);
    for (const char disallowed : {'\n', '\r', '\b'}) {
        for (std::size_t length = 1; length <= 20; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string cell(length, 'a');
                cell[at] = disallowed;
                // The grid is re-attached for each case. The cell under test sits in table row 1,
                // second column, which is grid column 2 once the record column is counted. That is
                // why the refusal is expected at column 2, row 1.
                grid.AttachSnapshot(std::make_shared<VectorSnapshot>(Table{{"A", "B"}, {"x", cell}, {"y", "z"}}), 0, 1,
                                    Utf8);
                const ExportText text = BuildHtmlText(GridCells(grid), ExportEncoding::Utf8);
                ASSERT_TRUE(text.refused) << "length " << length << " at " << at;
                EXPECT_EQ(text.refusedCol, 2);
                EXPECT_EQ(text.refusedRow, 1);
            }
        }
    }
}

} // namespace
