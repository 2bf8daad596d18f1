#include "platform/CharAdvances.h"

#include <QFont>
#include <QPaintDevice>

namespace {

constexpr float Unknown = -1;

// One table is kept, for the font last asked for: cells are painted in the grid's font, which
// seldom changes. It holds plain numbers only, so it may outlive the application object.
std::vector<float>& TableFor(const QFont& font, const QPaintDevice* device)
{
    static QString key;
    static std::vector<float> widths;
    const QString wanted = font.key() + '@' + QString::number(device ? device->logicalDpiX() : 0);
    if (wanted != key || widths.empty()) {
        key = wanted;
        widths.assign(0x10000, Unknown);
    }
    return widths;
}

} // namespace

CharAdvances::CharAdvances(const QFont& font, const QPaintDevice* device)
    : metrics_(font, device)
    , widths_(TableFor(font, device))
{
}

qreal CharAdvances::At(const QString& text, qsizetype i, qsizetype& units) const
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return metrics_.horizontalAdvance(text.mid(i, 2));
    }
    units = 1;
    float& width = widths_[c.unicode()];
    if (width == Unknown)
        width = float(metrics_.horizontalAdvance(c));
    return width;
}
