// Long cell texts are drawn only where they can show, wherever the cell is scrolled to: the
// pixels are those of the whole line laid out from the cell's left edge.
#include "platform/DrawCellText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct LongTextCase {
    const char* name;
    QString piece;  // repeated to a few thousand characters
    int shift;      // how far the cell's left edge lies to the left of the image
};

std::ostream& operator<<(std::ostream& out, const LongTextCase& c) { return out << c.name; }

QString Repeated(const QString& piece)
{
    QString text;
    while (text.size() < 4000)
        text += piece;
    return text;
}

// The cell is 60000 pixels wide, as the open path makes a column of long texts, and the
// image shows a 300-pixel window of it.
QImage Paint(int shift, const std::function<void(QPainter&, const QRect&)>& draw)
{
    QImage image(300, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPointSize(9);
    painter.setFont(font);
    const QRect cell(-shift, 2, 60000, 24);
    painter.setClipRect(cell, Qt::IntersectClip);
    draw(painter, cell);
    return image;
}

class LongCellTextTest : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongCellTextTest, LooksAsTheWholeLine)
{
    const QString text = Repeated(GetParam().piece);
    const QImage drawn = Paint(GetParam().shift, [&](QPainter& p, const QRect& cell) { DrawCellText(p, cell, text); });
    const QImage whole = Paint(GetParam().shift, [&](QPainter& p, const QRect& cell) {
        QFont font = p.font();
        font.setKerning(false);
        p.setFont(font);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    });
    EXPECT_TRUE(drawn == whole);
    EXPECT_FALSE(drawn == Paint(0, [](QPainter&, const QRect&) {})) << "nothing was drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongCellTextTest,
    ::testing::Values(LongTextCase{"WordsAtTheStart", "Delivered on time, AVAWAY ", 0},
                      LongTextCase{"WordsFarIn", "Delivered on time, AVAWAY ", 9000},
                      LongTextCase{"QuotesFarIn", "\"", 5003},
                      LongTextCase{"AccentsAndMarksFarIn", QString::fromUtf8("cafe\xCC\x81 na\xC3\xAFve "), 7001},
                      LongTextCase{"WideCharactersFarIn", QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 x"), 12345}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LongCellText, BeyondItsEndNothingIsDrawn)
{
    const QImage blank = Paint(0, [](QPainter&, const QRect&) {});
    EXPECT_TRUE(Paint(59000, [](QPainter& p, const QRect& cell) { DrawCellText(p, cell, Repeated("ab")); }) == blank);
}

} // namespace
