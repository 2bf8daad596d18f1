// Line and column of an offset, in every line-end style and encoding.

#include "tools/colvane-check/TextPosition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PositionCase {
    const char* Name;
    std::string Text;
    std::size_t Offset;
    std::size_t Line;
    std::size_t Column;
};

class TextPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(TextPositionTest, CountsLinesAndCharacters)
{
    const TextPosition position = PositionOf(GetParam().Text, GetParam().Offset);
    EXPECT_EQ(position.Line, GetParam().Line);
    EXPECT_EQ(position.Column, GetParam().Column);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextPositionTest, testing::Values(
    PositionCase{"Start", "abc", 0, 1, 1},
    PositionCase{"MixedLineEnds", "a\r\nb\nc\rd", 7, 4, 1},
    // Both characters of a CR LF belong to the line they end.
    PositionCase{"CrOfCrLf", "ab\r\ncd", 2, 1, 3},
    PositionCase{"LfOfCrLf", "ab\r\ncd", 3, 1, 4},
    PositionCase{"EmptyLines", "a\n\n\n", 3, 3, 1},
    PositionCase{"PastTheEndAfterABreak", "a\r\n", 9, 2, 1},
    PositionCase{"Utf8Characters", "x\n\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80!", 11, 2, 4},
    // One byte that is not UTF-8 makes every byte a character, on every line.
    PositionCase{"Latin1Bytes", "\xC3\xA9!\n\xE9", 2, 1, 3},
    PositionCase{"OverlongIsNotUtf8", "\xC0\xAF!", 2, 1, 3},
    PositionCase{"SurrogateIsNotUtf8", "\xED\xA0\x80!", 3, 1, 4}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
