#pragma once
// A deliberately plain second reader of the comma format, written from the format's rules and
// sharing no code with the engine: the fuzz target and the engine's tests hold the engine to
// it on every input (verdict, message, positions and every cell).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ReferenceResult {
    bool Valid = false;
    // The names of the faults: first-character, unquoted-text, field-too-large, unclosed-field,
    // line-break-in-field, row-width; empty for a valid text.
    std::string Fault;
    std::uint32_t Position = 0;  // where the fault was found
    // What a fresh engine object holds after reading the text.
    std::string Message;
    std::int32_t ErrorStart = 0;
    std::int32_t ErrorEnd = 0;
    std::vector<std::vector<std::string>> Rows;  // as far as they were read
};

ReferenceResult ReadReference(std::string_view text);
