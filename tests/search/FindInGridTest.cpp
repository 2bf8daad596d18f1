// The grid scan of the Find dialog over a plain table: scan order, Find First, Find Next and
// its one wrap, the remembered position, case, trimming, the header row and the record numbers.
#include "dialogs/FindInGrid.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

// How a table hands its cells to the scan, as the grid does: the text of a written cell, or
// the bytes of a loaded table in either encoding.
enum class CellForm { Text, Utf8Bytes, Latin1Bytes };

std::ostream& operator<<(std::ostream& out, CellForm form)
{
    const char* names[] = {"Text", "Utf8Bytes", "Latin1Bytes"};
    return out << names[int(form)];
}

// A grid as the window shows it: row 0 the labels, column 0 the record numbers.
class Table {
public:
    using Rows = std::vector<std::vector<QString>>;

    explicit Table(const Rows& dataRows, const QStringList& labels = QStringList(), CellForm form = CellForm::Text)
        : form_(form)
    {
        const int cols = dataRows.empty() ? 1 : int(dataRows[0].size()) + 1;
        std::vector<QString> header{"RECORD #"};
        for (int c = 1; c < cols; ++c)
            header.push_back(c - 1 < labels.size() ? labels[c - 1] : QString("COLUMN:%1").arg(c - 1));
        cells_.push_back(header);
        for (size_t r = 0; r < dataRows.size(); ++r) {
            std::vector<QString> row{QString::number(r + 1)};
            row.insert(row.end(), dataRows[r].begin(), dataRows[r].end());
            cells_.push_back(row);
        }
        for (const std::vector<QString>& row : cells_) {
            bytes_.emplace_back();
            for (const QString& cell : row)
                bytes_.back().push_back(EncodeText(cell, form == CellForm::Latin1Bytes ? Latin1 : Utf8));
        }
    }

    int RowCount() const { return int(cells_.size()); }
    int ColCount() const { return int(cells_[0].size()); }

    bool Find(const QString& text, bool findNext, bool caseSensitive = false)
    {
        StartFrom(position, findNext);
        const RowReader reader = [this](int row, int firstCol, std::vector<TGridCellView>& cells) {
            cells.clear();
            for (int col = firstCol; col < ColCount(); ++col) {
                ++reads;
                cells.push_back(View(col, row));
            }
        };
        return ScanForText(reader, RowCount(), ColCount(), text, findNext, caseSensitive, position);
    }

    void ExpectAt(int row, int col) const
    {
        EXPECT_EQ(position.Row, row);
        EXPECT_EQ(position.Col, col);
    }

    SearchPosition position;
    int reads = 0;

private:
    TGridCellView View(int col, int row) const
    {
        const auto r = std::size_t(row);
        const auto c = std::size_t(col);
        if (form_ == CellForm::Text)
            return TGridCellView{true, {}, Utf8, cells_[r][c]};
        return TGridCellView{false, bytes_[r][c], form_ == CellForm::Latin1Bytes ? Latin1 : Utf8, {}};
    }

    CellForm form_;
    Rows cells_;
    std::vector<std::vector<std::string>> bytes_;
};

struct MatchCase {
    const char* name;
    QString cell;
    QString text;
    bool caseSensitive;
    bool found;
};

class CellMatchTest : public ::testing::TestWithParam<std::tuple<MatchCase, CellForm>> {};

// Every form of cell gives the result of the Unicode-aware rule, ASCII cells included.
TEST_P(CellMatchTest, FindsTheCellOnlyWhenItMatches)
{
    const auto& [match, form] = GetParam();
    const bool representable = QString::fromLatin1(match.cell.toLatin1()) == match.cell;
    if (form == CellForm::Latin1Bytes && !representable)
        GTEST_SKIP() << "the cell has no Latin-1 form";
    Table table(Table::Rows{{"other", match.cell}}, {}, form);
    EXPECT_EQ(table.Find(match.text, false, match.caseSensitive), match.found);
    if (match.found)
        table.ExpectAt(1, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellMatchTest,
    ::testing::Combine(
        ::testing::Values(MatchCase{"IgnoringCase", "xxABCxx", "abc", false, true},
                          MatchCase{"CaseSensitive", "xxABCxx", "abc", true, false},
                          MatchCase{"CaseSensitiveSameCase", "xxabcxx", "abc", true, true},
                          MatchCase{"WholeCellEqual", "abc", "ABC", false, true},
                          MatchCase{"BlanksAroundTheText", "abc", "  abc ", true, true},
                          MatchCase{"BlanksAroundTheCell", "\t abc  ", "abc", true, true},
                          MatchCase{"BlanksInsideCount", "a bc", "abc", false, false},
                          MatchCase{"LongerThanTheCell", "ab", "abc", false, false},
                          MatchCase{"AccentedLetters", "CAFÉ CRÈME", "café crème", false, true},
                          MatchCase{"AccentedLettersCaseSensitive", "CAFÉ", "café", true, false},
                          MatchCase{"GreekLetters", "ΑΘΉΝΑ", "αθήνα", false, true},
                          MatchCase{"DotlessIUpperCasesToAscii", "xIx", "ı", false, true},
                          MatchCase{"DotlessICaseSensitive", "xIx", "ı", true, false},
                          MatchCase{"SharpSUpperCasesToTwoLetters", "Strasse", "ß", false, true},
                          MatchCase{"SharpSInTheCell", "Straße", "ss", false, true},
                          MatchCase{"NonAsciiTextInAsciiCell", "cafe", "café", false, false},
                          MatchCase{"EmptyCell", "", "abc", false, false}),
        ::testing::Values(CellForm::Text, CellForm::Utf8Bytes, CellForm::Latin1Bytes)),
    [](const auto& info) {
        std::ostringstream name;
        name << std::get<0>(info.param).name << "_" << std::get<1>(info.param);
        return name.str();
    });

TEST(FindInGridTest, TheHeaderRowIsNeverFound)
{
    Table table(Table::Rows{{"a", "b"}, {"c", "d"}}, {"Price", "Amount"});
    EXPECT_FALSE(table.Find("Price", false));
    EXPECT_FALSE(table.Find("Price", true));
    // The very first search of a run, Find Next from the initial position, skips it too.
    Table fresh(Table::Rows{{"a", "b"}}, {"Price", "Amount"});
    EXPECT_FALSE(fresh.Find("Amount", true));
}

TEST(FindInGridTest, TheRecordNumberColumnIsSearched)
{
    std::vector<std::vector<QString>> rows(15, {"x", "y"});
    rows[13][1] = "12"; // row 14, after row 12's number in scan order
    Table table(rows);
    ASSERT_TRUE(table.Find("12", false));
    table.ExpectAt(12, 0);
    ASSERT_TRUE(table.Find("12", true));
    table.ExpectAt(14, 2);
}

TEST(FindInGridTest, ScansRowByRowLeftToRight)
{
    Table table(Table::Rows{{"no", "hit"}, {"hit", "hit"}, {"no", "no"}});
    ASSERT_TRUE(table.Find("hit", false));
    table.ExpectAt(1, 2);
    ASSERT_TRUE(table.Find("hit", true)); // from the last cell of row 1 on to row 2
    table.ExpectAt(2, 1);
    ASSERT_TRUE(table.Find("hit", true));
    table.ExpectAt(2, 2);
    ASSERT_TRUE(table.Find("hit", true)); // wraps to the top
    table.ExpectAt(1, 2);
    ASSERT_TRUE(table.Find("hit", false)); // Find First always starts over
    table.ExpectAt(1, 2);
}

TEST(FindInGridTest, FindNextAfterTheOnlyMatchFindsItAgain)
{
    Table table(Table::Rows{{"a", "b"}, {"only", "c"}, {"d", "e"}});
    ASSERT_TRUE(table.Find("only", false));
    table.ExpectAt(2, 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(table.Find("only", true));
        table.ExpectAt(2, 1);
    }
}

TEST(FindInGridTest, FindNextWithoutAMatchScansOnToTheEndThenTheWholeGridOnce)
{
    Table table(Table::Rows{{"a", "hit"}, {"b", "c"}});
    ASSERT_TRUE(table.Find("hit", false));
    table.reads = 0;
    EXPECT_FALSE(table.Find("zzz", true));
    // The hit was row 1's last cell: the 3 cells of row 2, then all 6 cells once more.
    EXPECT_EQ(table.reads, 3 + 6);
    table.ExpectAt(1, 0);
}

TEST(FindInGridTest, FindFirstWithoutAMatchNeverWrapsAndRestartsTheNextFindNext)
{
    Table table(Table::Rows{{"a", "b"}, {"c", "d"}});
    EXPECT_FALSE(table.Find("zzz", false));
    EXPECT_EQ(table.reads, 6);
    table.ExpectAt(1, 0);
    table.reads = 0;
    ASSERT_TRUE(table.Find("d", true));
    table.ExpectAt(2, 2);
    EXPECT_EQ(table.reads, 5); // a, b, 2, c, d: the scan began at row 1, column 1
}

TEST(FindInGridTest, AGridThatShrankSinceTheLastHitIsSearchedFromItsFirstRow)
{
    Table big(Table::Rows{{"a"}, {"b"}, {"c"}, {"hit"}});
    ASSERT_TRUE(big.Find("hit", false));
    Table small(Table::Rows{{"hit"}});
    small.position = big.position;
    ASSERT_TRUE(small.Find("hit", true));
    small.ExpectAt(1, 1);
}

TEST(FindInGridTest, AGridWithoutDataRowsFindsNothing)
{
    Table table(Table::Rows{});
    EXPECT_FALSE(table.Find("RECORD", false));
    EXPECT_FALSE(table.Find("RECORD", true));
}

TEST(FindInGridTest, TrimsBlanksAndControlCharactersOnly)
{
    EXPECT_EQ(TrimBlanks(u" \t\x01 a b \r\n"), u"a b");
    EXPECT_EQ(TrimBlanks(u"   "), u"");
    EXPECT_EQ(TrimBlanks(u"\u00A0a"), u"\u00A0a");
}

} // namespace
