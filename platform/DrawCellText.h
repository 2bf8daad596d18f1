#pragma once
// Draws a grid cell's text on one line from the top-left corner of a rectangle, clipped to it.
// A long text (a field may hold tens of thousands of characters) is not laid out whole: only
// the characters that can reach the part of the rectangle the painter can paint are drawn, so
// such a cell costs about as much to paint as a short one.

class QPainter;
class QRect;
class QString;

void DrawCellText(QPainter& painter, const QRect& rect, const QString& text);
