#pragma once
// The rows the reader built, as they read before anyone has asked for them as row objects:
// the reader's compact table, plus what whole-column operations did to them since. A column
// added to every row is one record (its text in the first row and in the others), and a
// column filled with one value is one record, so neither costs an object per row.

#include <memory>
#include <string>
#include <vector>

class TParsedTable;

class TReaderRows {
public:
    explicit TReaderRows(std::shared_ptr<const TParsedTable> table);

    int RowCount() const;
    // The reader's cells of the row and the columns added since.
    int CellCount(int row) const;
    // The text of a cell the row holds (0 <= col < CellCount(row)).
    std::string CellText(int row, int col) const;

    // Appends a cell to every row: headRow (or none, when -1) reads head, the others text.
    void AddColumn(int headRow, const std::string& head, const std::string& text);
    // Cell col of every row from firstRow on reads text, in the rows that hold that cell now.
    void FillColumn(int col, int firstRow, const std::string& text);

private:
    struct AddedColumn {
        int HeadRow;
        std::string Head;
        std::string Text;
    };
    struct Fill {
        int Col;
        int FirstRow;
        int AddedBefore;  // columns added when the fill was made: rows shorter than Col then keep theirs
        std::string Text;
    };

    int ReaderCells(int row) const;

    std::shared_ptr<const TParsedTable> table_;
    std::vector<AddedColumn> added_;
    std::vector<Fill> fills_;
};
