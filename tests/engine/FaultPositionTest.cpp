// Where the reader finds each fault: the character it could not accept, the line break that
// ends a row of another width, the opening quote of a field too large or never closed.

#include "EngineTestSupport.h"

namespace {

using Fault = TCommaFile::TextFault;

struct PositionCase {
    const char* Name;
    std::string Text;
    Fault Expected;
    std::uint32_t Position;
};

class FaultPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(FaultPositionTest, NamesTheFaultAndWhereItWasFound)
{
    TCommaFile file;
    EXPECT_FALSE(ParseText(file, GetParam().Text));
    EXPECT_EQ(file.Fault, GetParam().Expected);
    EXPECT_EQ(file.ErrorPosition, GetParam().Position);
    EXPECT_EQ(file.Outcome, TCommaFile::LoadOutcome::Invalid);
}

INSTANTIATE_TEST_SUITE_P(Texts, FaultPositionTest, testing::Values(
    PositionCase{"FirstCharacter", "  x", Fault::FirstCharacter, 2},
    PositionCase{"UnquotedField", "\"a\",\r\n  1", Fault::UnquotedText, 8},
    PositionCase{"TextAfterClosingQuote", "\"a\"  x", Fault::UnquotedText, 5},
    // A wider or narrower row is found on the break that ends it, CR of a CR LF included.
    PositionCase{"WidthAtLf", "\"a\"\n\"b\",\"c\"\n", Fault::RowWidth, 11},
    PositionCase{"WidthAtCr", "\"a\"\r\"b\",\"c\"\r", Fault::RowWidth, 11},
    PositionCase{"WidthAtCrLf", "\"a\"\r\n\"b\",\"c\"  \r\n", Fault::RowWidth, 14},
    PositionCase{"WidthAtEndOfText", "\"a\"\n\"b\",\"c\"", Fault::RowWidth, 11},
    PositionCase{"UnclosedField", "\"a\"\n\"b\"\n\"c\",  \"d\r\n", Fault::OpenField, 14},
    PositionCase{"FieldTooLarge", "\"a\"\n \"" + std::string(65353, 'x') + "\"", Fault::FieldTooLarge, 5},
    PositionCase{"CarriageReturnInField", "\"a\"\n\"bc\rd\"", Fault::LineBreakInField, 7},
    // A break inside the field outweighs text after its closing quote.
    PositionCase{"BackspaceBeforeTextAfterQuote", "\"a\bb\"x", Fault::LineBreakInField, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FaultPositionRunTest, EveryRunStartsWithoutAFault)
{
    TCommaFile file;
    ASSERT_FALSE(ParseText(file, "\"a\"\n\"b\",\"c\"\n"));
    ASSERT_TRUE(ParseText(file, "\"a\"\n"));
    EXPECT_EQ(file.Fault, Fault::None);
    EXPECT_EQ(file.ErrorPosition, 0u);
    EXPECT_EQ(file.Outcome, TCommaFile::LoadOutcome::Loaded);
}

}  // namespace
