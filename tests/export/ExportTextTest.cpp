// The bytes of the comma, HTML and XML texts built from a grid.
#include "export/ExportText.h"
#include "TableCells.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Every HTML text starts with this page head, byte for byte, and the expected pages are built by
// appending rows to it; a UTF-8 page also has kUtf8Label inserted into it by LabelledUtf8.
const std::string kHead =
    "<!DOCTYPE HTML PUBLIC \"- //W3C//DTD HTML 4.0//EN\"><HTML><HEAD><TITLE>HTML generated from "
    "comma delimited file ...</TITLE><STYLE TYPE=\"text/css\">TD.lineitem {BACKGROUND-COLOR:#A0C8C0}"
    "TD.lineitem-odd {BACKGROUND-COLOR:#E0FFE0}</STYLE></HEAD><BODY><HR><B>Quoted Text Comma "
    "Delimited Data exported by Colvane editor (beta version) </B><BR><HR><TABLE cellspacing=0 "
    "cellPadding=2 width =100% border=0><TBODY>";
// An 8-bit page leaves this label out unless it had to fall back to UTF-8, as ExportEncoding
// shows.
const std::string kUtf8Label = "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
// Opens each cell of an even grid row, the label row 0 included; odd rows use kOdd. In
// "QuoteCommaBlanks", rows 0 and 2 use this and row 1 uses kOdd.
const std::string kEven = "<TD class=lineitem valign=top>";

// The page written as UTF-8: the label follows the opening head tag, nothing else changes.
std::string LabelledUtf8(std::string page)
{
    // 6 is the length of "<HEAD>", so the label lands right after the opening tag.
    return page.insert(page.find("<HEAD>") + 6, kUtf8Label);
}
const std::string kOdd = "<TD class=lineitem-odd valign=top>";

// One grid with its expected bytes in each format; html is the page without the UTF-8 label, which
// HtmlText adds because it asks for UTF-8.
struct TextCase {
    const char* name;
    // The first list is row 0, the labels; each further list is one record. By the refusal cases,
    // columns count from 1.
    TableCells cells;
    std::string comma;
    std::string html;
    std::string xml;
};

// Lets gtest print a failing parameter by its case name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.name; }

class ExportTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ExportTextTest, CommaText)
{
    const ExportText text = BuildCommaText(GetParam().cells, ExportEncoding::Utf8);
    EXPECT_FALSE(text.refused);
    EXPECT_EQ(text.bytes, GetParam().comma);
}

TEST_P(ExportTextTest, HtmlText)
{
    const ExportText text = BuildHtmlText(GetParam().cells, ExportEncoding::Utf8);
    EXPECT_FALSE(text.refused);
    EXPECT_EQ(text.bytes, LabelledUtf8(GetParam().html));
}

TEST_P(ExportTextTest, XmlText)
{
    // No encoding is passed: the XML text is UTF-8 whatever the file's encoding.
    const ExportText text = BuildXmlText(GetParam().cells);
    EXPECT_FALSE(text.refused);
    EXPECT_EQ(text.bytes, GetParam().xml);
}

// Every XML document reads back with a namespace-aware parser, giving each cell's text
// under its column's element name.
TEST_P(ExportTextTest, XmlParsesBackToTheCells)
{
    const TableCells& cells = GetParam().cells;
    const ExportText text = BuildXmlText(cells);
    QXmlStreamReader reader(QByteArray::fromStdString(text.bytes));
    // A namespace-aware reader rejects a colon in an unprefixed name, so labels such as "Column:1"
    // must be mapped to names without one.
    ASSERT_TRUE(reader.namespaceProcessing());
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), u"Dataset1");
    // r and c start at 1: row 0 holds the labels, and columns count from 1.
    for (int r = 1; r < cells.RowCount(); ++r) {
        ASSERT_TRUE(reader.readNextStartElement()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.name(), u"DataRow");
        for (int c = 1; c < cells.ColCount(); ++c) {
            ASSERT_TRUE(reader.readNextStartElement()) << reader.errorString().toStdString();
            // The expected name is the label with blanks made underscores and then turned into a
            // valid name, the two steps that XmlElementNameTest checks on their own.
            EXPECT_EQ(reader.name().toString(), XmlElementName(SpacesToUnderscores(cells.Cells(c, 0))));
            // readElementText stops on the cell's end tag, so the next readNextStartElement finds
            // the next cell.
            EXPECT_EQ(reader.readElementText(), cells.Cells(c, r));
        }
        // From the last cell's end tag, this reads on to the DataRow end tag, passing the "\r\n"
        // after it on the following calls.
        reader.skipCurrentElement();
    }
    // Leaves Dataset1; with no records the row loop never runs, and this skips straight to
    // "</Dataset1>".
    reader.skipCurrentElement();
    // Reading to the end also checks whatever follows the root for errors.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

// Each instance is named after its case. A record ends with "\r\n" after its DataRow, but an empty
// dataset has none: "NoRecords" gives "<Dataset1></Dataset1>".
INSTANTIATE_TEST_SUITE_P(
    Grids, ExportTextTest,
    ::testing::Values(
        TextCase{"LabelsAndEmptyCell",
                 {{"Name", "City"}, {"Ann", ""}},
                 "\"Name\",\"City\"\r\n\"Ann\",\"\"\r\n",
                 kHead + "<TR>" + kEven + "Name</TD>" + kEven + "City</TD></TR>\r\n<TR>" + kOdd
                     + "Ann</TD>" + kOdd + "</TD></TR>\r\n</TBODY></TABLE></BODY></HTML>",
                 "<?xml version=\"1.0\"?><Dataset1><DataRow><Name>Ann</Name><City></City></DataRow>"
                 "\r\n</Dataset1>"},
        TextCase{"QuoteCommaBlanks",
                 {{"First Name", "Note"}, {"say \"hi\"", " a, b "}, {"x", "y"}},
                 "\"First Name\",\"Note\"\r\n\"say \"\"hi\"\"\",\" a, b \"\r\n\"x\",\"y\"\r\n",
                 kHead + "<TR>" + kEven + "First Name</TD>" + kEven + "Note</TD></TR>\r\n<TR>" + kOdd
                     + "say \"hi\"</TD>" + kOdd + " a, b </TD></TR>\r\n<TR>" + kEven + "x</TD>" + kEven
                     + "y</TD></TR>\r\n</TBODY></TABLE></BODY></HTML>",
                 "<?xml version=\"1.0\"?><Dataset1><DataRow><First_Name>say \"hi\"</First_Name>"
                 "<Note> a, b </Note></DataRow>\r\n<DataRow><First_Name>x</First_Name><Note>y</Note>"
                 "</DataRow>\r\n</Dataset1>"},
        TextCase{"OneDataColumn",
                 {{"Only"}, {"1"}, {"2"}},
                 "\"Only\"\r\n\"1\"\r\n\"2\"\r\n",
                 kHead + "<TR>" + kEven + "Only</TD></TR>\r\n<TR>" + kOdd + "1</TD></TR>\r\n<TR>" + kEven
                     + "2</TD></TR>\r\n</TBODY></TABLE></BODY></HTML>",
                 "<?xml version=\"1.0\"?><Dataset1><DataRow><Only>1</Only></DataRow>\r\n<DataRow>"
                 "<Only>2</Only></DataRow>\r\n</Dataset1>"},
        TextCase{"NoRecords",
                 {{"A", "B"}},
                 "\"A\",\"B\"\r\n",
                 kHead + "<TR>" + kEven + "A</TD>" + kEven + "B</TD></TR>\r\n</TBODY></TABLE></BODY></HTML>",
                 "<?xml version=\"1.0\"?><Dataset1></Dataset1>"},
        // Markup in cells is escaped in HTML and XML; the comma text keeps it as it stands.
        TextCase{"MarkupInCells",
                 {{"Tag", "Amp"}, {"<script>a<b</script>", "R&D > 1"}},
                 "\"Tag\",\"Amp\"\r\n\"<script>a<b</script>\",\"R&D > 1\"\r\n",
                 kHead + "<TR>" + kEven + "Tag</TD>" + kEven + "Amp</TD></TR>\r\n<TR>" + kOdd
                     + "&lt;script&gt;a&lt;b&lt;/script&gt;</TD>" + kOdd
                     + "R&amp;D &gt; 1</TD></TR>\r\n</TBODY></TABLE></BODY></HTML>",
                 "<?xml version=\"1.0\"?><Dataset1><DataRow><Tag>&lt;script&gt;a&lt;b&lt;/script&gt;"
                 "</Tag><Amp>R&amp;D &gt; 1</Amp></DataRow>\r\n</Dataset1>"},
        // New-project labels and other labels that are no element names as they stand.
        TextCase{"LabelsThatAreNoNames",
                 {{"Column:1", "2nd", "", "a<b", "-x", "Größe"}, {"1", "2", "3", "4", "5", "ü€"}},
                 "\"Column:1\",\"2nd\",\"\",\"a<b\",\"-x\",\"Größe\"\r\n\"1\",\"2\",\"3\",\"4\",\"5\",\"ü€\"\r\n",
                 kHead + "<TR>" + kEven + "Column:1</TD>" + kEven + "2nd</TD>" + kEven + "</TD>" + kEven
                     + "a&lt;b</TD>" + kEven + "-x</TD>" + kEven + "Größe</TD></TR>\r\n<TR>" + kOdd + "1</TD>"
                     + kOdd + "2</TD>" + kOdd + "3</TD>" + kOdd + "4</TD>" + kOdd + "5</TD>" + kOdd
                     + "ü€</TD></TR>\r\n</TBODY></TABLE></BODY></HTML>",
                 "<?xml version=\"1.0\"?><Dataset1><DataRow><Column_1>1</Column_1><_2nd>2</_2nd><_>3</_>"
                 "<a_b>4</a_b><_-x>5</_-x><Größe>ü€</Größe></DataRow>\r\n</Dataset1>"}),
    [](const auto& info) { return std::string(info.param.name); });

// col and row are the cell the refusal must name: col counts from 1, row from 0 for the labels.
struct RefusalCase {
    const char* name;
    TableCells cells;
    int col;
    int row;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

class ExportRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The refusal names the first offending cell of the last offending row, and no text is built.
TEST_P(ExportRefusalTest, EveryFormatRefuses)
{
    const RefusalCase& c = GetParam();
    // All three builders must name the same cell; the HTML one is given Latin-1, so a refusal does
    // not depend on the encoding.
    for (const ExportText& text : {BuildCommaText(c.cells, ExportEncoding::Utf8),
                                   BuildHtmlText(c.cells, ExportEncoding::Latin1), BuildXmlText(c.cells)}) {
        EXPECT_TRUE(text.refused);
        // A refused text carries no bytes, so nothing partial can be written.
        EXPECT_TRUE(text.bytes.empty());
        // In "LastOffendingRowWins", rows 5 and 9 offend; row 9 has breaks in columns 2 and 3, so
        // the answer is column 2, row 9.
        EXPECT_EQ(text.refusedCol, c.col);
        EXPECT_EQ(text.refusedRow, c.row);
    }
}

// Line feed, carriage return and backspace each refuse a cell, wherever it sits in the cell.
INSTANTIATE_TEST_SUITE_P(
    DisallowedCharacters, ExportRefusalTest,
    ::testing::Values(RefusalCase{"LineFeed", {{"A", "B"}, {"x", "a\nb"}}, 2, 1},
                      RefusalCase{"CarriageReturn", {{"A", "B"}, {"\r", "y"}}, 1, 1},
                      RefusalCase{"Backspace", {{"A", "B"}, {"x", "y"}, {"p", "q\b"}}, 2, 2},
                      RefusalCase{"LastOffendingRowWins",
                                  {{"A", "B", "C"}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
                                   {"", "5\n", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
                                   {"", "9\n", "9\n"}, {"", "", ""}},
                                  2, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// A line break in a label refuses the comma and HTML texts on the header row; the XML
// document, which puts labels into every record, on the last record.
TEST(ExportRefusal, LabelWithLineBreak)
{
    // The break sits in the label of column 2, with two records below it.
    const TableCells cells{{"A", "B\nC"}, {"1", "2"}, {"3", "4"}};
    const ExportText comma = BuildCommaText(cells, ExportEncoding::Utf8);
    EXPECT_TRUE(comma.refused);
    EXPECT_EQ(comma.refusedRow, 0);
    EXPECT_EQ(comma.refusedCol, 2);
    const ExportText xml = BuildXmlText(cells);
    EXPECT_TRUE(xml.refused);
    // With two records, the last record is row 2, where the label would be repeated.
    EXPECT_EQ(xml.refusedRow, 2);
    EXPECT_EQ(xml.refusedCol, 2);
}

TEST(ExportEncoding, CommaAndHtmlFollowTheFileEncodingXmlIsUtf8)
{
    const TableCells cells{{"Größe"}, {"ü"}};
    // The string is split after "\xDF" so that the hex escape does not take in the "e". In
    // Latin-1, each of the three special letters is one byte.
    EXPECT_EQ(BuildCommaText(cells, ExportEncoding::Latin1).bytes, "\"Gr\xF6\xDF" "e\"\r\n\"\xFC\"\r\n");
    EXPECT_EQ(BuildCommaText(cells, ExportEncoding::Utf8).bytes, "\"Größe\"\r\n\"ü\"\r\n");
    const std::string latin1Page = BuildHtmlText(cells, ExportEncoding::Latin1).bytes;
    // rfind at position 0 finds kHead only at the start, so this is a prefix test.
    EXPECT_EQ(latin1Page.rfind(kHead, 0), 0u) << "an 8-bit page keeps its head byte for byte";
    EXPECT_NE(latin1Page.find(kOdd + "\xFC</TD>"), std::string::npos);
    // A Latin-1 page that falls back to UTF-8 says so.
    EXPECT_EQ(BuildHtmlText(TableCells{{"a"}, {"€"}}, ExportEncoding::Latin1).bytes.rfind(LabelledUtf8(kHead), 0), 0u);
    // The same cells given Latin-1 above still come out as UTF-8 in XML.
    EXPECT_EQ(BuildXmlText(cells).bytes,
              "<?xml version=\"1.0\"?><Dataset1><DataRow><Größe>ü</Größe></DataRow>\r\n</Dataset1>");
}

// A Latin-1 file whose grid gained a character that Latin-1 cannot hold is written as UTF-8
// rather than losing the character.
TEST(ExportEncoding, Latin1FallsBackToUtf8RatherThanLosingCharacters)
{
    const TableCells cells{{"Preis"}, {"5 €"}, {"ü"}};
    const ExportText text = BuildCommaText(cells, ExportEncoding::Latin1);
    // The result reports the encoding it actually used: Utf8 here, as Latin-1 has no euro sign.
    EXPECT_EQ(text.encoding, ExportEncoding::Utf8);
    EXPECT_EQ(text.bytes, "\"Preis\"\r\n\"5 €\"\r\n\"ü\"\r\n");
    // When every character fits, the asked-for Latin-1 stands.
    EXPECT_EQ(BuildCommaText(TableCells{{"a"}, {"ü"}}, ExportEncoding::Latin1).encoding, ExportEncoding::Latin1);
}

// Characters beyond the basic plane are written whole; a lone surrogate, which no encoding
// holds, becomes U+FFFD; quotes and markup next to them are still escaped.
TEST(ExportEncoding, CharactersBeyondTheBasicPlaneBetweenEscapes)
{
    // The four UTF-8 bytes decode to one character beyond the basic plane, held in the QString as
    // a surrogate pair.
    QString cell = QString::fromUtf8("a\"\xF0\x9F\x98\x80");
    // A high surrogate with no low one after it.
    cell += QChar(0xD800);
    cell += "&<";
    const TableCells cells{{"L"}, {cell}};
    EXPECT_EQ(BuildCommaText(cells, ExportEncoding::Utf8).bytes,
              "\"L\"\r\n\"a\"\"\xF0\x9F\x98\x80\xEF\xBF\xBD&<\"\r\n");
    EXPECT_NE(BuildHtmlText(cells, ExportEncoding::Utf8).bytes.find(kOdd + "a\"\xF0\x9F\x98\x80\xEF\xBF\xBD&amp;&lt;</TD>"),
              std::string::npos);
}

// XML cannot hold control characters other than tab, nor U+FFFE and U+FFFF, even as
// references: the XML document has U+FFFD in their place, so that it stays readable, while
// the comma and HTML texts keep them.
TEST(ExportEncoding, CharactersXmlCannotHoldBecomeReplacementCharacters)
{
    // "\x01" is split from "a" so that the escape does not swallow the letter, which is a hex
    // digit.
    QString cell = QString::fromLatin1("\x01" "a\x1F\tb");
    cell += QChar(0xFFFF);
    cell += QChar(0);
    const TableCells cells{{"L"}, {cell}};
    const std::string xml = BuildXmlText(cells).bytes;
    // Both control characters, U+FFFF and the NUL each become U+FFFD, while the tab stays.
    EXPECT_NE(xml.find("<L>\xEF\xBF\xBD" "a\xEF\xBF\xBD\tb\xEF\xBF\xBD\xEF\xBF\xBD</L>"), std::string::npos) << xml;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // The length 10 is needed because the NUL would end a C string: 5 bytes before U+FFFF, its 3
    // UTF-8 bytes, the NUL and the closing quote.
    EXPECT_NE(BuildCommaText(cells, ExportEncoding::Utf8).bytes.find(std::string("\x01" "a\x1F\tb\xEF\xBF\xBF\0\"", 10)),
              std::string::npos);
}

// label is the column's label; name is the element name expected from it.
struct NameCase {
    QString label;
    QString name;
};

class XmlElementNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(XmlElementNameTest, MakesANameParsersAccept)
{
    EXPECT_EQ(XmlElementName(SpacesToUnderscores(GetParam().label)), GetParam().name);
}

// Forbidden characters become "_", and a name that would start with a digit, "." or nothing gets a
// leading "_": "1st" gives "_1st", and "" gives "_".
INSTANTIATE_TEST_SUITE_P(Labels, XmlElementNameTest,
                         ::testing::Values(NameCase{"City", "City"}, NameCase{"First Name", "First_Name"},
                                           NameCase{"a.b-c_1", "a.b-c_1"}, NameCase{"Column:12", "Column_12"},
                                           NameCase{"1st", "_1st"}, NameCase{".x", "_.x"},
                                           NameCase{"", "_"}, NameCase{"a&b<c>\"d'", "a_b_c__d_"},
                                           NameCase{"Größe", "Größe"}, NameCase{"×2", "__2"},
                                           // Characters that only XML's current rules allow in
                                           // names, which Qt's reader and expat refuse.
                                           NameCase{"€uro", "__uro"}, NameCase{"Preis€", "Preis_"},
                                           NameCase{"😀", "__"}, NameCase{"漢字 Ω", "漢字_Ω"},
                                           NameCase{"a\tb", "a_b"}));

TEST(SpacesToUnderscores, ReplacesEveryBlankOnly)
{
    // Only blanks change; the colon is left for XmlElementName to replace.
    EXPECT_EQ(SpacesToUnderscores("  a b:c "), "__a_b:c_");
}

} // namespace
