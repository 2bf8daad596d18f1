#include "platform/DrawCellText.h"

#include "platform/CharAdvances.h"

#include <QPainter>
#include <QRect>
#include <QString>

namespace {

constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// Texts up to this length are drawn whole.
constexpr qsizetype LongText = 512;

// The stretch of a text that shows between two distances from its start.
struct Stretch {
    qsizetype First = 0;
    qsizetype Count = 0;
    qreal Start = 0;  // where the first character begins
};

// The part of the painter's device that it paints on, in its own coordinates.
QRect Reachable(const QPainter& painter)
{
    const QRect device = painter.window();
    return painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() & device : device;
}

// Characters are placed one after the other by their advances; a stretch begins at a
// character that stands on its own (not a combining mark), so that it is drawn as it is in
// the whole line.
Stretch ShownBetween(const QString& text, const CharAdvances& advances, qreal from, qreal to)
{
    Stretch shown;
    qreal x = 0;
    qsizetype i = 0;
    qsizetype units = 1;
    while (i < text.size()) {
        const qreal width = advances.At(text, i, units);
        if (x + width > from)
            break;
        if (!text[i].isMark()) {
            shown.First = i;
            shown.Start = x;
        }
        x += width;
        i += units;
    }
    if (i < text.size() && !text[i].isMark()) {
        shown.First = i;
        shown.Start = x;
    }
    while (i < text.size() && x < to) {
        x += advances.At(text, i, units);
        i += units;
    }
    // The character after the last one may still lean into the edge (kerning, overhang).
    if (i < text.size())
        i += text[i].isHighSurrogate() ? 2 : 1;
    shown.Count = std::min(i, text.size()) - shown.First;
    return shown;
}

} // namespace

void DrawCellText(QPainter& painter, const QRect& rect, const QString& text)
{
    if (text.size() <= LongText) {
        painter.drawText(rect, Flags, text);
        return;
    }
    const QRect visible = rect & Reachable(painter);
    if (visible.isEmpty())
        return;
    // Without kerning every character advances by its own width, so a stretch drawn on its
    // own lands exactly where it lies in the whole line.
    QFont font = painter.font();
    font.setKerning(false);
    const CharAdvances advances(font, painter.device());
    const Stretch shown = ShownBetween(text, advances, visible.left() - rect.left(), visible.right() + 1 - rect.left());
    if (shown.Count <= 0)
        return;
    painter.save();
    painter.setFont(font);
    const QRectF place(rect.left() + shown.Start, rect.top(), rect.right() + 1 - rect.left() - shown.Start, rect.height());
    painter.drawText(place, Flags, text.mid(shown.First, shown.Count));
    painter.restore();
}
