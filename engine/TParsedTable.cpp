#include "engine/TParsedTable.h"

#include <algorithm>

namespace {

// The first part of the text stands for the whole when the arrays are first sized.
constexpr std::size_t SampleLength = 64 * 1024;

// count items seen in the sample, scaled to the whole text, with room to spare; the arrays
// grow when the text holds more.
std::size_t Extrapolate(std::size_t count, std::size_t sample, std::size_t textSize)
{
    if (sample == 0)
        return 0;
    return static_cast<std::size_t>(double(count) * double(textSize) / double(sample) * 1.125) + 16;
}

}  // namespace

TParsedTable::TParsedTable(std::shared_ptr<const std::string> text, std::size_t textSize)
    : text_(std::move(text))
{
    // Every cell has two quotes and most rows one line feed (or one CR where there is no LF).
    const std::size_t sample = std::min({textSize, SampleLength, text_->size()});
    const char* begin = text_->data();
    const auto quotes = std::size_t(std::count(begin, begin + sample, '"'));
    auto lineBreaks = std::size_t(std::count(begin, begin + sample, '\n'));
    if (lineBreaks == 0)
        lineBreaks = std::size_t(std::count(begin, begin + sample, '\r'));
    cells_.Reserve(Extrapolate(quotes / 2, sample, textSize));
    rowStarts_.Reserve(Extrapolate(lineBreaks, sample, textSize));
}

void TParsedTable::AddCollapsedCell(std::size_t offset, std::size_t length)
{
    const char* from = text_->data() + offset;
    const std::size_t start = arena_.Size();
    arena_.EnsureRoom(length);
    char* to = arena_.Grow(0);
    std::size_t n = 0;
    for (std::size_t i = 0; i < length; ++i) {
        to[n++] = from[i];
        if (from[i] == '"' && i + 1 < length && from[i + 1] == '"')
            ++i;
    }
    arena_.Grow(n);
    cells_.PushBack({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(n) | InArena});
}

std::string_view TParsedTable::CellText(int row, int col) const
{
    if (col < 0 || col >= CellCount(row))
        return {};
    return TextOf(cells_[rowStarts_[row] + col]);
}

void TParsedTable::CellTexts(int row, int first, int count, std::string_view* texts) const
{
    const Cell* cells = &cells_[rowStarts_[row] + first];
    for (int i = 0; i < count; ++i)
        texts[i] = TextOf(cells[i]);
}

std::string_view TParsedTable::TextOf(const Cell& cell) const
{
    if (cell.Length & InArena)
        return {arena_.Data() + cell.Offset, cell.Length & ~InArena};
    return {text_->data() + cell.Offset, cell.Length};
}
