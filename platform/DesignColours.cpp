/*
 * Edits a copy of the widget's palette and sets it back whole: the background role takes the
 * design colour, and its text role is fixed separately for each colour group.
 */
#include "platform/DesignColours.h"

#include <QWidget>

namespace {

QPalette::ColorRole TextRoleOn(QPalette::ColorRole background)
{
    switch (background) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

} // namespace

void SetDesignColours(QWidget& widget, QPalette::ColorRole background, const QColor& colour)
{
    QPalette palette = widget.palette();
    // With no group given, the colour goes into every colour group, active, inactive and disabled
    // alike.
    palette.setColor(background, colour);
    const QPalette::ColorRole text = TextRoleOn(background);
    palette.setColor(QPalette::Active, text, Qt::black);
    palette.setColor(QPalette::Inactive, text, Qt::black);
    palette.setColor(QPalette::Disabled, text, QColor(128, 128, 128));
    widget.setPalette(palette);
}
