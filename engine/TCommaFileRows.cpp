/*
 * Keeps the table's rows as pointers in a TCOLVCollector and deletes every made row in the
 * destructor. AttachParsed wraps the reader's table in a TReaderRows and appends one null place
 * per reader row. Get turns a null place into a row whose Columns attach to that reader row, then
 * keeps it. AddColumn and FillColumn change made rows directly and pass the change to the
 * TReaderRows for the rest.
 */
#include "engine/TCommaFileRows.h"

#include "engine/TCommaFileRow.h"
#include "engine/TCommaFileColumn.h"
#include "engine/TParsedTable.h"
#include "engine/TReaderRows.h"

#include <algorithm>
#include <new>

TCommaFileRows::TCommaFileRows() : Items(std::make_unique<TCOLVCollector>()) {}

TCommaFileRows::~TCommaFileRows()
{
    for (void* item : *Items->List)
        delete static_cast<TCommaFileRow*>(item);
}

TCommaFileRow* TCommaFileRows::Add(bool atFront)
{
    auto row = std::make_unique<TCommaFileRow>();
    Items->Add(row.get(), atFront);
    if (atFront)
        ++addedAtFront_;
    ++Count;
    return row.release();
}

TCommaFileRow* TCommaFileRows::Get(int index)
{
    auto* row = static_cast<TCommaFileRow*>(Items->Get(index));
    if (row || !parsed_)
        return row;
    // A null place holds a row of the reader's table, made now and kept.
    auto made = std::make_unique<TCommaFileRow>();
    made->Columns->AttachParsed(parsed_, index - addedAtFront_);
    Items->Put(index, made.get());
    return made.release();
}

void TCommaFileRows::AttachParsed(std::shared_ptr<const TParsedTable> table)
{
    const int rows = table->RowCount();
    parsed_ = std::make_shared<TReaderRows>(std::move(table));
    // Rows already present sit before the reader's; with 2 of them, place 5 maps to reader row 3,
    // and each later front Add raises the offset by one.
    addedAtFront_ = Count;
    Items->AddPlaces(rows);
    Count += rows;
}

bool TCommaFileRows::IsMade(int index) const
{
    return (*Items->List)[std::size_t(index)] != nullptr;
}

void TCommaFileRows::AddColumn(const std::string& first, const std::string& text)
{
    for (int r = 0; r < Count; ++r) {
        // An unmade row gets the change from parsed_ when Get makes it, so adding a cell here too
        // would give it twice.
        if (!IsMade(r))
            continue;
        TCommaFileColumn* cell = Get(r)->Columns->Add(false);
        if (!cell)
            throw std::bad_alloc();
        cell->Text = r == 0 ? first : text;
        cell->Kind = 2;
    }
    // Row 0 is a reader's row only when no row came before the reader's.
    if (parsed_)
        parsed_->AddColumn(Count > 0 && !IsMade(0) ? 0 : -1, first, text);
}

void TCommaFileRows::FillColumn(int col, int firstRow, const std::string& text)
{
    for (int r = std::max(firstRow, 0); r < Count; ++r) {
        if (!IsMade(r))
            continue;
        if (TCommaFileColumn* cell = Get(r)->Columns->Get(col)) {
            cell->Text = text;
            cell->Kind = 2;
        }
    }
    if (parsed_)
        parsed_->FillColumn(col, firstRow - addedAtFront_, text);
}
