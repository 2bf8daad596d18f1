#pragma once
// Line and column of an offset in a file's text, as an editor shows them.

#include <cstddef>
#include <string_view>

struct TextPosition {
    std::size_t Line = 1;    // 1-based; CR LF, LF and CR each end a line
    std::size_t Column = 1;  // 1-based, in characters of the line
};

// Columns count UTF-8 characters when the whole text is valid UTF-8, else one per byte.
// The LF of a CR LF belongs to the line that the CR ends.
TextPosition PositionOf(std::string_view text, std::size_t offset);

bool IsValidUtf8(std::string_view text);
// The length of the well-formed UTF-8 sequence that starts at text[i], or 0 when none does.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);
