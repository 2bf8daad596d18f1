/*
 * Paints and sizes the scrolling cells of a TStringGrid: the view's indexes count from the first
 * non-fixed row and column, so each is shifted by the grid's fixed counts before the grid's texts,
 * widths and heights are read.
 */
#include "platform/TGridCellDelegate.h"

#include "platform/DrawCellText.h"
#include "platform/TStringGrid.h"

#include <QPainter>

TGridCellDelegate::TGridCellDelegate(TStringGrid& grid)
    : QAbstractItemDelegate(&grid)
    , grid_(grid)
{
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Model column 0 is the first column after the fixed ones, so with one fixed column it is grid
    // column 1.
    const int col = index.column() + grid_.FixedCols();
    const int row = index.row() + grid_.FixedRows();
    const QRect& rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    // Selected cells take the palette's highlight; others take the grid's own colour, not the
    // palette's base.
    painter->fillRect(rect, selected ? option.palette.color(QPalette::Highlight) : grid_.Color());
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    DrawCellText(*painter, rect.adjusted(2, 2, -2, 0), grid_.Cells(col, row));
    painter->restore();
    // The hook runs after restore, so it gets the painter without this cell's clip, pen and font.
    grid_.DrawCellByHook(*painter, col, row, rect);
}

QSize TGridCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int col = index.column() + grid_.FixedCols();
    const int row = index.row() + grid_.FixedRows();
    return QSize(grid_.ColWidths(col), grid_.RowHeights(row));
}
