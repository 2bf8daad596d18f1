/*
 * Decides whether a grid cell holds the Find text. The constructor trims the text, upper-cases it
 * unless the search is case sensitive, and keeps a byte copy when every character is below 0x80.
 * FoundIn sends text cells and byte cells that fail IsAscii through FoundInText, which trims and
 * upper-cases the cell by Unicode's rules. ASCII byte cells are trimmed as bytes and searched
 * against the byte copy, upper-casing only a to z.
 */
#include "dialogs/SearchText.h"

#include "dialogs/FindInGrid.h"

#include <algorithm>

namespace {

bool IsBlankByte(char c)
{
    // Bytes 0 to 0x20 count as blank; the cast keeps bytes from 0x80 up out of that range where
    // char is signed.
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view TrimBlankBytes(std::string_view text)
{
    while (!text.empty() && IsBlankByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back()))
        text.remove_suffix(1);
    return text;
}

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// upperNeedle is upper-cased already.
bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view upperNeedle)
{
    if (upperNeedle.size() > text.size())
        return false;
    // Only the cell's byte is upper-cased, because the needle already is; for example, a cell
    // "abc" holds the needle "BC" at offset 1.
    const auto equal = [](char a, char b) { return AsciiUpper(a) == b; };
    return std::search(text.begin(), text.end(), upperNeedle.begin(), upperNeedle.end(), equal) != text.end();
}

} // namespace

SearchText::SearchText(const QString& text, bool caseSensitive)
    : caseSensitive_(caseSensitive)
{
    const QString trimmed = TrimBlanks(text).toString();
    wanted_ = caseSensitive ? trimmed : trimmed.toUpper();
    // Checked on the upper-cased text, since that is the text every cell is compared with.
    wantedIsAscii_ = std::all_of(wanted_.cbegin(), wanted_.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (wantedIsAscii_)
        asciiWanted_ = wanted_.toStdString();
}

bool SearchText::FoundIn(const TGridCellView& cell) const
{
    if (cell.IsText)
        return FoundInText(cell.Text);
    if (IsAscii(cell.Bytes))
        return FoundInAscii(TrimBlankBytes(cell.Bytes));
    return FoundInText(cell.ToString());
}

// An ASCII cell upper-cases to ASCII, so it can hold only a wanted text that is ASCII after
// upper-casing; Unicode's upper case of an ASCII letter is its ASCII upper case.
bool SearchText::FoundInAscii(std::string_view cell) const
{
    if (!wantedIsAscii_)
        return false;
    if (caseSensitive_)
        return cell.find(asciiWanted_) != std::string_view::npos;
    return ContainsIgnoringAsciiCase(cell, asciiWanted_);
}

bool SearchText::FoundInText(QStringView cell) const
{
    cell = TrimBlanks(cell);
    if (caseSensitive_)
        return cell.contains(wanted_, Qt::CaseSensitive);
    // Both sides are upper case by now, so a case-sensitive contains gives the case-blind result.
    return cell.toString().toUpper().contains(wanted_, Qt::CaseSensitive);
}
