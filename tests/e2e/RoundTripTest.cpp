// Random tables put into the grid of the real window and exported: a comma export opens again
// into the same grid, cell for cell; an XML export gives every cell's text back to a
// namespace-aware XML parser; an HTML export parses and shows every cell's text.
#include "HtmlTableReader.h"
#include "RandomTable.h"
#include "export/ExportWindow.h"

#include "export/ExportText.h"
#include "platform/TInputBox.h"

#include <QXmlStreamReader>

namespace {

// Upper bounds passed to RandomTable::Make: up to 40 records below the labels row and up to 12
// columns.
constexpr int kMaxRecords = 40;
constexpr int kMaxColumns = 12;
// Range yields 8 instances with seeds 20261211 to 20261218; a fixed seed rebuilds the same table
// when a failure is rerun.
constexpr unsigned kFirstSeed = 20261211;
constexpr unsigned kSeeds = 8;

// Readable failure output: the seed, and the table's size.
std::string Describe(unsigned seed, const Table& table)
{
    // front() is the labels row; Make always gives it at least one record, so the table is never
    // empty.
    return "seed " + std::to_string(seed) + ", " + std::to_string(table.size()) + " rows of "
           + std::to_string(table.front().size()) + " cells";
}

class RoundTripTest : public ExportWindowTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // The table is built from the seed in the constructor, so all three tests of an instance use
    // the same table.
    RoundTripTest()
        : table_(RandomTable(GetParam()).Make(kMaxRecords, kMaxColumns))
    {
    }

    // A new project of the table's width, then its labels and records written into the grid.
    void PutIntoTheGrid()
    {
        const int columns = int(table_.front().size());
        {
            // Answers the column-count input box with the table's width. Any other dialog is a
            // failure and is rejected.
            const DialogAnswer typeCount = [columns](QDialog& dialog) {
                auto* box = qobject_cast<TInputBox*>(&dialog);
                if (!box) {
                    ADD_FAILURE() << "expected the input box, got " << dialog.metaObject()->className();
                    return int(QDialog::Rejected);
                }
                box->Edit->setText(QString::number(columns));
                box->OKButton->click();
                return box->result();
            };
            // The answers are consumed in the order the dialogs appear: first the count, then the
            // OKBtn of the following dialog.
            Answers answers({typeCount, Press("OKBtn")});
            Form().ToolButton9Click();
        }
        ASSERT_TRUE(Form().FileOpen);
        TStringGrid& grid = *Form().StringGrid1;
        ASSERT_EQ(grid.ColCount(), columns + 1);
        // Row 0 holds the labels and rows 1 to size−1 the records. Column 0 holds record numbers,
        // which is why cells go to c + 1.
        grid.SetRowCount(int(table_.size()));
        grid.SetRecordNumbers(1, grid.RowCount() - 1);
        for (std::size_t r = 0; r < table_.size(); ++r)
            for (int c = 0; c < columns; ++c)
                grid.SetCells(c + 1, int(r), table_[r][c]);
        // The grid must equal the table before any export, so a later mismatch belongs to the
        // export or the reopen.
        ASSERT_EQ(Grid(), table_);
    }

    // Saves through the save dialog; HTML and XML exports end with the "Files saved" message.
    void Export(const QString& name)
    {
        std::vector<DialogAnswer> script{Choose(InDir(name)), Ok()};
        if (!name.endsWith(".csv"))
            script.push_back(Ok());
        Answers answers(script);
        ASSERT_TRUE(Form().SaveToNewFile());
    }

    Table Grid()
    {
        Table rows;
        // GridCellsOf returns rows as vectors; they are turned into QStringLists so they compare
        // directly with a Table.
        for (const std::vector<QString>& row : GridCellsOf(Form()))
            rows.emplace_back(row.begin(), row.end());
        return rows;
    }

    Table table_;
};

TEST_P(RoundTripTest, CommaExportOpensAgainIntoTheSameGrid)
{
    SCOPED_TRACE(Describe(GetParam(), table_));
    ASSERT_NO_FATAL_FAILURE(PutIntoTheGrid());
    ASSERT_NO_FATAL_FAILURE(Export("round.csv"));
    ASSERT_NO_FATAL_FAILURE(Open(InDir("round.csv")));
    EXPECT_EQ(Form().windowTitle(), " File: " + InDir("round.csv"));
    const Table reopened = Grid();
    ASSERT_EQ(reopened.size(), table_.size());
    for (std::size_t r = 0; r < table_.size(); ++r)
        EXPECT_EQ(reopened[r], table_[r]) << "row " << r;
}

TEST_P(RoundTripTest, XmlExportGivesEveryCellBack)
{
    SCOPED_TRACE(Describe(GetParam(), table_));
    ASSERT_NO_FATAL_FAILURE(PutIntoTheGrid());
    ASSERT_NO_FATAL_FAILURE(Export("round.xml"));
    const QByteArray document = QByteArray::fromStdString(ReadBytes(InDir("round.xml")));
    QXmlStreamReader reader(document);
    // Namespace processing is asserted on, so element names are checked as a namespace-aware
    // parser reads them.
    ASSERT_TRUE(reader.namespaceProcessing());
    ASSERT_TRUE(reader.readNextStartElement()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.name(), u"Dataset1");
    const QStringList& labels = table_.front();
    for (std::size_t r = 1; r < table_.size(); ++r) {
        ASSERT_TRUE(reader.readNextStartElement()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.name(), u"DataRow");
        for (qsizetype c = 0; c < labels.size(); ++c) {
            // On failure, the message shows 80 bytes starting 60 before the reader's offset.
            ASSERT_TRUE(reader.readNextStartElement())
                << "row " << r << ": " << reader.errorString().toStdString() << " in "
                << document.mid(qsizetype(reader.characterOffset()) - 60, 80).toStdString();
            // The expected name is the label with spaces turned into underscores, passed through
            // XmlElementName.
            EXPECT_EQ(reader.name().toString(), XmlElementName(SpacesToUnderscores(labels[c])));
            EXPECT_EQ(reader.readElementText(), table_[r][c]) << "row " << r << ", column " << c + 1;
        }
        // After a row's last cell, the next call meets DataRow's end tag and returns false; true
        // would mean an extra cell.
        EXPECT_FALSE(reader.readNextStartElement()) << "more cells in row " << r;
    }
    EXPECT_FALSE(reader.readNextStartElement()) << "more records";
    // Reads through to the end so that errors after the last record, such as a bad closing tag,
    // still surface.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

TEST_P(RoundTripTest, HtmlExportShowsEveryCell)
{
    SCOPED_TRACE(Describe(GetParam(), table_));
    ASSERT_NO_FATAL_FAILURE(PutIntoTheGrid());
    ASSERT_NO_FATAL_FAILURE(Export("round.html"));
    HtmlTableReader page;
    ASSERT_TRUE(page.Read(QByteArray::fromStdString(ReadBytes(InDir("round.html"))))) << page.Error().toStdString();
    // The labels row is read back as a table row too, so the count equals the table's size
    // including row 0.
    ASSERT_EQ(page.Rows().size(), table_.size());
    for (std::size_t r = 0; r < table_.size(); ++r)
        EXPECT_EQ(page.Rows()[r], table_[r]) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoundTripTest, ::testing::Range(kFirstSeed, kFirstSeed + kSeeds));

} // namespace
