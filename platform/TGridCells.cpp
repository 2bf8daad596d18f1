/*
 * Keeps the cells written into a grid in an open-addressing hash table whose slots point into one
 * UTF-16 arena, beside column stretches, a computed range of record numbers and an attached table
 * snapshot. Get consults these in that order; Set, Fill, SetRecordNumbers, Attach and the count
 * setters each drop or cut whatever a lower layer would otherwise wrongly hide or show. Slots are
 * never emptied one by one: removal always goes through Rehash, which rebuilds the table, so
 * probing can stop at the first empty slot without tombstones.
 */
#include "platform/TGridCells.h"

#include "engine/TableSnapshot.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// A power of two, as SlotIndex masks with size - 1; Grow and Rehash keep it one.
constexpr std::size_t InitialCapacity = 64;

// The row sits in the upper 32 bits, so keys sort by row, then by column.
int RowOfKey(std::uint64_t key) { return int(key >> 32); }
int ColOfKey(std::uint64_t key) { return int(key & 0xFFFFFFFFu); }

} // namespace

TGridCells::TGridCells()
    : slots_(InitialCapacity, Slot{EmptyKey, 0, 0})
{
}

TGridCells::~TGridCells() = default;

void TGridCells::SetRowCount(int count)
{
    count = std::max(count, 0);
    if (count < rowCount_) {
        // The limits keep snapshot cells dropped by shrinking from coming back when the grid grows
        // again: shrinking 100 rows to 10 and back to 100 leaves rows 10 to 99 empty.
        snapshotRowLimit_ = std::min(snapshotRowLimit_, count);
        numberedLast_ = std::min(numberedLast_, count - 1);
        DropCells([count](int, int row) { return row >= count; });
        CutStretches([count](const Stretch& s) { return s.FirstRow >= count; }, count);
    }
    rowCount_ = count;
}

void TGridCells::SetColCount(int count)
{
    count = std::max(count, 0);
    if (count < colCount_) {
        snapshotColLimit_ = std::min(snapshotColLimit_, count);
        // Without columns there is no column 0, so the numbered range is emptied; any other count
        // keeps it.
        if (count == 0)
            numberedLast_ = numberedFirst_ - 1;
        DropCells([count](int col, int) { return col >= count; });
        // Only columns are cut here, so INT_MAX leaves every stretch's rows as they were.
        CutStretches([count](const Stretch& s) { return s.Col >= count; }, INT_MAX);
    }
    colCount_ = count;
}

bool TGridCells::Contains(int col, int row) const
{
    return col >= 0 && row >= 0 && col < colCount_ && row < rowCount_;
}

QString TGridCells::Get(int col, int row) const
{
    if (!Contains(col, row))
        return QString();
    // An empty overlay skips the hash lookup.
    if (used_ != 0) {
        if (const Slot* slot = Find(KeyOf(col, row)))
            return QString(reinterpret_cast<const QChar*>(arena_.data() + slot->offset), slot->length);
    }
    if (const Stretch* stretch = StretchAt(col, row))
        return stretch->Text;
    // Fill never makes a stretch in column 0, so record numbers are not hidden by a stretch.
    if (col == 0 && IsNumbered(row))
        return QString::number(row);
    return DecodeText(SnapshotText(col, row), encoding_);
}

std::string_view TGridCells::SnapshotText(int col, int row) const
{
    if (!snapshot_ || row >= snapshotRowLimit_ || col >= snapshotColLimit_)
        return {};
    // Grid coordinates become table coordinates; rows of the table may have different cell counts,
    // hence CellCount(i).
    const int i = row - snapshotFirstRow_;
    const int j = col - snapshotFirstCol_;
    if (i < 0 || j < 0 || i >= snapshot_->RowCount() || j >= snapshot_->CellCount(i))
        return {};
    return snapshot_->CellText(i, j);
}

const TGridCells::Stretch* TGridCells::StretchAt(int col, int row) const
{
    // Searched from the back, so the stretch written last wins where stretches overlap.
    for (auto s = stretches_.rbegin(); s != stretches_.rend(); ++s) {
        if (s->Col == col && row >= s->FirstRow && row <= s->LastRow)
            return &*s;
    }
    return nullptr;
}

// Drops the stretches that pass the test and ends the others before rowLimit.
void TGridCells::CutStretches(const std::function<bool(const Stretch&)>& drop, int rowLimit)
{
    std::erase_if(stretches_, drop);
    for (Stretch& s : stretches_)
        s.LastRow = std::min(s.LastRow, rowLimit - 1);
}

void TGridCells::Fill(int col, int firstRow, int lastRow, const QString& text)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, rowCount_ - 1);
    if (col < 0 || col >= colCount_ || lastRow < firstRow)
        return;
    // Column 0 is left to the cells themselves: record numbers set later must win there.
    if (col == 0) {
        for (int row = firstRow; row <= lastRow; ++row)
            Set(col, row, text);
        return;
    }
    // Written cells would hide the new stretch, so those in its range go.
    DropCells([=](int c, int row) { return c == col && row >= firstRow && row <= lastRow; });
    // A stretch that the new one covers can never show again.
    std::erase_if(stretches_, [=](const Stretch& s) {
        return s.Col == col && s.FirstRow >= firstRow && s.LastRow <= lastRow;
    });
    stretches_.push_back(Stretch{col, firstRow, lastRow, text});
}

void TGridCells::Set(int col, int row, const QString& text)
{
    if (!Contains(col, row))
        return;
    const std::uint64_t key = KeyOf(col, row);
    const auto length = std::uint32_t(text.size());
    Slot& slot = slots_[SlotIndex(key)];
    if (slot.key == key) {
        // A text no longer than the old one is written in place, and the unused tail counts as
        // garbage; a longer one is appended and the whole old stretch becomes garbage.
        if (length <= slot.length) {
            std::memcpy(arena_.data() + slot.offset, text.constData(), length * sizeof(char16_t));
        } else {
            garbage_ += slot.length;
            slot.offset = Append(text.constData(), length);
        }
        garbage_ += slot.length - std::min(slot.length, length);
        slot.length = length;
        CompactIfWasteful();
        return;
    }
    Insert(key, text);
}

void TGridCells::Attach(std::shared_ptr<const TableSnapshot> snapshot, int firstRow, int firstCol,
                        TextEncoding encoding)
{
    snapshot_ = std::move(snapshot);
    snapshotFirstRow_ = firstRow;
    snapshotFirstCol_ = firstCol;
    snapshotRowLimit_ = INT_MAX;
    snapshotColLimit_ = INT_MAX;
    encoding_ = encoding;
    // Record numbers in rows the table covers would hide its column 0, so they end before the
    // table.
    if (firstCol == 0)
        numberedLast_ = std::min(numberedLast_, firstRow - 1);
    // Written cells inside the table's area would hide it; cells left of it or above it stay.
    DropCells([firstRow, firstCol](int col, int row) { return row >= firstRow && col >= firstCol; });
    // Stretches inside the table end where it begins.
    for (Stretch& s : stretches_) {
        if (s.Col >= firstCol)
            s.LastRow = std::min(s.LastRow, firstRow - 1);
    }
    std::erase_if(stretches_, [](const Stretch& s) { return s.LastRow < s.FirstRow; });
}

void TGridCells::SetRecordNumbers(int firstRow, int lastRow)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, rowCount_ - 1);
    if (colCount_ == 0 || lastRow < firstRow)
        return;
    DropCells([=](int col, int row) { return col == 0 && row >= firstRow && row <= lastRow; });
    // Ranges that overlap or touch merge: numbered rows 1 to 10 and a call for 11 to 20 give 1 to
    // 20, while a call for 30 to 40 stores 1 to 10 as cells and numbers 30 to 40.
    const bool joins = HasRecordNumbers() && firstRow <= numberedLast_ + 1 && lastRow + 1 >= numberedFirst_;
    if (joins) {
        numberedFirst_ = std::min(numberedFirst_, firstRow);
        numberedLast_ = std::max(numberedLast_, lastRow);
        return;
    }
    // Only one stretch of rows is computed; an earlier one apart from the new one is written
    // out as ordinary cells.
    if (HasRecordNumbers())
        StoreRecordNumbers();
    numberedFirst_ = firstRow;
    numberedLast_ = lastRow;
}

void TGridCells::StoreRecordNumbers()
{
    const int first = numberedFirst_;
    const int last = numberedLast_;
    // The range is emptied before inserting, and rows that already hold a written cell keep it.
    numberedLast_ = numberedFirst_ - 1;
    for (int row = first; row <= last; ++row) {
        const std::uint64_t key = KeyOf(0, row);
        if (!Find(key))
            Insert(key, QString::number(row));
    }
}

std::uint64_t TGridCells::KeyOf(int col, int row)
{
    // Going through uint32 keeps negative values from spreading into the row bits; Contains
    // rejects them before any key is made in Set.
    return (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(col);
}

// Linear probing in a power-of-two table: the slot holding the key, or the empty slot where
// it belongs.
std::size_t TGridCells::SlotIndex(std::uint64_t key) const
{
    const std::size_t mask = slots_.size() - 1;
    std::uint64_t h = key;  // the finaliser of splitmix64 spreads rows and columns alike
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    std::size_t i = std::size_t(h) & mask;
    // The load limit in Insert keeps at least one slot empty, so this loop ends.
    while (slots_[i].key != key && slots_[i].key != EmptyKey)
        i = (i + 1) & mask;
    return i;
}

const TGridCells::Slot* TGridCells::Find(std::uint64_t key) const
{
    const Slot& slot = slots_[SlotIndex(key)];
    return slot.key == key ? &slot : nullptr;
}

void TGridCells::Insert(std::uint64_t key, const QString& text)
{
    // Grows before the table passes three quarters full: 64 slots take 48 cells, and the 49th
    // doubles them.
    if ((used_ + 1) * 4 > slots_.size() * 3)
        Grow();
    Slot& slot = slots_[SlotIndex(key)];
    const auto length = std::uint32_t(text.size());
    slot = Slot{key, Append(text.constData(), length), length};
    ++used_;
}

// Doubles the table; the texts stay where they are in the arena.
void TGridCells::Grow()
{
    // Offsets stay valid because the arena is left untouched, only the slots are placed again.
    std::vector<Slot> old(slots_.size() * 2, Slot{EmptyKey, 0, 0});
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.key != EmptyKey)
            slots_[SlotIndex(slot.key)] = slot;
    }
}

// Rebuilds the table with the given capacity, keeping the cells that pass the test, and
// packs their texts into a fresh arena.
void TGridCells::Rehash(std::size_t capacity, const std::function<bool(int col, int row)>& keep)
{
    std::vector<Slot> old(capacity, Slot{EmptyKey, 0, 0});
    old.swap(slots_);
    std::vector<char16_t> oldArena;
    oldArena.swap(arena_);
    // Garbage is reset because only the kept texts are copied into the new arena.
    used_ = 0;
    garbage_ = 0;
    for (const Slot& slot : old) {
        if (slot.key == EmptyKey || !keep(ColOfKey(slot.key), RowOfKey(slot.key)))
            continue;
        Slot& fresh = slots_[SlotIndex(slot.key)];
        fresh = Slot{slot.key, Append(reinterpret_cast<const QChar*>(oldArena.data() + slot.offset), slot.length),
                     slot.length};
        ++used_;
    }
}

// Removes the stored cells that pass the test; the table is rebuilt only when there are any.
void TGridCells::DropCells(const std::function<bool(int col, int row)>& drop)
{
    // The scan first looks for a match, so a call that drops nothing costs no rebuild.
    const bool any = std::any_of(slots_.begin(), slots_.end(), [&](const Slot& slot) {
        return slot.key != EmptyKey && drop(ColOfKey(slot.key), RowOfKey(slot.key));
    });
    if (any)
        Rehash(slots_.size(), [&](int col, int row) { return !drop(col, row); });
}

void TGridCells::CompactIfWasteful()
{
    // Compaction needs both over 2^20 wasted code units and waste above half the arena, so small
    // grids never rebuild for it.
    if (garbage_ > (std::size_t(1) << 20) && garbage_ > arena_.size() / 2)
        Rehash(slots_.size(), [](int, int) { return true; });
}

std::uint32_t TGridCells::Append(const QChar* text, std::uint32_t length)
{
    // Offsets and lengths are in UTF-16 code units and are held in 32 bits.
    const auto offset = std::uint32_t(arena_.size());
    arena_.insert(arena_.end(), reinterpret_cast<const char16_t*>(text),
                  reinterpret_cast<const char16_t*>(text) + length);
    return offset;
}
