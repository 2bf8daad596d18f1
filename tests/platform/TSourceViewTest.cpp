/*
 * Checks TSourceView, which shows a shared byte buffer, decoded as UTF-8 or Latin1, after a
 * QString prefix. PositionOfByte turns a byte offset in the buffer into a character position in
 * the shown text, counting the prefix and UTF-16 units. SetSelStart, SetSelLength and
 * SetSelectionColor then mark the range found that way. The cases cover every kind of line end,
 * multi-byte characters far into a long text, a very long line scrolled sideways, clipping of the
 * selection, sharing of the buffer, painting of the mark without focus, and copying with Ctrl+C.
 */
#include "platform/TSourceView.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Twelve characters, so byte 0 of the buffer is at position 12.
const QString Prefix = "SOURCE: \r\n\r\n";

// SetText takes the bytes as a shared pointer to const, and the view keeps that pointer, as
// TheTextIsSharedNotCopied checks.
std::shared_ptr<const std::string> Bytes(std::string text)
{
    return std::make_shared<const std::string>(std::move(text));
}

} // namespace

struct FaultLineCase {
    const char* name;
    std::string text;
    TextEncoding encoding;
    qsizetype errorStart;  // byte offsets of the line to mark
    qsizetype errorEnd;
    const char* expected;  // UTF-8
};

class SourceViewFaultLineTest : public ::testing::TestWithParam<FaultLineCase> {};

// The fault mark: byte offsets mapped to positions select exactly the faulty line.
TEST_P(SourceViewFaultLineTest, MarksExactlyTheLine)
{
    const FaultLineCase& c = GetParam();
    TSourceView view;
    view.resize(300, 100);
    view.SetText(Prefix, Bytes(c.text), c.encoding);
    // Both offsets become positions, and the length is the difference between the positions, not
    // between the bytes.
    const int start = view.PositionOfByte(c.errorStart);
    view.SetSelStart(start);
    view.SetSelLength(view.PositionOfByte(c.errorEnd) - start);
    view.SetSelectionColor(QColor(255, 0, 0));
    EXPECT_EQ(view.SelectedText(), QString::fromUtf8(c.expected));
    EXPECT_EQ(view.Text().mid(view.SelStart(), view.SelLength()), QString::fromUtf8(c.expected));
    EXPECT_EQ(view.ColorAt(start), QColor(255, 0, 0));
    // The character just before the mark has another colour, so the colour starts exactly at the
    // line.
    EXPECT_NE(view.ColorAt(start - 1), QColor(255, 0, 0));
    EXPECT_EQ(view.TextLength(), view.Text().size());
}

// errorEnd is the offset just past the line's break. In Utf8Before the first line is 1+2+4+1 bytes
// plus CR LF, 10 bytes in all, but only 7 UTF-16 units, so the marked line starts at position 12 +
// 7 = 19.
INSTANTIATE_TEST_SUITE_P(LineEnds, SourceViewFaultLineTest,
    ::testing::Values(
        FaultLineCase{"CrLf", "\"a\"\r\n\"bad\r\n\"c\"\r\n", Utf8, 5, 11, "\"bad\r\n"},
        FaultLineCase{"Lf", "\"a\"\n\"bad\n\"c\"\n", Utf8, 4, 9, "\"bad\n"},
        FaultLineCase{"Cr", "\"a\"\r\"bad\r\"c\"\r", Utf8, 4, 9, "\"bad\r"},
        FaultLineCase{"Utf8Before", "\"\xC3\xA9\xF0\x9F\x98\x80\"\r\n\"bad\"\r\n", Utf8, 10, 17, "\"bad\"\r\n"},
        FaultLineCase{"Utf8Inside", "\"a\"\n\"\xC3\xA9t\xC3\xA9\"\n", Utf8, 4, 12, "\"\xC3\xA9t\xC3\xA9\"\n"},
        FaultLineCase{"Latin1", "\"\xE9\"\r\n\"b\xE9\"\r\n", Latin1, 5, 11, "\"b\xC3\xA9\"\r\n"},
        FaultLineCase{"LastLineWithoutBreak", "\"a\"\n\"bad", Utf8, 4, 8, "\"bad"}),
    [](const auto& info) { return std::string(info.param.name); });

// Far into a long text every position still counts characters, not bytes: lines hold two-,
// three- and four-byte characters (the last one a UTF-16 surrogate pair) and end in CR LF,
// LF or CR, over many stretches of lines that the view counts at a time.
TEST(SourceViewTest, PositionsDeepInAMultiByteTextCountCharacters)
{
    const char* const ends[] = {"\r\n", "\n", "\r"};
    std::string text;
    // Each line is a quote, a three-byte character on even lines or a two-byte one on odd lines,
    // the line number, a four-byte character, a quote, and then CR LF, LF or CR in turn.
    for (int i = 0; i < 1300; ++i)
        text += "\"" + std::string(i % 2 ? "\xC3\xA9" : "\xE2\x82\xAC") + std::to_string(i) + "\xF0\x9F\x98\x80\"" + ends[i % 3];
    TSourceView view;
    view.SetText(Prefix, Bytes(text), Utf8);
    // The reference position is the prefix length plus the UTF-16 length of every byte before the
    // offset, decoded in one piece by Qt.
    const auto expected = [&](std::size_t byte) {
        return int(Prefix.size() + QString::fromUtf8(text.data(), qsizetype(byte)).size());
    };
    for (const char* needle : {"\"\xE2\x82\xAC" "256", "\"\xC3\xA9" "511", "\"\xE2\x82\xAC" "512", "\"\xC3\xA9" "1299"}) {
        const std::size_t line = text.find(needle);
        ASSERT_NE(line, std::string::npos) << needle;
        // Each line's first byte, a byte four in, and the byte just past the closing quote, which
        // is the first byte of the line break.
        for (const std::size_t byte : {line, line + 4, text.find('\"', line + 1) + 1})
            EXPECT_EQ(view.PositionOfByte(qsizetype(byte)), expected(byte)) << needle << " byte " << byte;
    }
    EXPECT_EQ(view.TextLength(), Prefix.size() + QString::fromUtf8(text).size());
    EXPECT_EQ(view.PositionOfByte(qsizetype(text.size())), view.TextLength());
}

// A line too long to lay out whole is decoded only around what is on screen: scrolled to a
// character far along a multi-byte line, it looks exactly like a short line that starts with
// that character.
TEST(SourceViewTest, ALongLineScrolledAlongShowsTheCharactersThere)
{
    std::string line;
    for (int i = 0; i < 2000; ++i)
        line += "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // five positions, ten bytes
    // Groups are ten bytes and five positions, so 6001 is the second position of group 1200, at
    // byte 12001. The short view starts there, and its 400 bytes end just after a one-byte
    // character, so no character is cut.
    const int first = 6001;                             // the second character of a group
    TSourceView longView;
    TSourceView shortView;
    QImage longImage(400, 100, QImage::Format_RGB32);
    QImage shortImage(longImage.size(), QImage::Format_RGB32);
    for (TSourceView* view : {&longView, &shortView})
        view->resize(longImage.size() + QSize(view->verticalScrollBar()->sizeHint().width(), 40));
    longView.SetText("", Bytes(line), Utf8);
    shortView.SetText("", Bytes(line.substr(first / 5 * 10 + 1, 400)), Utf8);
    // The scroll value is only a pixel estimate taken from the average character width.
    longView.horizontalScrollBar()->setValue(first * longView.fontMetrics().averageCharWidth());
    ASSERT_GT(longView.horizontalScrollBar()->value(), 0);
    longView.viewport()->render(&longImage);
    shortView.viewport()->render(&shortImage);
    EXPECT_TRUE(longImage.copy(0, 0, 300, 40) == shortImage.copy(0, 0, 300, 40));
}

TEST(SourceViewTest, PrefixLinesAndPositions)
{
    TSourceView view;
    view.SetText(Prefix, Bytes("x\r\ny"), Utf8);
    // The prefix makes two lines and x and y make two more. Byte 3, the y, comes after x, CR and
    // LF, so it sits at 12 + 3 = 15.
    EXPECT_EQ(view.LineCount(), 4);
    EXPECT_EQ(view.PositionOfByte(0), 12);
    EXPECT_EQ(view.PositionOfByte(3), 15);
    EXPECT_EQ(view.Text(), Prefix + "x\r\ny");
    view.SetSelStart(0);
    view.SetSelLength(1);
    EXPECT_EQ(view.SelectedText(), "S");
}

TEST(SourceViewTest, SelectionStaysInsideTheText)
{
    TSourceView view;
    view.SetText(Prefix, Bytes("abc"), Latin1);
    // The text is 15 characters long. A length of 100 from 14 is cut to 1, a start below 0 becomes
    // 0, and a start past the end becomes 15.
    view.SetSelStart(14);
    view.SetSelLength(100);
    EXPECT_EQ(view.SelLength(), 1);
    view.SetSelStart(-5);
    EXPECT_EQ(view.SelStart(), 0);
    view.SetSelStart(1000);
    EXPECT_EQ(view.SelStart(), 15);
    view.Clear();
    EXPECT_EQ(view.TextLength(), 0);
    EXPECT_EQ(view.SelectedText(), "");
}

TEST(SourceViewTest, TheTextIsSharedNotCopied)
{
    auto bytes = Bytes("\"a\"\r\n");
    TSourceView view;
    view.SetText(Prefix, bytes, Utf8);
    // The two owners are the local pointer and the view.
    EXPECT_EQ(bytes.use_count(), 2);
}

TEST(SourceViewTest, MarkedLineIsDrawnRedWithoutFocus)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "\"row " + std::to_string(i) + "\"\r\n";
    TSourceView view;
    view.resize(400, 200);
    view.show();
    view.SetText(Prefix, Bytes(text), Utf8);
    const qsizetype line = text.find("\"row 4000\"");
    view.SetSelStart(view.PositionOfByte(line));
    // Twelve characters: the quoted row text of 10 plus CR LF.
    view.SetSelLength(12);
    view.SetSelectionColor(QColor(255, 0, 0));
    ASSERT_FALSE(view.hasFocus());
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    int reddish = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts strongly red pixels. More than five means the marked line was brought into
            // view and painted even though the view never had focus.
            reddish += c.red() > 150 && c.green() < 100 && c.blue() < 130;
        }
    }
    EXPECT_GT(reddish, 5) << "the marked line was scrolled into view and drawn red";
}

TEST(SourceViewTest, CtrlCCopiesTheSelection)
{
    TSourceView view;
    view.SetText(Prefix, Bytes("\"one\"\n\"two\"\n"), Utf8);
    // Byte 6 starts the second line, and 5 characters take the quoted word without its LF.
    view.SetSelStart(view.PositionOfByte(6));
    view.SetSelLength(5);
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    QApplication::sendEvent(&view, &copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "\"two\"");
}
