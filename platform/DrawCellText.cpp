#include "platform/DrawCellText.h"

#include <QPainter>
#include <QRect>
#include <QString>

namespace {

constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// Texts up to this length are drawn whole.
constexpr qsizetype LongText = 512;

} // namespace

void DrawCellText(QPainter& painter, const QRect& rect, const QString& text)
{
    const QRect reachable = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : painter.window();
    const QRect visible = rect & reachable;
    if (text.size() <= LongText || visible.isEmpty()) {
        painter.drawText(rect, Flags, text);
        return;
    }
    // No character is narrower than a pixel, so these fill the visible part.
    const qsizetype shown = visible.right() - rect.left() + 1;
    painter.drawText(rect, Flags, text.left(shown));
}
