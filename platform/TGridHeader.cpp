/*
 * Draws the fixed row or fixed column of a TStringGrid as raised cells holding the grid's texts,
 * and takes its size from the grid's row 0 height or column 0 width. Sections count from the first
 * non-fixed column or row, so they are shifted by the grid's fixed counts.
 */
#include "platform/TGridHeader.h"

#include "platform/DrawCellText.h"
#include "platform/TStringGrid.h"

#include <QPainter>

TGridHeader::TGridHeader(Qt::Orientation orientation, TStringGrid& grid)
    : QHeaderView(orientation, &grid)
    , grid_(grid)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    // Column widths can be dragged; row heights stay as the grid sets them.
    setSectionResizeMode(orientation == Qt::Horizontal ? QHeaderView::Interactive : QHeaderView::Fixed);
}

QSize TGridHeader::sizeHint() const
{
    // A horizontal header is as tall as row 0 and a vertical one as wide as column 0.
    if (orientation() == Qt::Horizontal)
        return QSize(length(), grid_.RowHeights(0));
    return QSize(grid_.ColWidths(0), length());
}

void TGridHeader::PaintFixedCell(QPainter& painter, const QRect& rect, const QString& text, const QColor& fill,
                                 const QColor& textColour)
{
    painter.fillRect(rect, fill);
    // White top and left edges with grey bottom and right edges make the cell look raised.
    painter.setPen(Qt::white);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(Qt::gray);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.setPen(textColour);
    DrawCellText(painter, rect.adjusted(2, 2, -2, 0), text);
}

void TGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    // The horizontal header shows row 0 of each column, the vertical one column 0 of each row.
    const int col = horizontal ? logicalIndex + grid_.FixedCols() : 0;
    const int row = horizontal ? 0 : logicalIndex + grid_.FixedRows();
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    // Only the vertical header marks the row whose record number is selected, in the palette's
    // highlight.
    if (!horizontal && row == grid_.SelectedRecordNumberRow()) {
        PaintFixedCell(*painter, rect, grid_.Cells(col, row), palette().color(QPalette::Highlight),
                       palette().color(QPalette::HighlightedText));
    } else {
        PaintFixedCell(*painter, rect, grid_.Cells(col, row), grid_.FixedColor());
    }
    painter->restore();
    // The hook is called after restore, so it draws without this section's clip or pen.
    grid_.DrawCellByHook(*painter, col, row, rect);
}
