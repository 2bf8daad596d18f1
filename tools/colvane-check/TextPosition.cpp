/*
 * Finds the line and column of a byte offset the way an editor counts them. It also checks UTF-8
 * well-formedness, which decides whether columns count characters or bytes. IsValidUtf8 walks the
 * whole text with Utf8SequenceLength.
 */
#include "tools/colvane-check/TextPosition.h"

#include <algorithm>

namespace {

bool IsContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    // The caller must pass i < text.size(), since text[i] is read without a check.
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    // Narrowing the second byte's range rejects overlong forms after E0 and F0, surrogates after
    // ED, and values above U+10FFFF after F4. C0, C1 and F5 to FF start no sequence.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        length = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        if (c == 0xED)
            high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end of the text counts as malformed.
    if (i + length > text.size())
        return 0;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuationByte(static_cast<unsigned char>(text[i + k])))
            return 0;
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

TextPosition PositionOf(std::string_view text, std::size_t offset)
{
    const std::size_t end = std::min(offset, text.size());
    TextPosition position;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        // A line ends after an LF, or after a CR that no LF follows.
        const bool crOfCrLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (text[i] == '\n' || (text[i] == '\r' && !crOfCrLf)) {
            ++position.Line;
            lineStart = i + 1;
        }
    }
    const std::string_view line = text.substr(lineStart, end - lineStart);
    // Validity is judged on the whole text, so one bad byte anywhere makes every column count
    // bytes.
    if (IsValidUtf8(text))
        position.Column = 1 + static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
                              return !IsContinuationByte(static_cast<unsigned char>(c));
                          }));
    else
        position.Column = 1 + line.size();
    return position;
}
