// Loading files: the five outcomes of a load, the memory test, and files that hold any byte.

#include "EngineTestSupport.h"

#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Members are built in this order and destroyed in reverse: the engine closes its file before the
// fake facts go out of scope and before the folder is removed; the fake's memory figures are large
// enough for any load here to pass the memory test.
class LoadTest : public testing::Test {
protected:
    TempFolder folder;
    FakeFacts facts;
    ScopedSystemFacts scope{facts};
    TCommaFile file;
};

TEST_F(LoadTest, ValidFileGivesItsTableTextAndSize)
{
    const std::string text = "\"Name\",\"Age\"\r\n\"Ann\",\"31\"\r\n";
    const std::string path = folder.Write("people.csv", text);
    // Passing true allows the load to replace a stream the engine already holds.
    ASSERT_TRUE(file.LoadFromFile(path, true));
    EXPECT_EQ(file.Text, text);
    EXPECT_EQ(file.GetSize(), text.size());
    EXPECT_EQ(file.FileName, path);
    EXPECT_TRUE(file.Stream);
    EXPECT_EQ(TableOf(file), (Table{{"Name", "Age"}, {"Ann", "31"}}));
}

TEST_F(LoadTest, NulBytesAreKeptAndReadLikeAnyOtherCharacter)
{
    const std::string inField("\"a\0b\",\"c\"\r\n\"d\",\"e\"\r\n", 20);
    ASSERT_TRUE(file.LoadFromFile(folder.Write("nul.csv", inField), true));
    EXPECT_EQ(file.Text, inField);
    EXPECT_EQ(file.GetSize(), inField.size());
    EXPECT_EQ(TableOf(file), (Table{{std::string("a\0b", 3), "c"}, {"d", "e"}}));

    // A NUL outside the quotes is unquoted text, and the file's text is kept even though the load
    // fails.
    const std::string betweenFields("\"a\",\0\"b\"\r\n", 10);
    TCommaFile other;
    EXPECT_FALSE(other.LoadFromFile(folder.Write("nul2.csv", betweenFields), true));
    EXPECT_EQ(other.Message, Msg::Unquoted(0));
    EXPECT_EQ(other.Text, betweenFields);
}

// Many pieces long, with far more cells after its first 64 KiB than that part suggests, and
// more collapsed quotes than fit the first block of the table's side store.
TEST_F(LoadTest, LongFileIsReadWholeAndItsTableGrowsPastTheFirstEstimate)
{
    // 40002 rows in all: the long first row, 40000 alternating rows, and a last row holding a
    // quoted NUL with no line break after it.
    Table expected{{std::string(65000, 'x')}};
    std::string text = "\"" + expected[0][0] + "\"\r\n";
    for (int r = 0; r < 40000; ++r) {
        text += r % 2 ? "\"b\"\"c\"\r\n" : "\"a\"\r\n";
        expected.push_back({r % 2 ? "b\"c" : "a"});
    }
    text += std::string("\"\0\"", 3);
    expected.push_back({std::string(1, '\0')});
    ASSERT_TRUE(file.LoadFromFile(folder.Write("long.csv", text), true));
    EXPECT_EQ(file.Text, text);
    EXPECT_EQ(file.GetSize(), text.size());
    EXPECT_TRUE(TableOf(file) == expected);
    // Row 40000 comes from loop pass 39999, which is odd and so holds the collapsed quote b"c.
    EXPECT_EQ(file.Snapshot()->CellText(40000, 0), "b\"c");
}

TEST_F(LoadTest, InvalidFileKeepsItsTextAndTheFault)
{
    // The unquoted b sits at character 5, after the three characters of the first field and its CR
    // LF.
    const std::string text = "\"a\"\r\nb";
    ASSERT_FALSE(file.LoadFromFile(folder.Write("bad.csv", text), true));
    EXPECT_EQ(file.Text, text);
    EXPECT_EQ(file.Message, Msg::Unquoted(5));
    EXPECT_EQ(file.ErrorStart, 5);
    EXPECT_TRUE(file.Stream);
    EXPECT_EQ(file.Rows->Count, 2);
}

TEST_F(LoadTest, PathsThatCannotBeOpenedLeaveTheMessageAndCloseTheStream)
{
    ASSERT_TRUE(file.LoadFromFile(folder.Write("ok.csv", "\"a\"\r\n"), true));
    file.Message = "kept";
    // A missing file, the folder itself and a path through a missing folder; each must leave the
    // earlier FileName and the message untouched.
    for (const std::string& path : {folder.File("missing.csv"), folder.File(""), folder.File("no/such/dir.csv")}) {
        EXPECT_FALSE(file.LoadFromFile(path, true)) << path;
        EXPECT_EQ(file.Message, "kept");
        EXPECT_FALSE(file.Stream);
        EXPECT_NE(file.OpenError, 0);
    }
    EXPECT_EQ(file.FileName, folder.File("ok.csv"));
}

TEST_F(LoadTest, OpenStreamWithoutReopenChangesNothing)
{
    ASSERT_TRUE(file.LoadFromFile(folder.Write("one.csv", "\"a\"\r\n"), true));
    // With a stream held and reopen false, the load refuses and keeps the first file's text.
    EXPECT_FALSE(file.LoadFromFile(folder.Write("two.csv", "\"b\"\r\n"), false));
    EXPECT_EQ(file.Text, "\"a\"\r\n");
    EXPECT_TRUE(file.LoadFromFile(folder.File("two.csv"), true));
    EXPECT_EQ(file.Text, "\"b\"\r\n");
}

TEST_F(LoadTest, MemoryTestFailureKeepsTheEarlierFile)
{
    ASSERT_TRUE(file.LoadFromFile(folder.Write("small.csv", "\"a\"\r\n"), true));
    const std::string big = folder.Write("big.csv", "\"0123456789\"\r\n");
    // The new file is 14 bytes and only 13 are available, so the memory test fails; GetSize then
    // reports the refused file's 14 while the text, name and rows stay those of the first file.
    facts.Memory.AvailPhys = 13;
    EXPECT_FALSE(file.LoadFromFile(big, true));
    EXPECT_EQ(file.Message, Msg::TooBig);
    EXPECT_EQ(file.GetSize(), 14u);
    EXPECT_EQ(file.Text, "\"a\"\r\n");
    EXPECT_EQ(file.FileName, folder.File("small.csv"));
    EXPECT_EQ(file.Rows->Count, 1);
    EXPECT_TRUE(file.Stream);
}

TEST_F(LoadTest, FileTooLargeForThirtyTwoBitSizesIsRefusedAsTooBig)
{
    const std::string path = folder.Write("huge.csv", "");
    // 5 GiB is more than a 32-bit size can hold, so the load refuses it as too big without reading
    // it.
    ASSERT_EQ(truncate(path.c_str(), std::int64_t{5} << 30), 0);
    EXPECT_FALSE(file.LoadFromFile(path, true));
    EXPECT_EQ(file.Message, Msg::TooBig);
}

TEST_F(LoadTest, DestroyingTheEngineClosesItsFile)
{
    auto engine = std::make_unique<TCommaFile>();
    ASSERT_TRUE(engine->LoadFromFile(folder.Write("a.csv", "\"a\"\r\n"), true));
    // Once the engine is gone, fcntl on the same descriptor fails, which shows it was closed.
    const int fd = fileno(engine->Stream.get());
    EXPECT_NE(fcntl(fd, F_GETFD), -1);
    engine.reset();
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
}

TEST_F(LoadTest, OutcomeTellsHowTheLoadEnded)
{
    using Outcome = TCommaFile::LoadOutcome;
    EXPECT_FALSE(file.LoadFromFile(folder.File("missing.csv"), true));
    EXPECT_EQ(file.Outcome, Outcome::NotOpened);
    EXPECT_FALSE(file.LoadFromFile(folder.Write("bad.csv", "\"a\"\n\"b"), true));
    EXPECT_EQ(file.Outcome, Outcome::Invalid);
    EXPECT_EQ(file.Fault, TCommaFile::TextFault::OpenField);
    // An open field is reported at its opening quote, character 4, after the three characters and
    // the LF of the first line.
    EXPECT_EQ(file.ErrorPosition, 4u);
    EXPECT_TRUE(file.LoadFromFile(folder.Write("good.csv", "\"a\"\n"), true));
    EXPECT_EQ(file.Outcome, Outcome::Loaded);
    EXPECT_FALSE(file.LoadFromFile(folder.File("good.csv"), false));
    EXPECT_EQ(file.Outcome, Outcome::StreamHeld);
    // The 4-byte file needs 4 bytes available, so 3 makes the load too big.
    facts.Memory.AvailPhys = 3;
    EXPECT_FALSE(file.LoadFromFile(folder.File("good.csv"), true));
    EXPECT_EQ(file.Outcome, Outcome::TooBig);
}

// Loading under a limit on the address space, in a child process so that the limit ends with
// it: the limit is what the process uses now plus the headroom. Answers the load's outcome.
std::optional<TCommaFile::LoadOutcome> OutcomeWithHeadroom(const std::string& path, double timesTheSize)
{
    // The headroom is worked out in the parent, before the fork, from the file's size.
    const std::uint64_t headroom = static_cast<std::uint64_t>(timesTheSize * static_cast<double>(std::filesystem::file_size(path)));
    const pid_t child = fork();
    if (child == 0) {
        std::uint64_t used = 0;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmSize:", 0) == 0)
                used = std::stoull(line.substr(7)) * 1024;
        const rlimit limit{used + headroom, used + headroom};
        // Exit code 100 means the limit could not be set, so the load's outcome codes must all
        // differ from 100 and fit an exit status.
        if (used == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(100);
        TCommaFile loader;
        loader.LoadFromFile(path, true);
        // _exit ends the child without running the parent's exit handlers or the test framework's
        // teardown.
        _exit(static_cast<int>(loader.Outcome));
    }
    int status = 0;
    // A failed fork, a failed wait, a child that did not exit normally or one that reports 100 all
    // give no outcome.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100)
        return std::nullopt;
    return static_cast<TCommaFile::LoadOutcome>(WEXITSTATUS(status));
}

// Repeats whole rows until the text reaches at least the given size, so it may pass it by less
// than one row; the reserve avoids growing the string as it fills.
std::string RowsOf(const std::string& row, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + row.size());
    while (text.size() < bytes)
        text += row;
    return text;
}

TEST_F(LoadTest, AllocationThatFailsIsNotAFaultInTheText)
{
    if (UnderAddressSanitizer)
        GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
    // Cells of one character: the table needs more room than the text.
    const std::string path = folder.Write("dense.csv", RowsOf("\"a\",\"b\",\"c\",\"d\",\"e\"\r\n", 20u << 20));
    // Half and 1.3 times the file's 20 MiB are both too little room for the table of one-character
    // cells, and the load must report that as OutOfMemory, not as a fault in the text.
    for (double headroom : {0.5, 1.3})
        EXPECT_EQ(OutcomeWithHeadroom(path, headroom), TCommaFile::LoadOutcome::OutOfMemory) << headroom;
}

TEST_F(LoadTest, ValidFileLoadsWhenTheAddressSpaceLeavesThreeTimesItsSize)
{
    if (UnderAddressSanitizer)
        GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
    const std::string path = folder.Write("table.csv", RowsOf("\"Ann Smith\",\"31\",\"12 High Street\",\"Leeds\"\r\n", 20u << 20));
    // Longer cells need less table per byte, so three times the file's size is enough to load it.
    EXPECT_EQ(OutcomeWithHeadroom(path, 3.0), TCommaFile::LoadOutcome::Loaded);
}

struct MemoryCase {
    const char* Name;
    std::uint64_t Total;
    std::uint64_t Available;
    std::uint32_t Size;
    bool Readable;
    bool Expected;
};

class HasMemoryForTest : public testing::TestWithParam<MemoryCase> {};

// True only when the figures can be read, the total is at least 25 times the size and the
// available memory at least the size: 2500 total and 100 available pass for 100 bytes, while 2499
// or 99 fail.
TEST_P(HasMemoryForTest, NeedsTwentyFiveTimesTotalAndOnceAvailable)
{
    const MemoryCase& c = GetParam();
    FakeFacts facts;
    facts.Memory.TotalPhys = c.Total;
    facts.Memory.AvailPhys = c.Available;
    facts.MemoryReadable = c.Readable;
    ScopedSystemFacts scope(facts);
    EXPECT_EQ(TCommaFile().HasMemoryFor(c.Size), c.Expected);
}

// 25 x 200,000,000 is 5,000,000,000, above the 4,000,000,000 total, so that case fails; wrapped to
// 32 bits it would be 705,032,704 and pass, while 6,000,000,000 total with 300,000,000 available
// is enough.
INSTANTIATE_TEST_SUITE_P(Figures, HasMemoryForTest, testing::Values(
    MemoryCase{"Enough", 2500, 100, 100, true, true},
    MemoryCase{"TotalJustShort", 2499, 100, 100, true, false},
    MemoryCase{"AvailableJustShort", 2500, 99, 100, true, false},
    // 25 x 200 MB is more than 32 bits hold; the product must not wrap around.
    MemoryCase{"ProductBeyond32Bits", 4'000'000'000ull, 4'000'000'000ull, 200'000'000u, true, false},
    MemoryCase{"LargeFileEnoughMemory", 6'000'000'000ull, 300'000'000ull, 200'000'000u, true, true},
    MemoryCase{"FiguresUnreadable", 1ull << 40, 1ull << 40, 1, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
