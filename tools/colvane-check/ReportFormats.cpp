/*
 * Renders a CheckResult as one line of plain text, a JSON object or a GitHub Actions workflow
 * command, and FormatResult picks the format. The file name passes through an escape that suits
 * each format, and the JSON and GitHub formats escape the message as well.
 */
#include "tools/colvane-check/ReportFormats.h"

#include "tools/colvane-check/TextPosition.h"

#include <cstdio>

namespace {

std::string Hex(unsigned char c, const char* pattern)
{
    // Eight bytes hold the longest output used here: a backslash, u and four hex digits, plus the
    // terminator. The pattern "%%%02X" yields three characters such as "%0A".
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, pattern, c);
    return escaped;
}

// GitHub's escapes: % and line breaks everywhere, and in a property also : and , which
// would end it.
std::string GithubEscape(std::string_view text, bool property)
{
    std::string escaped;
    for (char c : text) {
        // In a property such as file=a,b.csv the comma would start a new property, so it becomes
        // "%2C", and a colon becomes "%3A".
        const bool special = c == '%' || c == '\r' || c == '\n' || (property && (c == ':' || c == ','));
        escaped += special ? Hex(static_cast<unsigned char>(c), "%%%02X") : std::string(1, c);
    }
    return escaped;
}

std::string ValidSummary(const CheckResult& result)
{
    return "valid: " + std::to_string(result.Rows) + " rows, " + std::to_string(result.Columns) + " columns";
}

}  // namespace

std::string EscapeName(std::string_view name)
{
    std::string escaped;
    for (char c : name) {
        // Bytes from 0x80 upward pass through unchanged, so a UTF-8 name keeps its characters, and
        // only ASCII controls and DEL are escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else if (c == '\t')
            escaped += "\\t";
        else if (byte < 0x20 || byte == 0x7F)
            escaped += Hex(byte, "\\x%02x");
        else
            escaped += c;
    }
    return escaped;
}

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8SequenceLength(text, i);
        if (byte == '"' || byte == '\\')
            json += {'\\', text[i]};
        else if (byte == '\n' || byte == '\r' || byte == '\t')
            json += {'\\', byte == '\n' ? 'n' : byte == '\r' ? 'r' : 't'};
        else if (byte < 0x20 || byte == 0x7F)
            json += Hex(byte, "\\u%04x");
        else if (length == 0)
            json += "\xEF\xBF\xBD";
        else
            json.append(text.substr(i, length));
        // Only the one bad byte is skipped, so the byte after it is checked afresh as a possible
        // start.
        i += length == 0 ? 1 : length;
    }
    return json + "\"";
}

std::string FormatText(const CheckResult& result)
{
    const std::string name = EscapeName(result.File);
    if (result.Valid)
        return name + ": " + ValidSummary(result);
    if (result.HasPlace)
        return name + ":" + std::to_string(result.Line) + ":" + std::to_string(result.Column) + ": " + result.Message;
    return name + ": " + result.Message;
}

std::string FormatJson(const CheckResult& result)
{
    std::string json = "{\"file\":" + JsonString(result.File) + ",\"valid\":" + (result.Valid ? "true" : "false");
    // A valid file's object ends here and carries no kind or message.
    if (result.Valid)
        return json + ",\"rows\":" + std::to_string(result.Rows) + ",\"columns\":" + std::to_string(result.Columns) + "}";
    json += ",\"kind\":" + JsonString(result.Kind);
    // Placeless failures leave out line, column and offset instead of writing zeros.
    if (result.HasPlace)
        json += ",\"line\":" + std::to_string(result.Line) + ",\"column\":" + std::to_string(result.Column) +
                ",\"offset\":" + std::to_string(result.Offset);
    return json + ",\"message\":" + JsonString(result.Message) + "}";
}

std::string FormatGithub(const CheckResult& result)
{
    const std::string file = "file=" + GithubEscape(result.File, true);
    if (result.Valid)
        return "::notice " + file + "::" + GithubEscape(ValidSummary(result), false);
    std::string place;
    if (result.HasPlace)
        place = ",line=" + std::to_string(result.Line) + ",col=" + std::to_string(result.Column);
    return "::error " + file + place + "::" + GithubEscape(result.Message, false);
}

std::string FormatResult(ReportFormat format, const CheckResult& result)
{
    switch (format) {
    case ReportFormat::Json: return FormatJson(result);
    case ReportFormat::Github: return FormatGithub(result);
    // Text, and any value outside the three, falls out of the switch to the plain text line.
    case ReportFormat::Text: break;
    }
    return FormatText(result);
}
