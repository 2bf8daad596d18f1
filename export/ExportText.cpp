#include "export/ExportText.h"

#include "export/ExportByteSink.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cassert>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kHtmlHeadStart = "<!DOCTYPE HTML PUBLIC \"- //W3C//DTD HTML 4.0//EN\"><HTML><HEAD>";
// An unlabelled page is read as windows-1252, so a UTF-8 page says what it is.
constexpr std::string_view kHtmlUtf8Label = "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
constexpr std::string_view kHtmlHeadRest =
    "<TITLE>HTML generated from "
    "comma delimited file ...</TITLE><STYLE TYPE=\"text/css\">TD.lineitem {BACKGROUND-COLOR:#A0C8C0}"
    "TD.lineitem-odd {BACKGROUND-COLOR:#E0FFE0}</STYLE></HEAD><BODY><HR><B>Quoted Text Comma "
    "Delimited Data exported by Colvane editor (beta version) </B><BR><HR><TABLE cellspacing=0 "
    "cellPadding=2 width =100% border=0><TBODY>";
constexpr std::string_view kHtmlEnd = "</TBODY></TABLE></BODY></HTML>";
constexpr std::string_view kHtmlEvenCell = "<TD class=lineitem valign=top>";
constexpr std::string_view kHtmlOddCell = "<TD class=lineitem-odd valign=top>";
constexpr std::string_view kXmlStart = "<?xml version=\"1.0\"?><Dataset1>";
constexpr std::string_view kXmlEnd = "</Dataset1>";

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Calls visit for each code point of the text; a lone surrogate counts as U+FFFD.
template <class Visit>
void ForEachCodePoint(const QString& text, Visit visit)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            visit(QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            visit(kReplacementCharacter);
        } else {
            visit(char32_t(unit));
        }
    }
}

ExportText Refusal(int col, int row)
{
    ExportText text;
    text.refused = true;
    text.refusedCol = col;
    text.refusedRow = row;
    return text;
}

// Runs run(sink) once to measure (looking for disallowed characters on the way) and once to
// fill a buffer of exactly the measured size.
template <class Emit>
ExportText BuildInTwoPasses(ExportEncoding encoding, ExportRefusalScan scan, Emit run)
{
    ExportByteSink measure(encoding, nullptr, &scan);
    run(measure);
    if (scan.found)
        return Refusal(scan.col, scan.row);
    if (!measure.Representable()) {
        encoding = ExportEncoding::Utf8;
        measure = ExportByteSink(encoding);
        run(measure);
    }
    ExportText text;
    text.encoding = encoding;
    text.overlong = measure.Overlong();
    text.overlongCol = measure.OverlongCol();
    text.overlongRow = measure.OverlongRow();
    text.bytes.resize(measure.Size());
    ExportByteSink fill(encoding, text.bytes.data());
    run(fill);
    assert(fill.Size() == text.bytes.size());
    return text;
}

void EmitComma(const ExportCells& cells, int rows, int cols, ExportByteSink& sink)
{
    std::vector<TGridCellView> row;
    for (int r = 0; r < rows; ++r) {
        cells.ReadRow(r, 1, row);
        for (int c = 1; c < cols; ++c) {
            sink.Put("\"");
            const std::size_t fieldStart = sink.Size();
            sink.PutCell(row[std::size_t(c - 1)], ExportEscape::DoubleQuotes, c, r);
            sink.NoteField(sink.Size() - fieldStart, c, r);
            sink.Put("\"");
            if (c + 1 < cols)
                sink.Put(",");
        }
        sink.Put("\r\n");
    }
}

// One table row; the cell tag is a constant of its own for even and odd rows, so that it is
// copied without a copy of variable length.
template <const std::string_view& cellTag>
void EmitHtmlRow(const std::vector<TGridCellView>& row, int r, int cols, ExportByteSink& sink)
{
    sink.Put("<TR>");
    for (int c = 1; c < cols; ++c) {
        sink.Put(cellTag);
        sink.PutCell(row[std::size_t(c - 1)], ExportEscape::Markup, c, r);
        sink.Put("</TD>");
    }
    sink.Put("</TR>\r\n");
}

void EmitHtml(const ExportCells& cells, int rows, int cols, ExportByteSink& sink)
{
    std::vector<TGridCellView> row;
    sink.Put(kHtmlHeadStart);
    if (sink.Encoding() == ExportEncoding::Utf8)
        sink.Put(kHtmlUtf8Label);
    sink.Put(kHtmlHeadRest);
    for (int r = 0; r < rows; ++r) {
        cells.ReadRow(r, 1, row);
        if (r % 2 == 0)
            EmitHtmlRow<kHtmlEvenCell>(row, r, cols, sink);
        else
            EmitHtmlRow<kHtmlOddCell>(row, r, cols, sink);
    }
    sink.Put(kHtmlEnd);
}

// Each column's tags, already in UTF-8.
struct XmlTags {
    std::vector<std::string> opening;
    std::vector<std::string> closing;
};

void EmitXml(const ExportCells& cells, int rows, int cols, const XmlTags& tags, ExportByteSink& sink)
{
    std::vector<TGridCellView> row;
    sink.Put(kXmlStart);
    for (int r = 1; r < rows; ++r) {
        cells.ReadRow(r, 1, row);
        sink.Put("<DataRow>");
        for (int c = 1; c < cols; ++c) {
            sink.Put(tags.opening[std::size_t(c)]);
            sink.PutCell(row[std::size_t(c - 1)], ExportEscape::XmlMarkup, c, r);
            sink.Put(tags.closing[std::size_t(c)]);
        }
        sink.Put("</DataRow>\r\n");
    }
    sink.Put(kXmlEnd);
}

// The text in UTF-8, written by the same code as the documents.
std::string Utf8Of(const QString& text)
{
    ExportByteSink measure(ExportEncoding::Utf8);
    measure.PutText(text, ExportEscape::None);
    std::string bytes(measure.Size(), '\0');
    ExportByteSink fill(ExportEncoding::Utf8, bytes.data());
    fill.PutText(text, ExportEscape::None);
    return bytes;
}

// The XML readers in wide use (Qt's, expat) still hold names to the letter and digit tables of
// XML's first editions, which allow far fewer characters beyond ASCII than the current rules;
// a name they refuse makes the whole document unreadable to them. Qt's reader applies exactly
// those tables, so it is asked about each such character.
bool OlderReadersAccept(char32_t c, bool first)
{
    if (c < 0x80)
        return true;
    const QString name = (first ? QString() : QStringLiteral("a")) + QString::fromUcs4(&c, 1);
    QXmlStreamReader reader(QStringLiteral("<") + name + QStringLiteral("/>"));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// XML's current rules. Letters and the underscore (the colon left out: it would be read as a
// namespace prefix).
bool IsNameStartCharacter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6)
        || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
        || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
        || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameCharacter(char32_t c)
{
    return IsNameStartCharacter(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
        || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// A character that every reader takes at that place of a name.
bool KeptInName(char32_t c, bool first)
{
    return (first ? IsNameStartCharacter(c) : IsNameCharacter(c)) && OlderReadersAccept(c, first);
}

} // namespace

bool HasDisallowedCharacter(QStringView text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\n' || u == '\r' || u == '\b')
            return true;
    }
    return false;
}

QString SpacesToUnderscores(const QString& text)
{
    QString result = text;
    result.replace(QChar(' '), QChar('_'));
    return result;
}

QString XmlElementName(const QString& label)
{
    QString name;
    bool first = true;
    ForEachCodePoint(label, [&](char32_t c) {
        if (first && !KeptInName(c, true))
            name += QChar('_');
        first = false;
        if (KeptInName(c, false))
            name += QString::fromUcs4(&c, 1);
        else
            name += QChar('_');
    });
    return name.isEmpty() ? QStringLiteral("_") : name;
}

QString XmlTagFor(const ExportCells& cells, int dataColumn, bool closing)
{
    const QString name = XmlElementName(SpacesToUnderscores(cells.Cells(dataColumn + 1, 0)));
    return (closing ? "</" : "<") + name + ">";
}

namespace {

// The comma and HTML texts: every row, the header row included, each cell as it stands.
template <class EmitRows>
ExportText BuildFromEveryRow(const ExportCells& cells, ExportEncoding encoding, EmitRows emitRows)
{
    const int rows = cells.RowCount();
    const int cols = cells.ColCount();
    return BuildInTwoPasses(encoding, ExportRefusalScan{}, [&](ExportByteSink& sink) { emitRows(cells, rows, cols, sink); });
}

} // namespace

ExportText BuildCommaText(const ExportCells& cells, ExportEncoding encoding)
{
    return BuildFromEveryRow(cells, encoding, EmitComma);
}

ExportText BuildHtmlText(const ExportCells& cells, ExportEncoding encoding)
{
    return BuildFromEveryRow(cells, encoding, EmitHtml);
}

ExportText BuildXmlText(const ExportCells& cells)
{
    const int rows = cells.RowCount();
    const int cols = cells.ColCount();
    ExportRefusalScan scan;
    scan.badLabel.assign(std::size_t(std::max(cols, 0)), false);
    if (rows > 0)
        for (int c = 1; c < cols; ++c)
            scan.badLabel[std::size_t(c)] = HasDisallowedCharacter(cells.Cells(c, 0));
    // The labels do not change while the document is built, so each tag is made once.
    XmlTags tags;
    tags.opening.resize(std::size_t(std::max(cols, 0)));
    tags.closing.resize(std::size_t(std::max(cols, 0)));
    if (rows > 1) {
        for (int c = 1; c < cols; ++c) {
            tags.opening[std::size_t(c)] = Utf8Of(XmlTagFor(cells, c - 1, false));
            tags.closing[std::size_t(c)] = Utf8Of(XmlTagFor(cells, c - 1, true));
        }
    }
    return BuildInTwoPasses(ExportEncoding::Utf8, std::move(scan),
                            [&](ExportByteSink& sink) { EmitXml(cells, rows, cols, tags, sink); });
}
