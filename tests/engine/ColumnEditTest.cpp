// Adding and filling a column over the whole table: the engine keeps the change in one record
// for the rows nobody has asked for yet, and every row reads exactly as if each cell had been
// added or written one by one.

#include "EngineTestSupport.h"

#include <functional>

namespace {

// The same step done the compact way and cell by cell.
struct ColumnStep {
    std::function<void(TCommaFileRows&)> Compact;
    std::function<void(TCommaFileRows&)> OneByOne;
};

ColumnStep AddColumn(const std::string& first, const std::string& text)
{
    return {[=](TCommaFileRows& rows) { rows.AddColumn(first, text); },
            [=](TCommaFileRows& rows) {
                for (int r = 0; r < rows.Count; ++r) {
                    TCommaFileColumn* cell = rows.Get(r)->Columns->Add(false);
                    cell->Text = r == 0 ? first : text;
                }
            }};
}

ColumnStep FillColumn(int col, int firstRow, const std::string& text)
{
    return {[=](TCommaFileRows& rows) { rows.FillColumn(col, firstRow, text); },
            [=](TCommaFileRows& rows) {
                for (int r = firstRow; r < rows.Count; ++r) {
                    if (TCommaFileColumn* cell = rows.Get(r)->Columns->Get(col))
                        cell->Text = text;
                }
            }};
}

// Asks for a row (which makes it), or changes one cell of it.
ColumnStep Touch(int row, int col = -1, const std::string& text = "")
{
    auto touch = [=](TCommaFileRows& rows) {
        TCommaFileColumns& cells = *rows.Get(row)->Columns;
        if (col >= 0)
            cells.Get(col)->Text = text;
    };
    return {touch, touch};
}

ColumnStep HeaderRow(int cells)
{
    auto add = [=](TCommaFileRows& rows) {
        TCommaFileRow* header = rows.Add(true);
        for (int c = 0; c < cells; ++c)
            header->Columns->Add(false)->Text = "COLUMN:" + std::to_string(c);
    };
    return {add, add};
}

ColumnStep AppendRow(int cells)
{
    auto add = [=](TCommaFileRows& rows) {
        TCommaFileRow* row = rows.Add(false);
        for (int c = 0; c < cells; ++c)
            row->Columns->Add(false)->Text = "new";
    };
    return {add, add};
}

struct ColumnCase {
    const char* Name;
    std::vector<ColumnStep> Steps;
};

// Four rows, one cell holding doubled quotes, the last line without a line break.
const std::string Text = "\"a\",\"b\",\"c\"\r\n\"d\",\"e\",\"\"\"f\"\"\"\r\n\"g\",\"h\",\"i\"\r\n\"j\",\"k\",\"l\"";

class ColumnEditTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnEditTest, ReadsAsIfEveryCellWasWrittenOneByOne)
{
    TCommaFile compact, oneByOne;
    ASSERT_TRUE(ParseText(compact, Text));
    ASSERT_TRUE(ParseText(oneByOne, Text));
    for (const ColumnStep& step : GetParam().Steps) {
        step.Compact(*compact.Rows);
        step.OneByOne(*oneByOne.Rows);
    }
    EXPECT_EQ(TableOf(compact), TableOf(oneByOne));
    for (int r = 0; r < compact.Rows->Count; ++r) {
        TCommaFileColumns& cells = *compact.Rows->Get(r)->Columns;
        EXPECT_EQ(cells.Count, cells.Items->Count);
        for (int c = 0; c < cells.Count; ++c)
            EXPECT_EQ(cells.Get(c)->Kind, 2) << r << ", " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ColumnEditTest,
    ::testing::Values(
        ColumnCase{"AddToUntouchedRows", {AddColumn("Name", "x")}},
        ColumnCase{"AddAfterHeaderRow", {HeaderRow(3), AddColumn("Name", "x"), AddColumn("Two", "")}},
        ColumnCase{"AddWithMadeRows", {Touch(1, 0, "edited"), Touch(3), AddColumn("Name", "x"), Touch(2)}},
        ColumnCase{"FillReaderAndAddedColumns",
                   {AddColumn("Name", "x"), FillColumn(1, 1, "F"), FillColumn(3, 1, "G"), Touch(2),
                    FillColumn(1, 2, "H")}},
        // No row has a cell 3 when the first fill comes; the column added later keeps its text.
        ColumnCase{"FillBeyondTheRowsThenAdd", {FillColumn(3, 1, "F"), AddColumn("Name", "x"), FillColumn(1, 0, "A")}},
        ColumnCase{"ShorterRowsAppended", {AppendRow(1), FillColumn(2, 1, "F"), AddColumn("Name", "x"), FillColumn(3, 2, "G")}},
        ColumnCase{"CellEditAfterFill", {FillColumn(0, 1, "F"), Touch(2, 0, "edited"), FillColumn(0, 3, "G")}},
        ColumnCase{"RowsAddedBeforeAndAfter",
                   {HeaderRow(3), AppendRow(3), AddColumn("Name", "x"), AppendRow(4), FillColumn(3, 1, "F"),
                    Touch(4), AddColumn("More", "y")}}),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.Name); });

int MadeRows(const TCommaFileRows& rows)
{
    int made = 0;
    for (void* row : *rows.Items->List)
        made += row != nullptr;
    return made;
}

TEST(ColumnEditCostTest, AddingAndFillingMakeNoRow)
{
    std::string text;
    for (int r = 0; r < 1000; ++r)
        text += "\"" + std::to_string(r) + "\",\"x\"\r\n";
    TCommaFile file;
    ASSERT_TRUE(ParseText(file, text));
    file.Rows->Get(500)->Columns->Get(0);
    file.Rows->AddColumn("Name", "p");
    file.Rows->FillColumn(1, 1, "f");
    file.Rows->FillColumn(2, 1, "g");
    EXPECT_EQ(MadeRows(*file.Rows), 1);
    EXPECT_EQ(file.Rows->Get(0)->Columns->Get(2)->Text, "Name");
    EXPECT_EQ(file.Rows->Get(0)->Columns->Get(1)->Text, "x");
    EXPECT_EQ(file.Rows->Get(500)->Columns->Get(2)->Text, "g");
    EXPECT_EQ(file.Rows->Get(999)->Columns->Get(1)->Text, "f");
}

}  // namespace
