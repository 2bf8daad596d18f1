// colvane-check as a script calls it: its lines, its formats and its exit status.

#include "engine/EngineTestSupport.h"

#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Every command line below begins with this path and is passed whole to the shell by popen, so the
// arguments the tests append are shell words, with their quoting and redirections.
const std::string Check = COLVANE_BINARY_DIR "/colvane-check";

// What the tool wrote to standard output, and its exit status; a Status of -1 means popen failed
// or the process ended without a normal exit.
struct CheckRun {
    std::string Output;
    int Status;
};

// Runs a shell command line; stderr is dropped unless the command line redirects it.
CheckRun RunShell(const std::string& command)
{
    // A failed popen returns this as it stands, with empty output and status -1, which no test
    // expects, so the test fails instead of crashing.
    CheckRun run{"", -1};
    // Only the command's standard output comes back through the pipe; its standard error stays
    // with the test process unless the command line moves it.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char chunk[4096];
    // Reads until fread returns 0 at end or error; each chunk is appended with its own count, so
    // any NUL byte in the output is kept.
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        run.Output.append(chunk, n);
    // pclose waits for the shell and returns its wait status; a run ended by a signal fails
    // WIFEXITED and is reported as -1.
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

CheckRun RunCheck(const std::string& arguments)
{
    // Standard error is thrown away so that only the per-file lines are compared; the tests that
    // check error text call RunShell with their own redirection.
    return RunShell(Check + " " + arguments + " 2>/dev/null");
}

// Single quotes make the shell take the path as one word, keeping its spaces, commas, colons,
// newlines, double quotes and backslashes as they are.
std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

// The tail of every unquoted-text message, leading space included, so each case appends it
// straight after the message text.
const std::string QuotesRule = " This program requires quotes around ALL data";

// Name becomes the test's suffix, Text the whole content of the file, and Verdict the rest of the
// line after the path.
struct CheckCase {
    const char* Name;
    std::string Text;
    std::string Verdict;  // what follows the file name
};

class ColvaneCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(ColvaneCheckTest, PrintsOneLinePerFile)
{
    // Write returns the full path of the file it created, and the tool begins each of its lines
    // with that path as given.
    TempFolder folder;
    const std::string path = folder.Write("f.csv", GetParam().Text);
    const CheckRun run = RunCheck(path);
    EXPECT_EQ(run.Output, path + GetParam().Verdict + "\n");
    // rfind at position 0 is a prefix test: only a verdict starting ": valid:" expects status 0
    // (the Valid case), every fault expects 1 (for example WidthAtLf).
    EXPECT_EQ(run.Status, GetParam().Verdict.rfind(": valid:", 0) == 0 ? 0 : 1);
}

const std::string Width = "Could not load file. Not all rows have same number of columns   Problem is near character # ";

INSTANTIATE_TEST_SUITE_P(Files, ColvaneCheckTest, testing::Values(
    CheckCase{"Valid", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n", ": valid: 2 rows, 2 columns"},
    CheckCase{"UnquotedOnThirdCrLfLine", "\"a\"\r\n\"b\"\r\nc\r\n",
              ":3:1: File not loaded.  Unquoted text found near character # 10" + QuotesRule},
    CheckCase{"UnquotedAfterClosingQuote", "\"a\"\r\"b\" x\r",
              ":2:5: File not loaded.  Unquoted text found near character # 4" + QuotesRule},
    // A width fault names the line of the row that differs, whatever ends its lines.
    CheckCase{"WidthAtCrLf", "\"a\"\r\n\"b\",\"c\"\r\n\"d\"\r\n", ":2:8: " + Width + "13"},
    CheckCase{"WidthAtLf", "\"a\"\n\"b\",\"c\"\n\"d\"\n", ":2:8: " + Width + "12"},
    CheckCase{"WidthAtCr", "\"a\"\r\"b\",\"c\"\r\"d\"\r", ":2:8: " + Width + "12"},
    CheckCase{"WidthOfLastRowWithoutBreak", "\"a\"\n\"b\",\"c\"", ":2:8: " + Width + "4"},
    CheckCase{"Empty", "", ":1:1: Could not load file. Unquoted text found.  Problem is near character # 0" + QuotesRule},
    // An open field is found at the end of the text but named where it opened.
    CheckCase{"UnclosedFieldOnThirdLine", "\"a\",\"b\"\n\"c\",\"d\"\n\"e\",\"f\n\n",
              ":3:5: The text ends inside the quoted field opened at line 3, column 5"},
    // Columns count characters: UTF-8 when the file is UTF-8, else bytes.
    CheckCase{"ColumnInUtf8", "\"\xC3\xA9\xE2\x82\xAC\",\"b\" x", ":1:10: File not loaded.  Unquoted text found near character # 0" + QuotesRule},
    CheckCase{"ColumnInLatin1", "\"\xE9\x80\",\"b\" x", ":1:10: File not loaded.  Unquoted text found near character # 0" + QuotesRule},
    CheckCase{"LineBreakInField", "\"a\"\n\"b\bc\"\n", ":2:3: Could not load file. Multiline data (linefeeds in data) not allowed! Problem is near character # 4"},
    CheckCase{"FieldTooLarge", "\"a\",\"b\"\n\"c\", \"" + std::string(70000, 'x') + "\"\n",
              ":2:6: File not loaded.  A data field is too large near character# 8"}),
    [](const auto& info) { return std::string(info.param.Name); });

// One run with four arguments: the tool goes on after each failure, writing one line per argument
// in order.
TEST(ColvaneCheckRunTest, FilesThatCannotBeLoadedHaveNoLineAndGiveStatusOne)
{
    TempFolder folder;
    const std::string good = folder.Write("good.csv", "\"a\"\r\n");
    const std::string missing = folder.File("missing.csv");
    const std::string huge = folder.Write("huge.csv", "");
    // Grows the empty file to 5 GiB (5 << 30 bytes) without writing data; the 64-bit operand keeps
    // the shift from overflowing an int.
    ASSERT_EQ(truncate(huge.c_str(), std::int64_t{5} << 30), 0);
    const CheckRun run = RunCheck(good + " " + missing + " " + folder.File("") + " " + huge);
    EXPECT_EQ(run.Output, good + ": valid: 1 rows, 1 columns\n" + missing +
                              ": cannot be opened: No such file or directory\n" + folder.File("") +
                              ": cannot be opened: Is a directory\n" + huge +
                              ": The file was not loaded. The file is too big to process efficiently in the memory that is available.\n");
    // A single file that fails makes the status 1, although the first file is valid.
    EXPECT_EQ(run.Status, 1);
}

TEST(ColvaneCheckRunTest, ReadErrorIsNotAFaultInTheText)
{
    TempFolder folder;
    // "-" names standard input, which the shell opens on the directory; opening succeeds, so the
    // error only shows when the tool reads it, and it is reported as a read failure.
    const CheckRun unreadable = RunCheck("- < " + Quoted(folder.File("")));
    EXPECT_EQ(unreadable.Output, "-: cannot be read: Is a directory\n");
    EXPECT_EQ(unreadable.Status, 1);
}

TEST(ColvaneCheckRunTest, FailedAllocationIsNotAFaultInTheText)
{
    // AddressSanitizer reserves far more address space than the limit set below would allow.
    if (UnderAddressSanitizer)
        GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
    TempFolder folder;
    // 40 MB of short cells: the text fits in 60 MB of address space, its table does not.
    std::string rows;
    // Each row is 20 quoted cells of 3 bytes, 19 commas and CR LF, 81 bytes in all; 500000 rows
    // make about 40.5 MB.
    for (int r = 0; r < 500000; ++r)
        rows += "\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\",\"a\"\r\n";
    const std::string big = folder.Write("big.csv", rows);
    // ulimit -v counts in kibibytes, so this is about 60 MB; it holds only for this shell and the
    // tool it starts.
    const CheckRun tight = RunShell("ulimit -v 60000; " + Check + " " + big + " 2>/dev/null");
    // Running out of memory gets its own line, not a fault in the text.
    EXPECT_EQ(tight.Output, big + ": not enough memory to load it\n");
    EXPECT_EQ(tight.Status, 1);
}

TEST(ColvaneCheckRunTest, ReadsStandardInputFifosAndDevicesToTheirEnd)
{
    TempFolder folder;
    const std::string text = "\"a\",\"b\"\n\"c\",\"d\"\n";
    const std::string file = folder.Write("f.csv", text);
    // /dev/null gives empty text, so it gets the same verdict as the Empty case; "-" is named as
    // given.
    EXPECT_EQ(RunShell("cat " + file + " | " + Check + " - /dev/null").Output,
              "-: valid: 2 rows, 2 columns\n/dev/null:1:1: Could not load file. Unquoted text found.  Problem is near "
              "character # 0" + QuotesRule + "\n");
    EXPECT_EQ(RunShell("cat " + file + " | " + Check + " /dev/stdin").Output, "/dev/stdin: valid: 2 rows, 2 columns\n");

    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The writer runs in a background subshell; opening the FIFO blocks until both ends are open,
    // and the tool must read until the writer closes rather than trust the size.
    const CheckRun run = RunShell("(cat " + file + " > " + fifo + " &); " + Check + " " + fifo);
    EXPECT_EQ(run.Output, fifo + ": valid: 2 rows, 2 columns\n");
    EXPECT_EQ(run.Status, 0);
}

TEST(ColvaneCheckRunTest, EachFormatWritesOneLinePerFileWhateverTheName)
{
    TempFolder folder;
    const std::string good = folder.Write("good.csv", "\"a\",\"b\"\n");
    // The name holds a comma, colon, newline, double quote and backslash; each format must escape
    // them in its own way, as the three expected forms below show.
    const std::string odd = folder.Write("x,y:\n\"z\\.csv", "\"a\"\n\"b\",\"c\"\n");
    const std::string oddText = folder.File("x,y:\\n\"z\\\\.csv");
    const std::string oddJson = folder.File("x,y:\\n\\\"z\\\\.csv");
    const std::string oddGithub = folder.File("x%2Cy%3A%0A\"z\\.csv");
    // Quoted so the shell passes the odd name as one argument.
    const std::string files = good + " " + Quoted(odd);

    EXPECT_EQ(RunCheck(files).Output, good + ": valid: 1 rows, 2 columns\n" + oddText + ":2:8: " + Width + "12\n");
    EXPECT_EQ(RunCheck("--format=json " + files).Output,
              "{\"file\":\"" + good + "\",\"valid\":true,\"rows\":1,\"columns\":2}\n"
              "{\"file\":\"" + oddJson + "\",\"valid\":false,\"kind\":\"row-width\",\"line\":2,\"column\":8,"
              "\"offset\":11,\"message\":\"" + Width + "12\"}\n");
    // The option's value is also accepted as a separate word.
    EXPECT_EQ(RunCheck("--format github " + files).Output,
              "::notice file=" + good + "::valid: 1 rows, 2 columns\n"
              "::error file=" + oddGithub + ",line=2,col=8::" + Width + "12\n");
    // A file that cannot be opened has a kind and a message but no line, column or offset.
    EXPECT_EQ(RunCheck("--format=json " + folder.File("gone")).Output,
              "{\"file\":\"" + folder.File("gone") + "\",\"valid\":false,\"kind\":\"cannot-open\","
              "\"message\":\"cannot be opened: No such file or directory\"}\n");
}

TEST(ColvaneCheckRunTest, QuietPrintsOnlyTheFilesThatAreNotValid)
{
    TempFolder folder;
    const std::string good = folder.Write("good.csv", "\"a\"\n");
    const std::string bad = folder.Write("bad.csv", "a");
    // With --quiet only the failing file is printed, and the status still reflects it.
    const CheckRun mixed = RunCheck("--quiet " + good + " " + bad);
    EXPECT_EQ(mixed.Output, bad + ":1:1: Could not load file. Unquoted text found.  Problem is near character # 0" +
                                QuotesRule + "\n");
    EXPECT_EQ(mixed.Status, 1);
    // The short form combined with JSON: nothing is printed and the status is 0.
    const CheckRun allValid = RunCheck("-q --format=json " + good);
    EXPECT_EQ(allValid.Output, "");
    EXPECT_EQ(allValid.Status, 0);
}

TEST(ColvaneCheckRunTest, OutputThatCannotBeWrittenIsAFailure)
{
    TempFolder folder;
    const std::string good = folder.Write("good.csv", "\"a\"\n");
    // Redirections run left to right: standard error goes to the pipe first, then standard output
    // to /dev/full, where every write fails, so the captured text is the error message alone.
    EXPECT_EQ(RunShell(Check + " " + good + " 2>&1 >/dev/full").Output,
              "colvane-check: cannot write the output: No space left on device\n");
    EXPECT_EQ(RunShell(Check + " " + good + " >/dev/full").Status, 2);
    // With standard output closed, no line may land in the file that is opened next.
    const CheckRun closed = RunShell(Check + " " + good + " 2>&1 >&-");
    EXPECT_EQ(closed.Output, "colvane-check: cannot write the output: Bad file descriptor\n");
    EXPECT_EQ(closed.Status, 2);
    EXPECT_EQ(ReadFile(good), "\"a\"\n");
}

TEST(ColvaneCheckRunTest, UsageErrorsHelpAndVersion)
{
    // A missing file, an unknown option, an unknown format, --format without a value, and "--"
    // followed by nothing are usage errors, all with status 2.
    for (const char* arguments : {"", "--bogus x.csv", "--format=xml x.csv", "--format", "-- "})
        EXPECT_EQ(RunCheck(arguments).Status, 2) << arguments;
    // After "--", "--help" is taken as a file name.
    EXPECT_EQ(RunCheck("-- --help").Output, "--help: cannot be opened: No such file or directory\n");
    const CheckRun help = RunCheck("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Output.find("Usage: colvane-check [OPTION]... FILE..."), std::string::npos);
    const CheckRun version = RunCheck("--version");
    EXPECT_EQ(version.Status, 0);
    // Prefix test: the version line starts with the tool's name and a space.
    EXPECT_EQ(version.Output.rfind("colvane-check ", 0), 0u);
}

}  // namespace
