#include "export/ExportByteSink.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// The characters an XML document may hold (line breaks never reach it).
bool IsXmlCharacter(char32_t c)
{
    return c == '\t' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
}

// For each byte of a cell that is copied as it stands: the number of bytes its escape adds
// (0 for a byte written unchanged), with Disallowed set for a line feed, a carriage return
// and a backspace. Those bytes, and the other control bytes, are never part of a longer UTF-8
// sequence.
constexpr unsigned char Disallowed = 0x80;
constexpr unsigned char AddedBytes = 0x0F;

using ByteTable = std::array<unsigned char, 256>;

constexpr ByteTable MakeByteTable(ExportEscape escape)
{
    ByteTable table{};
    table['\n'] = table['\r'] = table['\b'] = Disallowed;
    if (escape == ExportEscape::DoubleQuotes)
        table['"'] = 1;
    if (escape == ExportEscape::XmlMarkup) {
        for (int byte = 0; byte < 0x20; ++byte) {
            if (byte != '\t')
                table[std::size_t(byte)] |= kReplacementUtf8.size() - 1;
        }
    }
    if (escape == ExportEscape::Markup || escape == ExportEscape::XmlMarkup) {
        table['&'] = 4;
        table['<'] = table['>'] = 3;
    }
    return table;
}

constexpr std::array<ByteTable, 4> kByteTables{
    MakeByteTable(ExportEscape::None), MakeByteTable(ExportEscape::DoubleQuotes), MakeByteTable(ExportEscape::Markup),
    MakeByteTable(ExportEscape::XmlMarkup)};

// What a byte with added bytes in its table is written as.
std::string_view EscapeOf(char c)
{
    switch (c) {
    case '"': return "\"\"";
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return kReplacementUtf8;
    }
}

// Cells are looked at eight bytes at a time: most cells of a usual table hold nothing that
// the tables act on, and are counted or copied whole.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

inline bool AnyByteIs(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t x = word ^ (kOnes * byte);
    return ((x - kOnes) & ~x & kHighs) != 0;
}

// For a word of ASCII bytes only.
inline bool AnyByteBelow(std::uint64_t word, unsigned char limit)
{
    return ((word - kOnes * limit) & ~word & kHighs) != 0;
}

// A byte beyond ASCII, a control byte up to the carriage return (any control byte for XML),
// or a byte to escape.
template <ExportEscape escape>
inline bool NeedsBytewise(std::uint64_t word)
{
    constexpr unsigned char controls = escape == ExportEscape::XmlMarkup ? 0x20 : '\r' + 1;
    if ((word & kHighs) || AnyByteBelow(word, controls))
        return true;
    if constexpr (escape == ExportEscape::DoubleQuotes)
        return AnyByteIs(word, '"');
    if constexpr (escape == ExportEscape::Markup || escape == ExportEscape::XmlMarkup)
        return AnyByteIs(word, '&') || AnyByteIs(word, '<') || AnyByteIs(word, '>');
    return false;
}

std::uint64_t Load8(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

std::uint32_t Load4(const char* at)
{
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

// The bytes of a text of at most eight bytes in one word, loaded without a copy of variable
// length (which would stall the load): from four bytes on as two loads that may overlap,
// shorter texts padded with blanks, which need nothing.
std::uint64_t ShortWord(std::string_view text)
{
    const char* at = text.data();
    const std::size_t n = text.size();
    if (n >= 4)
        return Load4(at) | std::uint64_t(Load4(at + n - 4)) << 32;
    std::uint64_t word = kOnes * ' ';
    for (std::size_t i = 0; i < n; ++i)
        word = word << 8 | static_cast<unsigned char>(at[i]);
    return word;
}

// True when no byte of the text needs the tables; the last word may overlap the one before.
template <ExportEscape escape>
bool IsPlain(std::string_view text)
{
    if (text.size() <= 8)
        return !NeedsBytewise<escape>(ShortWord(text));
    for (std::size_t pos = 0; pos + 8 < text.size(); pos += 8) {
        if (NeedsBytewise<escape>(Load8(text.data() + pos)))
            return false;
    }
    return !NeedsBytewise<escape>(Load8(text.data() + text.size() - 8));
}

void Store8(char* at, std::uint64_t word)
{
    std::memcpy(at, &word, 8);
}

void Store4(char* at, std::uint32_t word)
{
    std::memcpy(at, &word, 4);
}

// Copies the text to out in words, the last of which may overlap the one before: cells are
// short, and a copy of variable length costs more than the bytes themselves.
void CopyPlain(std::string_view text, char* out)
{
    const char* from = text.data();
    const std::size_t n = text.size();
    if (n >= 8) {
        for (std::size_t pos = 0; pos + 8 < n; pos += 8)
            Store8(out + pos, Load8(from + pos));
        Store8(out + n - 8, Load8(from + n - 8));
    } else if (n >= 4) {
        const std::uint32_t head = Load4(from);
        Store4(out + n - 4, Load4(from + n - 4));
        Store4(out, head);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = from[i];
    }
}

bool IsPlainAscii(char16_t unit, ExportEscape escape)
{
    if (unit >= 0x80)
        return false;
    switch (escape) {
    case ExportEscape::DoubleQuotes: return unit != '"';
    case ExportEscape::Markup: return unit != '&' && unit != '<' && unit != '>';
    case ExportEscape::XmlMarkup:
        return unit != '&' && unit != '<' && unit != '>' && (unit >= 0x20 || unit == '\t');
    case ExportEscape::None: return true;
    }
    return true;
}

} // namespace

ExportByteSink::ExportByteSink(ExportEncoding encoding, char* buffer, ExportRefusalScan* scan)
    : encoding_(encoding)
    , out_(buffer)
    , scan_(scan)
{
}

// Runs of ASCII characters that need no escape, most of a usual table, are copied as they
// stand; every other character goes through PutCharacter.
void ExportByteSink::PutText(QStringView text, ExportEscape escape)
{
    const QChar* units = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype runStart = i;
        while (i < n && IsPlainAscii(units[i].unicode(), escape))
            ++i;
        if (out_) {
            for (qsizetype k = runStart; k < i; ++k)
                out_[size_ + std::size_t(k - runStart)] = char(units[k].unicode());
        }
        size_ += std::size_t(i - runStart);
        if (i == n)
            break;
        const qsizetype next = i + 1;
        const char16_t unit = units[i].unicode();
        if (QChar::isHighSurrogate(unit) && next < n && QChar::isLowSurrogate(units[next].unicode())) {
            PutCharacter(QChar::surrogateToUcs4(unit, units[next].unicode()), escape);
            i += 2;
        } else {
            PutCharacter(QChar::isSurrogate(unit) ? kReplacementCharacter : char32_t(unit), escape);
            ++i;
        }
    }
}

void ExportByteSink::PutCell(const TGridCellView& cell, ExportEscape escape, int col, int row)
{
    if (cell.IsText)
        return PutDecodedCell(cell.Text, escape, col, row);
    switch (escape) {
    case ExportEscape::None: return PutBytes<ExportEscape::None>(cell, col, row);
    case ExportEscape::DoubleQuotes: return PutBytes<ExportEscape::DoubleQuotes>(cell, col, row);
    case ExportEscape::Markup: return PutBytes<ExportEscape::Markup>(cell, col, row);
    case ExportEscape::XmlMarkup: return PutBytes<ExportEscape::XmlMarkup>(cell, col, row);
    }
}

template <ExportEscape escape>
void ExportByteSink::PutBytes(const TGridCellView& cell, int col, int row)
{
    bool disallowed = false;
    if (IsPlain<escape>(cell.Bytes))
        PutPlain(cell.Bytes);
    else if (!(out_ ? CopyBytes(cell, escape) : CountBytes(cell, escape, disallowed)))
        return PutDecodedCell(cell.ToString(), escape, col, row);
    if (scan_)
        scan_->Note(disallowed, col, row);
}

void ExportByteSink::PutPlain(std::string_view bytes)
{
    if (out_)
        CopyPlain(bytes, out_ + size_);
    size_ += bytes.size();
}

void ExportByteSink::PutDecodedCell(QStringView text, ExportEscape escape, int col, int row)
{
    if (scan_)
        scan_->Note(HasDisallowedCharacter(text), col, row);
    PutText(text, escape);
}

// Non-ASCII bytes are what the export holds when it is in their own encoding (for UTF-8 only
// when well-formed, as decoding mends anything else), and for XML when they hold neither
// U+FFFE nor U+FFFF.
bool ExportByteSink::CopiesUnchanged(const TGridCellView& cell, ExportEscape escape) const
{
    const bool sameEncoding = (cell.Encoding == Latin1) == (encoding_ == ExportEncoding::Latin1);
    if (!sameEncoding || (cell.Encoding == Utf8 && !IsValidUtf8(cell.Bytes)))
        return false;
    const bool nonCharacters = cell.Bytes.find("\xEF\xBF\xBE") != std::string_view::npos
                               || cell.Bytes.find("\xEF\xBF\xBF") != std::string_view::npos;
    return escape != ExportEscape::XmlMarkup || !nonCharacters;
}

// Counts the cell's bytes with their escapes; false when the cell has to be decoded instead.
bool ExportByteSink::CountBytes(const TGridCellView& cell, ExportEscape escape, bool& disallowed)
{
    const ByteTable& table = kByteTables[std::size_t(escape)];
    unsigned char kinds = 0;
    unsigned char seen = 0;
    std::size_t added = 0;
    for (const char c : cell.Bytes) {
        const auto byte = static_cast<unsigned char>(c);
        kinds |= table[byte];
        added += table[byte] & AddedBytes;
        seen |= byte;
    }
    if ((seen & 0x80) && !CopiesUnchanged(cell, escape))
        return false;
    disallowed = kinds & Disallowed;
    size_ += cell.Bytes.size() + added;
    return true;
}

// Writes the cell's bytes with their escapes. The counting pass made the same choice, so the
// bytes fit; a cell given up on has written only ASCII, which its decoded text begins with
// alike.
bool ExportByteSink::CopyBytes(const TGridCellView& cell, ExportEscape escape)
{
    const ByteTable& table = kByteTables[std::size_t(escape)];
    char* out = out_ + size_;
    bool nonAsciiChecked = false;
    for (const char c : cell.Bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0x80) && !nonAsciiChecked) {
            if (!CopiesUnchanged(cell, escape))
                return false;
            nonAsciiChecked = true;
        }
        if (table[byte] & AddedBytes) {
            const std::string_view escaped = EscapeOf(c);
            out = std::copy(escaped.begin(), escaped.end(), out);
        } else {
            *out++ = c;
        }
    }
    size_ = std::size_t(out - out_);
    return true;
}

void ExportByteSink::PutCharacter(char32_t c, ExportEscape escape)
{
    if (escape == ExportEscape::DoubleQuotes && c == '"')
        return Put("\"\"");
    if (escape == ExportEscape::XmlMarkup && !IsXmlCharacter(c))
        c = kReplacementCharacter;
    if (escape == ExportEscape::Markup || escape == ExportEscape::XmlMarkup) {
        switch (c) {
        case '&': return Put("&amp;");
        case '<': return Put("&lt;");
        case '>': return Put("&gt;");
        default: break;
        }
    }
    if (encoding_ == ExportEncoding::Latin1) {
        if (c > 0xFF)
            representable_ = false;
        return Byte(c > 0xFF ? '?' : c);
    }
    PutUtf8(c);
}

void ExportByteSink::PutUtf8(char32_t c)
{
    if (c < 0x80) {
        Byte(c);
    } else if (c < 0x800) {
        Byte(0xC0 | (c >> 6));
        Byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        Byte(0xE0 | (c >> 12));
        Byte(0x80 | ((c >> 6) & 0x3F));
        Byte(0x80 | (c & 0x3F));
    } else {
        Byte(0xF0 | (c >> 18));
        Byte(0x80 | ((c >> 12) & 0x3F));
        Byte(0x80 | ((c >> 6) & 0x3F));
        Byte(0x80 | (c & 0x3F));
    }
}
