// Every shipped sample, every kind of text the reader refuses, and a file too big for the
// memory test, opened through the window: each ends as a shown table or a shown fault.
#include "WindowSteps.h"

#include "platform/TSourceView.h"
#include "platform/TStatusBar.h"

#include <QDir>
#include <QTextEdit>
#include <map>

#include <sys/resource.h>

namespace {

// Compared exactly against the status bar's second panel, so the leading and trailing blanks are
// part of the expected text.
const QString kHint = " If your file did not load, fix the format violation ... ";

// Passes text through a real QTextEdit and reads it back, so expectations compare with what the
// summary box holds after setPlainText, whatever the box does to the engine's line breaks.
QString AsShown(const std::string& text)
{
    QTextEdit box;
    box.setPlainText(QString::fromStdString(text));
    return box.toPlainText();
}

class BadInputTest : public WindowTest {
protected:
    // A refused file: the engine's message in the summary, a mark inside the source text.
    void ExpectRefused()
    {
        EXPECT_FALSE(form_->FileOpen);
        EXPECT_FALSE(form_->StringGrid1->isVisible());
        EXPECT_EQ(form_->StatusBar2->PanelText(1), kHint);
        EXPECT_EQ(form_->RichEdit1->toPlainText(), AsShown(form_->CommaFile->Message));
        const TSourceView& view = *form_->RichEdit2;
        // The mark's position depends on the fault, so only its bounds are checked: it starts at
        // zero or later and ends no later than the end of the source text.
        EXPECT_GE(view.SelStart(), 0);
        EXPECT_LE(view.SelStart() + view.SelLength(), view.TextLength());
    }
};

// loads picks the branch in the loop below: rows is checked only for a file that loads, and
// message only for one that is refused.
struct SampleOutcome {
    bool loads;
    int rows;          // data rows, the first row taken as labels
    const char* message;
};

// Every file in the samples folder is listed here, so a new sample needs its outcome.
TEST_F(BadInputTest, EverySampleGivesItsOutcome)
{
    // Keys must match the folder's file names exactly; an unlisted file fails the ASSERT in the
    // loop. An entry with no file is never looked up, so it goes unnoticed.
    const std::map<QString, SampleOutcome> outcomes = {
        {"people.csv", {true, 3, ""}},
        {"prices-lf.csv", {true, 2, ""}},
        {"broken-multiline.csv", {false, 0, "Could not load file.\r\n\r\nMultiline data (linefeeds in data) not "
                                            "allowed!\r\nProblem is near character # 20"}},
        {"broken-unquoted.csv", {false, 0, "File not loaded. \r\nUnquoted text found near character # 16\r\n\r\n"
                                           "This program requires quotes around ALL data"}},
        {"broken-width.csv", {false, 0, "Could not load file.\r\nNot all rows have same number of columns  \r\n"
                                        "Problem is near character # 54"}},
    };
    const QDir samples(COLVANE_SOURCE_DIR "/resources/samples");
    const QStringList files = samples.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(outcomes.count(name), 1u) << "no outcome listed for this sample";
        const SampleOutcome& outcome = outcomes.at(name);
        // A loading sample answers "Yes", so its first row becomes the labels and the grid has one
        // row more than the data; for example, people.csv with 3 data rows must give RowCount 4.
        Open(samples.filePath(name), outcome.loads ? "Yes" : "");
        if (outcome.loads) {
            EXPECT_TRUE(form_->FileOpen);
            EXPECT_EQ(form_->StringGrid1->RowCount(), outcome.rows + 1);
        } else {
            ExpectRefused();
            EXPECT_EQ(form_->CommaFile->Message, outcome.message);
        }
    }
}

TEST_F(BadInputTest, APriceWithACommaStaysOneCell)
{
    Open(COLVANE_SOURCE_DIR "/resources/samples/prices-lf.csv", "Yes");
    // Column 0 holds record numbers and row 0 the labels, so Cells(1, 1) is the first field of the
    // first data row; its comma sits inside quotes.
    EXPECT_EQ(form_->StringGrid1->Cells(1, 1), "Tea, green");
    EXPECT_EQ(form_->StringGrid1->Cells(2, 2), "4.00");
}

// A fixed seed makes the bytes the same on every run, so a failing case repeats.
std::string Junk(std::size_t length)
{
    std::string bytes;
    unsigned state = 2024;
    while (bytes.size() < length) {
        // Linear congruential step; each byte keeps bits 16 to 23 of the new state.
        state = state * 1103515245u + 12345u;
        bytes += char(state >> 16);
    }
    return bytes;
}

struct BadInput {
    const char* name;
    std::string bytes;
};

class RefusedInputTest : public BadInputTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(RefusedInputTest, IsShownAsAFault)
{
    OpenText(QByteArray::fromStdString(GetParam().bytes), "");
    ExpectRefused();
}

// Each case's name becomes its test name through the lambda below. NulOutsideField passes its
// length, 6, because a plain literal would end at the embedded NUL. MegabyteField's field is 1 <<
// 20 = 1048576 bytes.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedInputTest, ::testing::Values(
    BadInput{"Empty", ""},
    BadInput{"OnlyBlanks", "     "},
    BadInput{"FirstLineEmpty", "\r\n\"a\""},
    BadInput{"LetterFirst", "  abc"},
    BadInput{"DigitFirst", "1,\"a\""},
    BadInput{"ExtraEmptyLineAtEnd", "\"a\"\r\n\"b\"\r\n\r\n"},
    BadInput{"TwoCommas", "\"a\",,\"b\""},
    BadInput{"CommaBlankLineBreak", "\"a\", \r\n\"b\""},
    BadInput{"TabBeforeField", "\"a\",\t\"b\"\r\n"},
    BadInput{"NulOutsideField", std::string("\"a\"\0\r\n", 6)},
    BadInput{"LoneQuote", "\""},
    BadInput{"MissingClosingQuote", "\"a\",\"b"},
    BadInput{"MegabyteField", "\"a\"\r\n\"" + std::string(1 << 20, 'x') + "\""},
    BadInput{"LineFeedInField", "\"x\",\"a\nb\""},
    BadInput{"NarrowerSecondRowLf", "\"a\",\"b\"\n\"c\"\n\"d\"\n"},
    BadInput{"ShortLastRowWithoutBreak", "\"a\",\"b\"\r\n\"c\""},
    BadInput{"InvalidUtf8", "\"\xC3\x28\",\"\xFF\"\r\nx"},
    BadInput{"Junk", Junk(100000)},
    BadInput{"QuoteThenJunk", "\"" + Junk(5000)}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's own memory test passes; the engine's asks for 25 times the file's size.
TEST_F(BadInputTest, AFileTooBigForTheMemoryTestShowsTheEngineMessage)
{
    // The file is 4000002 bytes; 25 times that is 100000050, just above TotalPhys, so the engine
    // refuses. AvailPhys 5000000 is one above the 4999999 that the window's own test refuses in
    // OpenFileTest, so the window lets the open through.
    form_.Facts().memory.TotalPhys = 100'000'000;
    form_.Facts().memory.AvailPhys = 5'000'000;
    OpenText("\"" + QByteArray(4'000'000, 'x') + "\"", "");
    ExpectRefused();
    EXPECT_EQ(form_->RichEdit1->toPlainText(),
              AsShown("The file was not loaded.\r\n\r\nThe file is too big to process efficiently in the "
                      "memory that is available."));
    // The mark covers one character, the "S" that begins the source view's text.
    EXPECT_EQ(form_->RichEdit2->SelectedText(), "S");
}

struct GigabyteCase {
    const char* name;
    std::uint64_t totalPhys;
    std::uint64_t availPhys;
};

std::ostream& operator<<(std::ostream& out, const GigabyteCase& c) { return out << c.name; }

class GigabyteFileTest : public BadInputTest, public ::testing::WithParamInterface<GigabyteCase> {};

// The peak resident size of this process, in bytes.
std::uint64_t PeakResidentBytes()
{
    // ru_maxrss is taken as kilobytes here, hence the factor of 1024. The peak never falls, so a
    // later reading minus an earlier one is the growth in between.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::uint64_t(usage.ru_maxrss) * 1024;
}

// A file of 1 GiB (sparse, so it costs nothing on disk) fails either half of the engine's
// memory test with its message, before a buffer for it is allocated.
TEST_P(GigabyteFileTest, IsRefusedWithoutAllocatingItsBuffer)
{
    // The file is written small, then QFile::resize extends it to 1 << 30 = 1073741824 bytes
    // without writing them.
    const QString path = Write("big.csv", "\"a\"");
    ASSERT_TRUE(QFile::resize(path, qint64{1} << 30));
    form_.Facts().memory.TotalPhys = GetParam().totalPhys;
    form_.Facts().memory.AvailPhys = GetParam().availPhys;
    const std::uint64_t peakBefore = PeakResidentBytes();
    Open(path, "");
    ExpectRefused();
    EXPECT_EQ(form_->RichEdit1->toPlainText(),
              AsShown("The file was not loaded.\r\n\r\nThe file is too big to process efficiently in the "
                      "memory that is available."));
    // The engine reports the full size while its buffer stays empty. A growth limit of 256 MiB, a
    // quarter of the file, would fail if the file were read in whole.
    EXPECT_EQ(form_->CommaFile->GetSize(), 1u << 30);
    EXPECT_EQ(form_->CommaFile->Buffer->size(), 0u);
    EXPECT_LT(PeakResidentBytes() - peakBefore, std::uint64_t{256} << 20);
}

// TotalBelow25Times: 24 GiB is below 25 GiB, though 16 GiB available exceeds the file.
// AvailableBelowTheSize: 64 GiB covers 25 GiB, but 512 MiB available is below 1 GiB. Each case
// trips only one half of the test.
INSTANTIATE_TEST_SUITE_P(
    MemoryFigures, GigabyteFileTest,
    ::testing::Values(GigabyteCase{"TotalBelow25Times", 24ull << 30, 16ull << 30},
                      GigabyteCase{"AvailableBelowTheSize", 64ull << 30, 512ull << 20}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
