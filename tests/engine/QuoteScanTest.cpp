// The scan for a field's closing quote: the vectorised and the portable scan give the same
// answer for the same text, wherever the quote and the characters that may not stand in a
// field fall relative to the blocks of sixteen.

#include "engine/TQuoteScan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ScanFunction = TQuoteScan (*)(const char*, std::size_t, std::size_t);

struct Scanner {
    const char* Name;
    ScanFunction Scan;
};

class QuoteScanTest : public testing::TestWithParam<Scanner> {
protected:
    TQuoteScan Scan(const std::string& text, std::size_t pos, std::size_t stop) const
    {
        return GetParam().Scan(text.data(), pos, stop);
    }
};

// Every place of one quote and of one break character (CR, LF, backspace) in a text longer
// than three blocks, scanned from every start in the first block.
TEST_P(QuoteScanTest, FindsTheFirstQuoteAndBreaksOnlyBeforeIt)
{
    constexpr std::size_t Length = 50;
    for (const char breakCharacter : {'\r', '\n', '\b'}) {
        for (std::size_t quote = 0; quote <= Length; ++quote) {
            for (std::size_t at = 0; at < Length; ++at) {
                if (at == quote)
                    continue;
                std::string text(Length, '\xE9');
                text[at] = breakCharacter;
                if (quote < Length)
                    text[quote] = '"';
                for (std::size_t pos = 0; pos < 17 && pos <= quote; ++pos) {
                    const TQuoteScan found = Scan(text, pos, Length);
                    ASSERT_EQ(found.Quote, quote) << "from " << pos;
                    ASSERT_EQ(found.BreakCharacter, at >= pos && at < quote) << "from " << pos << " break at " << at;
                }
            }
        }
    }
}

TEST_P(QuoteScanTest, StopsAtTheLimitAndLeavesAStartPastItAlone)
{
    const std::string text = std::string(40, 'a') + "\n\"";
    EXPECT_EQ(Scan(text, 0, 33).Quote, 33u);
    EXPECT_FALSE(Scan(text, 0, 33).BreakCharacter);
    EXPECT_EQ(Scan(text, 0, 41).Quote, 41u);
    EXPECT_TRUE(Scan(text, 0, 41).BreakCharacter);
    EXPECT_EQ(Scan(text, 0, 42).Quote, 41u);
    EXPECT_EQ(Scan(text, 35, 20).Quote, 35u);
    EXPECT_FALSE(Scan(text, 35, 20).BreakCharacter);
    // A NUL and the other bytes that resemble nothing special are ordinary characters.
    const std::string other = std::string("\0\x7F\x80\xFF\t ,", 7) + std::string(20, '\xA2') + "\"";
    EXPECT_EQ(Scan(other, 0, other.size()).Quote, other.size() - 1);
    EXPECT_FALSE(Scan(other, 0, other.size()).BreakCharacter);
}

const Scanner Scanners[] = {
    {"Portable", ScanToQuotePortable},
#if defined(__SSE2__)
    {"Sse2", ScanToQuoteSse2},
#endif
};

INSTANTIATE_TEST_SUITE_P(Scanners, QuoteScanTest, testing::ValuesIn(Scanners),
                         [](const testing::TestParamInfo<Scanner>& info) { return std::string(info.param.Name); });

}  // namespace
