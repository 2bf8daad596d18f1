#pragma once
// The advance width of each character in one font on one kind of device, looked up in a table
// that fills as characters are met and is kept for the next cell in the same font, so that
// finding where a character of a long text starts costs a table read per character before it
// instead of laying the text out.

#include <QFontMetricsF>
#include <QString>
#include <vector>

class QFont;
class QPaintDevice;

class CharAdvances {
public:
    CharAdvances(const QFont& font, const QPaintDevice* device);

    // The advance of the character at i (a surrogate pair counts as one, at its first half)
    // and the number of code units it takes.
    qreal At(const QString& text, qsizetype i, qsizetype& units) const;

private:
    QFontMetricsF metrics_;
    std::vector<float>& widths_;  // by UTF-16 code unit; negative while unknown
};
