#pragma once
// The first offending cell of the last offending row, noted while the cells are measured. A
// cell offends when its text, or (for the XML document) its column label, holds a line feed,
// a carriage return or a backspace; after the first offending cell of a row the rest of that
// row is not examined.

#include <cstddef>
#include <vector>

struct ExportRefusalScan {
    std::vector<bool> badLabel;  // by grid column
    bool found = false;
    int col = 0;
    int row = -1;

    void Note(bool disallowedInCell, int c, int r)
    {
        if (found && row == r)
            return;
        const bool badLabelHere = std::size_t(c) < badLabel.size() && badLabel[std::size_t(c)];
        if (badLabelHere || disallowedInCell) {
            found = true;
            col = c;
            row = r;
        }
    }
};
