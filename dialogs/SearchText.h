#pragma once
// The text the Find dialog looks for, and the test whether a cell holds it: both trimmed,
// both upper-cased by Unicode's rules unless the search is case sensitive. A cell of plain
// ASCII bytes, most of a usual table, is tested on its bytes without making a string of it,
// with the same result.

#include "platform/TGridCellView.h"

#include <QString>
#include <string>

class SearchText {
public:
    SearchText(const QString& text, bool caseSensitive);

    bool FoundIn(const TGridCellView& cell) const;

private:
    bool FoundInAscii(std::string_view cell) const;
    bool FoundInText(QStringView cell) const;

    bool caseSensitive_;
    QString wanted_;        // trimmed, and upper-cased unless case sensitive
    bool wantedIsAscii_;
    std::string asciiWanted_;
};
