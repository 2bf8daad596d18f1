#pragma once
// The rows of the table in order. Rows that the reader built are made on first use from the
// reader's compact table; once made, a row keeps its address until the table is discarded.
// Adding or filling a column over the whole table touches only the rows already made; the
// others keep the change in one record each, and show it when they are made.

#include "engine/TCOLVCollector.h"

#include <memory>
#include <string>

class TCommaFileRow;
class TParsedTable;
class TReaderRows;

class TCommaFileRows {
public:
    TCommaFileRows();
    ~TCommaFileRows();
    TCommaFileRows(const TCommaFileRows&) = delete;
    TCommaFileRows& operator=(const TCommaFileRows&) = delete;

    int Count = 0;
    std::unique_ptr<TCOLVCollector> Items;

    // A new row with no cells, at index 0 or at the end.
    TCommaFileRow* Add(bool atFront);
    // The row at the index; throws std::out_of_range outside 0 to Count - 1.
    TCommaFileRow* Get(int index);

    // Appends the rows of a table the reader built.
    void AttachParsed(std::shared_ptr<const TParsedTable> table);

    // The same as appending a cell (Kind 2) to the Columns of every row, with the text
    // first in row 0 and text in the others.
    void AddColumn(const std::string& first, const std::string& text);
    // The same as setting Text (and Kind 2) of cell col in every row from firstRow on that
    // holds such a cell.
    void FillColumn(int col, int firstRow, const std::string& text);

private:
    bool IsMade(int index) const;

    std::shared_ptr<TReaderRows> parsed_;
    int addedAtFront_ = 0;
};
