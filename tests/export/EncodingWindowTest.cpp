// Texts keep every character on their way through the window: into the engine's table (row
// copies, columns, fill), into the grid again and into the export, whose encoding is chosen
// afresh for each export from what the cells hold.
#include "ExportWindow.h"
#include "TableCells.h"

#include "editing/UnitGetColumnName.h"
#include "export/ExportFieldLimit.h"

#include <QComboBox>

namespace {

// A Latin-1 file: é and ß are single bytes that are not UTF-8.
const std::string kLatin1Table = "\"Name\",\"City\"\r\n\"Caf\xE9\",\"Stra\xDF" "e\"\r\n";
const QString kWide = QString::fromUtf8("€uro Ω");

enum class Operation { SameAsSelected, SameAsPrevious, Fill, AddColumn };

struct CopyCase {
    const char* name;
    Operation operation;
    // Where the wide text ends up besides row 1, column 1.
    int col;
    int row;
};

std::ostream& operator<<(std::ostream& out, const CopyCase& c) { return out << c.name; }

DialogAnswer ColumnParameters(const QString& name, int fillItem, const QString& value)
{
    return [=](QDialog& dialog) {
        auto& parameters = dynamic_cast<TPasswordDlg&>(dialog);
        if (fillItem >= 0)
            parameters.ComboBox1->setCurrentIndex(fillItem);
        else
            parameters.edtColName->setText(name);
        parameters.edtPrefill->setText(value);
        return PressButton(dialog, "OKBtn");
    };
}

class LosslessCopyTest : public ExportWindowTest, public ::testing::WithParamInterface<CopyCase> {
protected:
    void Run(Operation operation)
    {
        switch (operation) {
        case Operation::SameAsSelected:
            Form().StringGrid1->SetCurrentCell(1, 1);
            return Form().AddRowSameasSelected1Click();
        case Operation::SameAsPrevious: return Form().AddRowSameAsPrevious1Click();
        case Operation::Fill: {
            Answers answers({ColumnParameters({}, 1, kWide)});
            return Form().ToolButton10Click();
        }
        case Operation::AddColumn: {
            Answers answers({ColumnParameters(kWide + "!", -1, kWide)});
            return Form().ToolButton5Click();
        }
        }
    }
};

// The wide text shows in the grid exactly, the engine's cells (which the editor compares
// with) hold it, and the export that reads it back holds it too.
TEST_P(LosslessCopyTest, TextBeyondLatin1KeepsEveryCharacter)
{
    OpenText(kLatin1Table);
    ASSERT_EQ(Form().FileEncoding, Latin1);
    Form().StringGrid1->SetCells(1, 1, kWide);
    Run(GetParam().operation);
    ASSERT_TRUE(Messages().empty()) << Messages().front().second.toStdString();
    const CopyCase& c = GetParam();
    EXPECT_EQ(Form().StringGrid1->Cells(c.col, c.row), kWide);
    EXPECT_EQ(Form().DecodeCell(Form().CommaFile->Rows->Get(c.row)->Columns->Get(c.col - 1)->Text), kWide);
    // Cells loaded from the file are still what they were.
    EXPECT_EQ(Form().DecodeCell(Form().CommaFile->Rows->Get(1)->Columns->Get(1)->Text), QString::fromUtf8("Straße"));

    Answers answers({Choose(InDir("out.csv")), Ok()});
    ASSERT_TRUE(Form().SaveToNewFile());
    const QString written = QString::fromUtf8(QByteArray::fromStdString(ReadBytes(InDir("out.csv"))));
    EXPECT_TRUE(written.contains("\"" + kWide + "\"")) << written.toStdString();
    EXPECT_TRUE(written.contains(QString::fromUtf8("\"Stra\u00DFe\""))) << written.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Operations, LosslessCopyTest,
                         ::testing::Values(CopyCase{"SameAsSelected", Operation::SameAsSelected, 1, 2},
                                           CopyCase{"SameAsPrevious", Operation::SameAsPrevious, 1, 2},
                                           CopyCase{"Fill", Operation::Fill, 1, 1},
                                           CopyCase{"AddColumnPrefill", Operation::AddColumn, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A Latin-1 field of 40,000 é fits the reader in Latin-1 but not in UTF-8. While another cell
// holds a character beyond Latin-1 the export would be UTF-8, so the long cell is refused and
// made current, and nothing is written; once that character is gone the file is Latin-1 again
// and saves byte for byte.
TEST_F(ExportWindowTest, EncodingIsChosenForEachExportAndOverlongFieldsAreRefused)
{
    const std::string longField(40000, '\xE9');
    const std::string table = "\"Name\",\"Note\"\r\n\"" + longField + "\",\"x\"\r\n";
    OpenText(table);
    Form().StringGrid1->SetCells(2, 1, "€");
    {
        Answers answers({Choose(InDir("wide.csv")), Ok(), Ok(), CancelDialog()});
        EXPECT_FALSE(Form().SaveToNewFile());
    }
    const MessageList expected{kNoteMessage,
                               {"Problem in data!", "The cell in row 1, column 1 is too long to be read back: its "
                                                    "field would hold more than 65352 characters.  Cannot save file."}};
    EXPECT_EQ(Messages(), expected);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_EQ(Form().StringGrid1->Row(), 1);
    EXPECT_EQ(Form().StringGrid1->Col(), 1);

    ClearShownMessages();
    Form().StringGrid1->SetCells(2, 1, "x");
    Answers answers({Choose(InDir("back.csv")), Ok()});
    ASSERT_TRUE(Form().SaveToNewFile());
    EXPECT_EQ(ReadBytes(InDir("back.csv")), table);
}

// An HTML export whose backup would be refused writes neither file.
TEST_F(ExportWindowTest, OverlongFieldRefusesTheHtmlExportBeforeAnythingIsWritten)
{
    OpenText("\"Name\"\r\n\"" + std::string(40000, '\xE9') + "\"\r\n");
    Form().StringGrid1->SetCells(1, 0, "Name €");
    Answers answers({Choose(InDir("page.html")), Ok(), Ok(), CancelDialog()});
    EXPECT_FALSE(Form().SaveToNewFile());
    EXPECT_EQ(Messages().back().first, "Problem in data!");
    EXPECT_TRUE(Files().isEmpty());
}

struct FieldLimitCase {
    const char* name;
    TableCells cells;
    ExportEncoding encoding;
    bool refused;
};

std::ostream& operator<<(std::ostream& out, const FieldLimitCase& c) { return out << c.name; }

class FieldLimitTest : public ::testing::TestWithParam<FieldLimitCase> {};

// The reader takes 65352 characters between a field's quotes, a doubled quote counting two,
// in the bytes of the file's encoding. The comma text notes the same cell while it is built;
// the test before an HTML or XML export finds it without building one.
TEST_P(FieldLimitTest, RefusesOnlyFieldsPastTheReadersLimit)
{
    const std::optional<CellPosition> cell = FirstOverlongField(GetParam().cells, GetParam().encoding);
    ASSERT_EQ(cell.has_value(), GetParam().refused);
    const ExportText text = BuildCommaText(GetParam().cells, GetParam().encoding);
    ASSERT_EQ(text.overlong, GetParam().refused);
    if (cell) {
        EXPECT_EQ(cell->row, 1);
        EXPECT_EQ(cell->col, 2);
        EXPECT_EQ(text.overlongRow, 1);
        EXPECT_EQ(text.overlongCol, 2);
    }
}

const QString Repeat(const char* text, int n) { return QString::fromUtf8(text).repeated(n); }

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldLimitTest,
    ::testing::Values(FieldLimitCase{"PlainAtLimit", {{"a", "b"}, {"x", Repeat("a", 65352)}}, ExportEncoding::Utf8, false},
                      FieldLimitCase{"PlainPastLimit", {{"a", "b"}, {"x", Repeat("a", 65353)}}, ExportEncoding::Utf8, true},
                      FieldLimitCase{"QuotesAtLimit", {{"a", "b"}, {"x", Repeat("\"", 32676)}}, ExportEncoding::Latin1, false},
                      FieldLimitCase{"QuotesPastLimit", {{"a", "b"}, {"x", Repeat("\"", 32677)}}, ExportEncoding::Latin1, true},
                      FieldLimitCase{"Latin1Bytes", {{"a", "b"}, {"x", Repeat("é", 40000)}}, ExportEncoding::Latin1, false},
                      FieldLimitCase{"SameInUtf8", {{"a", "b"}, {"x", Repeat("é", 40000)}}, ExportEncoding::Utf8, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExportEncodingChoice, FileEncodingWhenEveryCellFitsElseUtf8)
{
    EXPECT_EQ(ChooseExportEncoding(TableCells{{"Größe"}, {"ü"}}, ExportEncoding::Latin1), ExportEncoding::Latin1);
    EXPECT_EQ(ChooseExportEncoding(TableCells{{"Größe"}, {"€"}}, ExportEncoding::Latin1), ExportEncoding::Utf8);
    EXPECT_EQ(ChooseExportEncoding(TableCells{{"a"}}, ExportEncoding::Utf8), ExportEncoding::Utf8);
}

} // namespace
