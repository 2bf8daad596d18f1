#pragma once
// A colour that a design fixes for a control's background comes with the text colour that
// belongs to it. Without it a desktop's dark palette would keep its light text on the
// design's light background.

#include <QColor>
#include <QPalette>

class QWidget;

// Sets the background role to the colour, and its text role (Window: WindowText, Base: Text,
// Button: ButtonText) to the classic scheme's black, grey while disabled.
void SetDesignColours(QWidget& widget, QPalette::ColorRole background, const QColor& colour);
