// The reader's record of the fault it found: what it was and where.

#include "engine/TCommaFile.h"

void TCommaFile::MarkFault(TextFault fault, std::size_t position)
{
    Fault = fault;
    ErrorPosition = static_cast<std::uint32_t>(position);
}

const char* TCommaFile::FaultName(TextFault fault)
{
    switch (fault) {
    case TextFault::FirstCharacter: return "first-character";
    case TextFault::UnquotedText: return "unquoted-text";
    case TextFault::FieldTooLarge: return "field-too-large";
    case TextFault::OpenField: return "unclosed-field";
    case TextFault::LineBreakInField: return "line-break-in-field";
    case TextFault::RowWidth: return "row-width";
    case TextFault::None: break;
    }
    return "";
}
