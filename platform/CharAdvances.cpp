#include "platform/CharAdvances.h"

#include <QPaintDevice>
#include <memory>

namespace {

constexpr float Unknown = -1;

} // namespace

CharAdvances::CharAdvances(const QFont& font, const QPaintDevice* device, int dpi)
    : font_(font)
    , dpi_(dpi)
    , metrics_(font, device)
    , widths_(0x10000, Unknown)
{
}

const CharAdvances& CharAdvances::For(const QFont& font, const QPaintDevice* device)
{
    // One table is kept: cells are painted in the grid's font, which seldom changes.
    static std::unique_ptr<CharAdvances> last;
    const int dpi = device ? device->logicalDpiX() : 0;
    if (!last || last->dpi_ != dpi || last->font_ != font)
        last.reset(new CharAdvances(font, device, dpi));
    return *last;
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
