/*
 * Checks the platform text helpers: deciding whether bytes are valid UTF-8 or must be read as
 * Latin-1, decoding and encoding so that the bytes come back unchanged, the decoded length in
 * UTF-16 units, the mapping from a decoded position back to the byte where its character starts,
 * and the Windows virtual-key codes given for Qt keys and modifiers. The parameterised suites hold
 * one case per row and name each row by its name field, so a failure reports which row it was.
 */
#include "platform/TextEncoding.h"
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

// One detection case: the row name shown by gtest, the raw bytes, and the encoding DetectEncoding
// must report for them.
struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding expected;
};

class DetectEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(DetectEncodingTest, FindsTheEncoding)
{
    EXPECT_EQ(DetectEncoding(GetParam().bytes), GetParam().expected);
}

// Valid UTF-8, including empty and pure ASCII input, reports Utf8. Any malformed sequence makes
// the whole text Latin1: a lone high byte, a sequence cut short at the end, an overlong form, an
// encoded surrogate, or a value above the Unicode range. FourByte checks that a valid sequence
// followed by a long ASCII tail still counts as Utf8.
INSTANTIATE_TEST_SUITE_P(Texts, DetectEncodingTest,
    ::testing::Values(
        EncodingCase{"Empty", "", Utf8},
        EncodingCase{"Ascii", "\"a\",\"b\"\r\n", Utf8},
        EncodingCase{"TwoByte", "caf\xC3\xA9", Utf8},
        EncodingCase{"FourByte", "\xF0\x9F\x98\x80 long ascii tail after it", Utf8},
        EncodingCase{"Latin1Byte", "caf\xE9 au lait", Latin1},
        EncodingCase{"TruncatedAtEnd", "abc\xE2\x82", Latin1},
        EncodingCase{"Overlong", "\xC0\xAF", Latin1},
        EncodingCase{"Surrogate", "\xED\xA0\x80", Latin1},
        EncodingCase{"AboveUnicode", "\xF4\x90\x80\x80", Latin1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextEncodingTest, DecodeAndEncodeGiveBackTheBytes)
{
    const std::string latin = "a\xE9\xFF\x80";
    // Latin-1 maps each byte to exactly one character, so the three bytes at 0x80 and above come
    // back unchanged.
    EXPECT_EQ(EncodeText(DecodeText(latin, Latin1), Latin1), latin);
    const std::string utf8 = "a\xC3\xA9\xF0\x9F\x98\x80";
    EXPECT_EQ(EncodeText(DecodeText(utf8, Utf8), Utf8), utf8);
    // The four-byte sequence becomes a surrogate pair in the QString, so DecodedLength counts
    // UTF-16 units, not characters: 1 + 1 + 2 = 4 here.
    EXPECT_EQ(DecodedLength(utf8, Utf8), DecodeText(utf8, Utf8).size());
    // Under Latin1 the length is simply the byte count: four bytes, four units.
    EXPECT_EQ(DecodedLength(latin, Latin1), 4);
    // A three-byte UTF-8 sequence always encodes a code point above U+00FF, which Latin-1 cannot
    // hold, so EncodeText writes "?" in its place.
    EXPECT_EQ(EncodeText(QString::fromUtf8("\xE2\x82\xAC"), Latin1), "?");
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
};

class DecodeTextTest : public ::testing::TestWithParam<DecodeCase> {};

// The short-text path and the word-at-a-time length count must agree with Qt's decoders,
// whatever the length and wherever the multi-byte characters fall in a word.
TEST_P(DecodeTextTest, AgreesWithQtsDecoders)
{
    const DecodeCase& c = GetParam();
    const auto size = qsizetype(c.bytes.size());
    // Qt's own decoders are the reference. The last check also demands that encoding gives back
    // the original bytes.
    const QString expected = c.encoding == Utf8 ? QString::fromUtf8(c.bytes.data(), size)
                                                : QString::fromLatin1(c.bytes.data(), size);
    EXPECT_EQ(DecodeText(c.bytes, c.encoding), expected);
    EXPECT_EQ(DecodedLength(c.bytes, c.encoding), expected.size());
    EXPECT_EQ(EncodeText(DecodeText(c.bytes, c.encoding), c.encoding), c.bytes);
}

// The cases vary the length on both sides of where the word-at-a-time path takes over. They place
// multi-byte sequences inside words, across word boundaries and at word starts.
INSTANTIATE_TEST_SUITE_P(Texts, DecodeTextTest,
    ::testing::Values(
        DecodeCase{"Empty", "", Utf8},
        DecodeCase{"ShortAscii", "cell 17", Utf8},
        DecodeCase{"ShortLatin1High", "\xE9t\xE9 \xFF\x80", Latin1},
        DecodeCase{"ShortUtf8", "caf\xC3\xA9", Utf8},
        DecodeCase{"LongAscii", std::string(200, 'x') + "end", Utf8},
        DecodeCase{"LongLatin1", std::string(100, '\xE9') + "abc", Latin1},
        DecodeCase{"MultiByteAcrossWords", "abcdef\xC3\xA9gh\xE2\x82\xACij\xF0\x9F\x98\x80klmnopqrstu", Utf8},
        DecodeCase{"FourByteAtWordStarts", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82\xF0\x9F\x98\x83", Utf8},
        DecodeCase{"LongMixed", std::string(70, 'a') + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" + std::string(9, 'b'),
                   Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

// Every position of the decoded text leads back to the byte where its character starts; the
// second half of a surrogate pair belongs to the character of the first.
TEST(TextEncodingTest, ByteOfPositionFindsTheCharacterHoldingIt)
{
    const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
    const QString text = DecodeText(utf8, Utf8);
    // Walks every UTF-16 position, including both halves of the surrogate pair, and counts the
    // units that decode before the returned byte. That count equals the position, or the position
    // minus one for a low surrogate, whose byte is where its pair starts.
    for (qsizetype position = 0; position < text.size(); ++position) {
        const qsizetype byte = ByteOfPosition(utf8, position, Utf8);
        const qsizetype before = DecodedLength(std::string_view(utf8).substr(0, std::size_t(byte)), Utf8);
        EXPECT_EQ(before, text[position].isLowSurrogate() ? position - 1 : position) << position;
    }
    // The position just past the text maps to the byte count, one past the last byte.
    EXPECT_EQ(ByteOfPosition(utf8, text.size(), Utf8), qsizetype(utf8.size()));
    EXPECT_EQ(ByteOfPosition("\x82\xAC" "b", 0, Utf8), 2);  // continuation bytes hold no position
    // Under Latin1 a position is its byte offset.
    EXPECT_EQ(ByteOfPosition("a\xE9" "b", 2, Latin1), 2);
    // A position beyond the text is clamped to the byte count, 3.
    EXPECT_EQ(ByteOfPosition("a\xE9" "b", 9, Latin1), 3);
}

// Modifier keys give their code whether or not their own modifier flag accompanies them. Backtab
// with Shift gives the same code as Tab. An unmapped key gives UnknownVirtualKey.
TEST(VirtualKeysTest, GivesTheWindowsCodes)
{
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Escape, Qt::NoModifier), 27);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_PageUp, Qt::NoModifier), 33);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Down, Qt::NoModifier), 40);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_F1, Qt::NoModifier), 112);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_F24, Qt::NoModifier), 135);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Shift, Qt::ShiftModifier), 16);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Control, Qt::ControlModifier), 17);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Alt, Qt::AltModifier), 18);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Tab, Qt::NoModifier), 9);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Backtab, Qt::ShiftModifier), 9);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_A, Qt::NoModifier), 65);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Exclam, Qt::ShiftModifier), 49);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_5, Qt::KeypadModifier), 101);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Delete, Qt::NoModifier), 46);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Print, Qt::NoModifier), 44);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Return, Qt::NoModifier), 13);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_unknown, Qt::NoModifier), UnknownVirtualKey);
}
