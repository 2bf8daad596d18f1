// Tables at the reader's limits opened through the window and saved again: every cell is shown
// whole, and the comma export gives back the very bytes that were opened.
#include "export/ExportWindow.h"

#include <QTextEdit>

namespace {

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// A row of the given fields, each quoted as it stands, ending in CR LF.
std::string Line(const std::vector<std::string>& fields)
{
    std::string line;
    for (const std::string& field : fields)
        line += (line.empty() ? "" : ",") + Quoted(field);
    return line + "\r\n";
}

std::vector<std::string> Numbered(const std::string& prefix, int count)
{
    std::vector<std::string> fields;
    for (int i = 0; i < count; ++i)
        fields.push_back(prefix + std::to_string(i));
    return fields;
}

std::string Repeated(const std::string& unit, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += unit;
    return text;
}

constexpr int kLongestField = 65352;

struct LimitCase {
    const char* name;
    std::string text;  // labels first
    int columns;
    // The last cell of the last row as the grid shows it.
    QString lastCell;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.name; }

class LimitsTest : public ExportWindowTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitsTest, OpensWholeAndSavesTheSameBytes)
{
    const LimitCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenText(c.text));
    const TStringGrid& grid = *Form().StringGrid1;
    ASSERT_EQ(grid.ColCount(), c.columns + 1);
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(c.columns, 1), c.lastCell);
    EXPECT_EQ(Form().RichEdit1->toPlainText(), QString("Summary:\n\nRows: 1 Columns: %1").arg(c.columns));
    {
        Answers answers({Choose(InDir("out.csv")), Ok()});
        ASSERT_TRUE(Form().SaveToNewFile());
    }
    EXPECT_TRUE(ReadBytes(InDir("out.csv")) == c.text) << "the export differs from the file opened";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LimitsTest,
    ::testing::Values(
        LimitCase{"TenThousandColumns", Line(Numbered("L", 10000)) + Line(Numbered("v", 10000)), 10000, "v9999"},
        // Each field as long as a field may be between its quotes, doubled quotes counting
        // twice, in bytes of UTF-8.
        LimitCase{"LongestFieldInEveryCell",
                  Line({"plain", "quotes", "two-byte"})
                      + Line({std::string(kLongestField, 'x'), Repeated("\"\"", kLongestField / 2),
                              Repeated("\xC3\xA9", kLongestField / 2)}),
                  3, QString(kLongestField / 2, QChar(0xE9))}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
