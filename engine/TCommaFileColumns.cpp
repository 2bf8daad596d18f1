/*
 * Holds one row's cells as pointers in a TCOLVCollector and deletes them in the destructor.
 * AttachParsed appends one null place per cell of a reader's row, and Get makes such a cell on
 * first access and keeps it.
 */
#include "engine/TCommaFileColumns.h"

#include "engine/TCommaFileColumn.h"
#include "engine/TReaderRows.h"

TCommaFileColumns::TCommaFileColumns() : Items(std::make_unique<TCOLVCollector>()) {}

TCommaFileColumns::~TCommaFileColumns()
{
    Count = 0;
    for (void* item : *Items->List)
        delete static_cast<TCommaFileColumn*>(item);
}

TCommaFileColumn* TCommaFileColumns::Add(bool atFront)
{
    try {
        auto cell = std::make_unique<TCommaFileColumn>();
        Items->Add(cell.get(), atFront);
        if (atFront)
            ++addedAtFront_;
        ++Count;
        // Released only after Items took the pointer, so a throw from Items->Add deletes the cell
        // instead of leaking it.
        return cell.release();
    } catch (...) {
        return nullptr;
    }
}

TCommaFileColumn* TCommaFileColumns::Get(int index)
{
    try {
        auto* cell = static_cast<TCommaFileColumn*>(Items->Get(index));
        if (cell || !parsed_)
            return cell;
        // A null place holds a cell of the reader's table, made now and kept.
        auto made = std::make_unique<TCommaFileColumn>();
        // Cells present before AttachParsed, plus front Adds since, shift the reader's columns;
        // with 2 such cells, index 3 reads reader column 1.
        made->Text = parsed_->CellText(parsedRow_, index - addedAtFront_);
        Items->Put(index, made.get());
        return made.release();
    } catch (...) {
        return nullptr;
    }
}

void TCommaFileColumns::AttachParsed(std::shared_ptr<const TReaderRows> rows, int row)
{
    const int cells = rows->CellCount(row);
    parsed_ = std::move(rows);
    parsedRow_ = row;
    addedAtFront_ = Count;
    Items->AddPlaces(cells);
    Count += cells;
}
