// The reader against a plain second reader of the format (the fuzz target's oracle): the same
// verdict, fault, position, message, line offsets and cells on the seed files, on the cases
// the format's rules turn on, and on many short random texts of the characters that matter.

#include "EngineTestSupport.h"
#include "fuzz/ReferenceReader.h"

#include <filesystem>

namespace {

// Empty when both readers agree, else what differs.
std::string Disagreement(const std::string& text)
{
    TCommaFile file;
    const bool valid = ParseText(file, text);
    const ReferenceResult expected = ReadReference(text);
    std::string differs;
    if (valid != expected.Valid)
        differs += " verdict";
    if (TCommaFile::FaultName(file.Fault) != expected.Fault)
        differs += " fault";
    if (file.ErrorPosition != expected.Position)
        differs += " position";
    if (file.Message != expected.Message)
        differs += " message";
    if (file.ErrorStart != expected.ErrorStart || file.ErrorEnd != expected.ErrorEnd)
        differs += " line";
    if (TableOf(file) != expected.Rows)
        differs += " cells";
    return differs;
}

std::string Printable(const std::string& text)
{
    std::string shown;
    for (char c : text)
        shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\b' ? "\\b" : c == '\0' ? "\\0" : std::string(1, c);
    return shown;
}

TEST(ReferenceReaderTest, AgreesOnTheSeedFiles)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(COLVANE_SOURCE_DIR "/fuzz/corpus")) {
        ++files;
        EXPECT_EQ(Disagreement(ReadFile(entry.path().string())), "") << entry.path();
    }
    EXPECT_GT(files, 0);
}

TEST(ReferenceReaderTest, AgreesAtTheFieldLimitAndAtTheEndOfTheText)
{
    const std::string longest(65352, 'x');
    const std::vector<std::string> texts = {
        "\"" + longest + "\"", "\"" + longest + "x\"", "\"" + longest.substr(1) + "\"\"\"", "\"" + longest + "\"\"\"",
        "\"a\"\r\n\"" + longest + "xx", "\"a\",\"\"", "\"a\", ", "\"a\"\r\n\r\n", "\"a\",\"b\"\r\n\"c\" \r"};
    for (const std::string& text : texts)
        EXPECT_EQ(Disagreement(text), "") << Printable(text.substr(0, 40));
}

// Short texts over the characters the rules turn on find the cases no list of examples names.
TEST(ReferenceReaderTest, AgreesOnRandomShortTexts)
{
    const std::string alphabet("\"\",, \r\n\ba1\0", 11);
    std::uint32_t state = 2024;
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        state = state * 1664525u + 1013904223u;
        const std::size_t length = (state >> 8) % 24;
        for (std::size_t k = 0; k < length; ++k) {
            state = state * 1664525u + 1013904223u;
            text += alphabet[(state >> 16) % alphabet.size()];
        }
        const std::string differs = Disagreement(text);
        ASSERT_EQ(differs, "") << Printable(text);
    }
}

}  // namespace
