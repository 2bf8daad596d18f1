/*
 * Helpers that give dialogs and widgets the design's look. Fonts are set by pixel height with a
 * fallback family, dialogs get a fixed size and a reduced title bar, and windows are centred on
 * the primary screen. Labels show plain text from the top left, line breaks are turned into '\n'
 * for display, and colours go through the widget's palette.
 */
#include "dialogs/DialogDesign.h"

#include "platform/DesignColours.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

QFont DesignFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    // Where the family is missing, prefer the metric-compatible Liberation face over the
    // wider default sans-serif, so texts fit the design's sizes.
    font.setFamilies({family, "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetDialogBorder(QWidget& window, int clientWidth, int clientHeight)
{
    // CustomizeWindowHint drops the default decorations, so only the listed title, system menu and
    // close button remain, with no minimise or maximise buttons.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(clientWidth, clientHeight);
    // The design's default font: MS Sans Serif with an 11-pixel character height.
    window.setFont(DesignFont("MS Sans Serif", 11));
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the window stays where it is.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // For example, a 1920-pixel-wide screen at left 0 and a 400-pixel window give x = (1920 - 400)
    // / 2 = 760.
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}

QString DisplayLineBreaks(const QString& text)
{
    QString shown = text;
    // "\r\n" must be replaced first; otherwise each '\r' of a pair would become its own '\n' and
    // double the break.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text keeps a '<' in the text from switching the label to rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

void SetBackground(QWidget& widget, const QColor& colour)
{
    SetDesignColours(widget, QPalette::Window, colour);
    // Without auto fill, a child widget does not paint its Window colour.
    widget.setAutoFillBackground(true);
}

void SetTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    // WindowText colours labels and Text colours edit fields, so both roles are set.
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}
