// libFuzzer target for the comma-file reader. Every input is read twice, by Parse exactly as
// a load hands over a file's bytes and by LoadFromFile from a file that holds them, and the
// outcome is checked:
// - against a plain reference reader that shares no code with the engine: the same verdict,
//   fault, fault position, Message, ErrorStart, ErrorEnd and every cell of every row read;
// - on success: the row objects and the snapshot agree, and writing the table again as
//   quoted fields (doubled quotes, commas, CR LF) and reading that text gives the same table;
// - a load keeps every byte in Text, and refuses a file over the (fake) memory figures with
//   the memory message before reading it.
// A broken check aborts, so libFuzzer keeps the input.

#include "engine/TCommaFile.h"
#include "fuzz/ReferenceReader.h"
#include "platform/system/SystemFacts.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using Table = std::vector<std::vector<std::string>>;

void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

bool ParseText(TCommaFile& file, std::string text)
{
    file.Text = std::move(text);
    file.Buffer = file.Text.Share();
    file.Size = static_cast<std::uint32_t>(file.Text.size());
    return file.Parse();
}

Table TableOf(TCommaFile& file)
{
    Table table;
    for (int r = 0; r < file.Rows->Count; ++r) {
        TCommaFileColumns& cells = *file.Rows->Get(r)->Columns;
        table.emplace_back();
        for (int c = 0; c < cells.Count; ++c) {
            TCommaFileColumn* cell = cells.Get(c);
            Require(cell != nullptr, "a cell inside the row is missing");
            Require(cell->Kind == 2, "a cell's kind is not 2");
            table.back().push_back(cell->Text);
        }
    }
    return table;
}

bool SameAsSnapshot(const TableSnapshot& snapshot, const Table& table)
{
    if (snapshot.RowCount() != static_cast<int>(table.size()))
        return false;
    for (int r = 0; r < snapshot.RowCount(); ++r) {
        const auto& row = table[static_cast<std::size_t>(r)];
        if (snapshot.CellCount(r) != static_cast<int>(row.size()))
            return false;
        for (int c = 0; c < snapshot.CellCount(r); ++c)
            if (snapshot.CellText(r, c) != row[static_cast<std::size_t>(c)])
                return false;
    }
    return true;
}

// The comma writer's rules: each cell between double quotes with its quotes doubled, cells
// joined by commas, every line ending in CR LF.
std::string CommaTextOf(const TCommaFile& quoting, const Table& table)
{
    std::string text;
    for (const auto& row : table) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::string field = row[c];
            quoting.DoubleQuotes(field);
            text += '"';
            text += field;
            text += c + 1 < row.size() ? "\"," : "\"";
        }
        text += "\r\n";
    }
    return text;
}

void CheckSuccess(TCommaFile& file)
{
    const Table table = TableOf(file);
    Require(SameAsSnapshot(*file.Snapshot(), table), "snapshot and rows differ");

    TCommaFile again;
    Require(ParseText(again, CommaTextOf(again, table)), "the re-written table is refused");
    Require(TableOf(again) == table, "the re-written table reads back differently");
}

void CheckAgainstReference(TCommaFile& file, bool valid, const ReferenceResult& expected)
{
    Require(valid == expected.Valid, "the verdict differs from the reference reader's");
    Require(file.Outcome == (valid ? TCommaFile::LoadOutcome::Loaded : TCommaFile::LoadOutcome::Invalid),
            "the outcome does not match the verdict");
    Require(TCommaFile::FaultName(file.Fault) == expected.Fault, "the fault differs from the reference reader's");
    Require(file.ErrorPosition == expected.Position, "ErrorPosition differs from the reference reader's");
    Require(file.Message == expected.Message, "Message differs from the reference reader's");
    Require(file.ErrorStart == expected.ErrorStart, "ErrorStart differs from the reference reader's");
    Require(file.ErrorEnd == expected.ErrorEnd, "ErrorEnd differs from the reference reader's");
    Require(TableOf(file) == expected.Rows, "the cells differ from the reference reader's");
    if (valid)
        CheckSuccess(file);
}

// Files of at most this many bytes pass the fake memory test; larger ones are refused.
constexpr std::uint32_t MemoryForBytes = 3000;

class SmallMachine : public SystemFacts {
public:
    bool GlobalMemoryStatus(MemoryStatus& status) const override
    {
        status = {25ull * MemoryForBytes, MemoryForBytes, MemoryForBytes, 1ull << 40};
        return true;
    }
};

// The file that LoadFromFile reads: a memory file named through /proc, rewritten per input.
std::string FileHolding(const std::string& bytes)
{
    static const int descriptor = memfd_create("fuzz-input", 0);
    Require(descriptor >= 0, "no memory file");
    Require(ftruncate(descriptor, 0) == 0, "cannot empty the memory file");
    Require(pwrite(descriptor, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
            "cannot write the memory file");
    return "/proc/self/fd/" + std::to_string(descriptor);
}

void CheckLoad(const std::string& bytes, const ReferenceResult& expected)
{
    static const SmallMachine machine;
    ScopedSystemFacts scope(machine);
    TCommaFile file;
    const bool valid = file.LoadFromFile(FileHolding(bytes), true);
    Require(file.Stream != nullptr, "the loaded file is not held open");
    if (bytes.size() > MemoryForBytes) {
        Require(!valid && file.Outcome == TCommaFile::LoadOutcome::TooBig, "a file over the memory figures is read");
        Require(file.Text.empty() && file.GetSize() == bytes.size(), "a refused file changed the text or lost its size");
        return;
    }
    Require(file.Text == bytes && file.GetSize() == bytes.size(), "the loaded text differs from the file");
    CheckAgainstReference(file, valid, expected);
}

}  // namespace

// The reader's tables are advised for huge pages, so each run would touch (and zero) a few
// megabytes; without them a run costs what its input costs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ReferenceResult expected = ReadReference(text);
    TCommaFile file;
    const bool valid = ParseText(file, text);
    CheckAgainstReference(file, valid, expected);
    CheckLoad(text, expected);
    return 0;
}
