// One pass, one character at a time, with the rules of the format spelled out in order:
// - only the space is a blank; CR and LF are line breaks;
// - before the first field only blanks may stand, and the first other character must be a
//   quote, full stop, comma, hyphen-minus or digit (the last four fail later as unquoted);
// - a row starts at the beginning and at every line break; the run of line breaks and
//   blanks after a break is skipped;
// - every field is quoted; "" inside stands for one quote; at most 65352 characters
//   between the quotes; CR, LF or backspace inside fail (CR reported first, then LF);
// - after a field's closing quote and its blanks: a comma, a line break or the end;
// - a row that ends (at a line break or at the end of the text) must be as wide as the one
//   before it;
// - the text ends when at most two characters are left after a field and they are blanks or
//   line breaks.
// Messages name the first character of the line that holds the place found (ErrorStart);
// ErrorEnd is the line break that ends that line, if there is one.

#include "fuzz/ReferenceReader.h"

namespace {

const std::string QuotesRule = "\r\n\r\nThis program requires quotes around ALL data";

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    ReferenceResult Run()
    {
        std::size_t p = SkipSpaces(0);
        const std::string starters = "\".,-0123456789";
        if (starters.find(Get(p)) == std::string::npos)
            return Fail("first-character", p, p, "Could not load file.\r\nUnquoted text found. \r\nProblem is near character # ", QuotesRule);
        for (;;) {
            if (result_.Rows.empty() || IsBreak(Get(p))) {
                result_.Rows.emplace_back();
                while (p < text_.size() && (text_[p] == ' ' || IsBreak(text_[p])))
                    ++p;
            }
            p = SkipSpaces(p);
            if (Get(p) != '"')
                return Fail("unquoted-text", p, p, "File not loaded. \r\nUnquoted text found near character # ", QuotesRule);

            const std::size_t open = p;
            std::string cell;
            ++p;
            for (;;) {
                if (p - (open + 1) >= 65353)
                    return Fail("field-too-large", open, p, "File not loaded. \r\nA data field is too large near character# ", "");
                if (p >= text_.size()) {
                    result_.Fault = "unclosed-field";
                    result_.Position = static_cast<std::uint32_t>(open);
                    return result_;
                }
                if (text_[p] == '"' && Get(p + 1) == '"') {
                    cell += '"';
                    p += 2;
                } else if (text_[p] == '"') {
                    break;
                } else {
                    cell += text_[p++];
                }
            }
            const std::string_view written = text_.substr(open + 1, p - open - 1);
            p = SkipSpaces(p + 1);

            bool unquotedAfter = false;
            if (Get(p) == ',') {
                ++p;
            } else if (IsBreak(Get(p)) || p >= text_.size()) {
                Locate(p);
                result_.Message.clear();
                result_.ErrorStart = 0;
            } else {
                Locate(p);
                result_.Message = "File not loaded. \r\nUnquoted text found near character # " +
                                  std::to_string(result_.ErrorStart) + QuotesRule;
                unquotedAfter = true;
            }
            for (char forbidden : {'\r', '\n', '\b'}) {
                const std::size_t k = written.find(forbidden);
                if (k != std::string_view::npos)
                    return Fail("line-break-in-field", open + 1 + k, open + 2 + k,
                                "Could not load file.\r\n\r\nMultiline data (linefeeds in data) not allowed!\r\nProblem is near character # ", "");
            }
            if (unquotedAfter) {
                result_.Fault = "unquoted-text";
                result_.Position = static_cast<std::uint32_t>(p);
                return result_;
            }
            result_.Rows.back().push_back(cell);

            const bool rowEnds = IsBreak(Get(p)) || TextEndsAt(p);
            const auto rows = result_.Rows.size();
            if (rowEnds && rows > 1 && result_.Rows[rows - 1].size() != result_.Rows[rows - 2].size()) {
                const bool breakFollows = Locate(p);
                if (!breakFollows)
                    result_.ErrorEnd = static_cast<std::int32_t>(text_.size());
                return Fail("row-width", p, std::string::npos,
                            "Could not load file.\r\nNot all rows have same number of columns  \r\nProblem is near character # ", "");
            }
            if (TextEndsAt(p)) {
                result_.Valid = true;
                return result_;
            }
        }
    }

private:
    static bool IsBreak(char c) { return c == '\r' || c == '\n'; }

    char Get(std::size_t p) const { return p < text_.size() ? text_[p] : '\0'; }

    std::size_t SkipSpaces(std::size_t p) const
    {
        while (p < text_.size() && text_[p] == ' ')
            ++p;
        return p;
    }

    bool TextEndsAt(std::size_t p) const
    {
        if (p + 2 < text_.size())
            return false;
        for (std::size_t i = p; i < text_.size(); ++i)
            if (text_[i] != ' ' && !IsBreak(text_[i]))
                return false;
        return true;
    }

    // ErrorStart: just after the last line break at or before p (p past the text counts as
    // its last character). ErrorEnd: the first line break from there on, if any.
    bool Locate(std::size_t p)
    {
        std::size_t start = 0;
        if (!text_.empty()) {
            std::size_t i = p < text_.size() ? p : text_.size() - 1;
            for (;; --i) {
                if (IsBreak(text_[i])) {
                    start = i + 1;
                    break;
                }
                if (i == 0)
                    break;
            }
        }
        result_.ErrorStart = static_cast<std::int32_t>(start);
        const std::size_t end = text_.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            return false;
        result_.ErrorEnd = static_cast<std::int32_t>(end);
        return true;
    }

    // located: where the line is looked up (npos: already done by the caller).
    ReferenceResult Fail(const char* fault, std::size_t position, std::size_t located, const std::string& before,
                         const std::string& after)
    {
        if (located != std::string::npos)
            Locate(located);
        result_.Fault = fault;
        result_.Position = static_cast<std::uint32_t>(position);
        result_.Message = before + std::to_string(result_.ErrorStart) + after;
        return result_;
    }

    std::string_view text_;
    ReferenceResult result_;
};

}  // namespace

ReferenceResult ReadReference(std::string_view text)
{
    return Reader(text).Run();
}
