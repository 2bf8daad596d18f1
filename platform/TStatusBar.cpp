/*
 * Keeps an ordered list of panels, each a width and a text. PanelRect lays them out left to right
 * with a gap after each, stretching the last panel to the right edge whatever its stored width.
 * paintEvent draws every panel as a sunken frame with its text inside an inset rectangle.
 */
#include "platform/TStatusBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// Pixels between panels, and between the bar's top and the panels.
constexpr int kPanelGap = 2;
constexpr int kTextInset = 3;
}

TStatusBar::TStatusBar(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

int TStatusBar::AddPanel(int width)
{
    panels_.push_back({width, QString()});
    update();
    // The new panel is the last, so its index is the old count.
    return PanelCount() - 1;
}

int TStatusBar::PanelWidth(int index) const
{
    return Valid(index) ? panels_[std::size_t(index)].width : 0;
}

void TStatusBar::SetPanelWidth(int index, int width)
{
    if (!Valid(index))
        return;
    panels_[std::size_t(index)].width = width;
    update();
}

QString TStatusBar::PanelText(int index) const
{
    return Valid(index) ? panels_[std::size_t(index)].text : QString();
}

void TStatusBar::SetPanelText(int index, const QString& text)
{
    if (!Valid(index))
        return;
    panels_[std::size_t(index)].text = text;
    // A text change repaints only that panel.
    update(PanelRect(index));
}

QRect TStatusBar::PanelRect(int index) const
{
    if (!Valid(index))
        return QRect();
    int left = 0;
    // With widths 100 and 50, panel 1 starts at 100 + 2 = 102.
    for (int i = 0; i < index; ++i)
        left += panels_[std::size_t(i)].width + kPanelGap;
    const bool last = index == PanelCount() - 1;
    // The last panel fills the rest of the bar, down to 0 when the others already fill it.
    const int width = last ? std::max(0, this->width() - left) : panels_[std::size_t(index)].width;
    return QRect(left, kPanelGap, width, height() - kPanelGap);
}

QRect TStatusBar::PanelTextRect(int index) const
{
    return PanelRect(index).adjusted(kTextInset, 0, -kTextInset, 0);
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect box = PanelRect(i);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = box;
        frame.lineWidth = 1;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(PanelTextRect(i),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         panels_[std::size_t(i)].text);
    }
}
