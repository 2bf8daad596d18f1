#pragma once
// Draws a grid cell's text on one line from the top-left corner of a rectangle, clipped to it.
// A long text (a field may hold tens of thousands of characters, in a column as wide as the
// text) is not laid out whole: only the characters that fall into the part of the rectangle
// that is both inside the painter's clip and on its device are drawn, at the place they have
// in the whole line, so such a cell costs about as much to paint as a short one wherever it
// is scrolled to.

class QPainter;
class QRect;
class QString;

void DrawCellText(QPainter& painter, const QRect& rect, const QString& text);
