// Loading from pipes and devices, whose size is unknown: read to their end, held to the memory
// test as they grow, and failures told apart from faults in the text.

#include "EngineTestSupport.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Outcome = TCommaFile::LoadOutcome;

// Each test gets a new temporary folder, a fresh empty file object, and fake system facts that the
// scope installs for the test's lifetime. The scope is declared after the facts, so it is built
// from facts that already exist and is destroyed before them.
class StreamLoadTest : public testing::Test {
protected:
    TempFolder folder;
    FakeFacts facts;
    ScopedSystemFacts scope{facts};
    TCommaFile file;

    // Loads the bytes through a pipe that a second thread fills.
    bool LoadThroughPipe(const std::string& bytes)
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        // The writer needs its own thread because a pipe holds only a limited amount. Writing
        // everything before reading would block once the pipe filled. Closing the write end is
        // what gives the reader its end of input.
        std::thread writer([&] {
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t n = write(ends[1], bytes.data() + done, bytes.size() - done);
                // A failed or empty write ends the loop so the thread cannot spin, and the close
                // below still runs.
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            close(ends[1]);
        });
        const bool loaded = file.LoadFromStream(ends[0], "-");
        // The writer is joined before the read end closes, so it is never writing into a pipe with
        // no reader.
        writer.join();
        close(ends[0]);
        return loaded;
    }
};

TEST_F(StreamLoadTest, PipeLongerThanItsBufferLoadsAsTheSameFileWould)
{
    std::string text;
    // Twenty thousand rows make the text far longer than a pipe buffer, so it must arrive in many
    // reads. The length argument of 9 keeps the NUL inside the field, which a plain literal would
    // end at.
    for (int r = 0; r < 20000; ++r)
        text += "\"row " + std::to_string(r) + std::string("\",\"a\0b\"\r\n", 9);
    ASSERT_TRUE(LoadThroughPipe(text));
    EXPECT_EQ(file.Outcome, Outcome::Loaded);
    EXPECT_EQ(file.Text, text);
    EXPECT_EQ(file.GetSize(), text.size());
    EXPECT_EQ(file.FileName, "-");
    EXPECT_FALSE(file.Stream);

    // The same bytes loaded from a file must give the same table, so reading from a stream changes
    // nothing in the parse.
    TCommaFile fromFile;
    ASSERT_TRUE(fromFile.LoadFromFile(folder.Write("same.csv", text), true));
    EXPECT_EQ(TableOf(file), TableOf(fromFile));
}

TEST_F(StreamLoadTest, FaultsInAPipeAreFoundAsInAFile)
{
    // In the text, index 11 is the line feed that ends the second row. That row holds two fields
    // where the first row held one.
    EXPECT_FALSE(LoadThroughPipe("\"a\"\n\"b\",\"c\"\n"));
    EXPECT_EQ(file.Outcome, Outcome::Invalid);
    EXPECT_EQ(file.Message, Msg::Width(12));
    EXPECT_EQ(file.ErrorPosition, 11u);
    // An empty pipe counts as a fault in the text, reported at position 0, not as a read failure.
    EXPECT_FALSE(LoadThroughPipe(""));
    EXPECT_EQ(file.Message, Msg::FirstCharacter(0));
}

TEST_F(StreamLoadTest, EndlessDeviceStopsAtTheMemoryTestAndKeepsTheEarlierText)
{
    // A first good load gives the file earlier text, so the failed load below can be shown to keep
    // it.
    ASSERT_TRUE(LoadThroughPipe("\"a\"\n"));
    facts.Memory.TotalPhys = 25u << 20;  // room for 1 MiB
    // /dev/zero never reaches an end, so only the memory test can stop this load.
    const int zero = open("/dev/zero", O_RDONLY);
    ASSERT_GE(zero, 0);
    EXPECT_FALSE(file.LoadFromStream(zero, "/dev/zero"));
    close(zero);
    EXPECT_EQ(file.Outcome, Outcome::TooBig);
    EXPECT_EQ(file.Message, Msg::TooBig);
    EXPECT_EQ(file.Text, "\"a\"\n");
    // The name is still that of the earlier load, not "/dev/zero".
    EXPECT_EQ(file.FileName, "-");
}

TEST_F(StreamLoadTest, ReadErrorIsReportedWithItsReasonAndNotAsAFault)
{
    // A message set beforehand shows that a read error leaves Message alone.
    file.Message = "kept";
    // A directory descriptor opens but cannot be read, so the read fails with EISDIR.
    const int folderDescriptor = open(folder.File("").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folderDescriptor, 0);
    EXPECT_FALSE(file.LoadFromStream(folderDescriptor, "dir"));
    close(folderDescriptor);
    EXPECT_EQ(file.Outcome, Outcome::NotRead);
    EXPECT_EQ(file.ReadError, EISDIR);
    EXPECT_EQ(file.Message, "kept");
    EXPECT_EQ(file.Fault, TCommaFile::TextFault::None);

    // -1 is no descriptor at all, so the read fails with EBADF.
    EXPECT_FALSE(file.LoadFromStream(-1, "closed"));
    EXPECT_EQ(file.Outcome, Outcome::NotRead);
    EXPECT_EQ(file.ReadError, EBADF);
}

}  // namespace
