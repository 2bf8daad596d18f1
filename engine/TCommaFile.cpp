#include "engine/TCommaFile.h"

#include "engine/TParsedTable.h"
#include "platform/system/SystemFacts.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <memory>

#include <unistd.h>

namespace {

const char* const TooBigMessage =
    "The file was not loaded.\r\n\r\nThe file is too big to process efficiently in the memory "
    "that is available.";

// The file is read in pieces no longer than a field may be.
constexpr std::size_t PieceLength = 65352;

// Sizes are 32-bit; a file whose size does not fit cannot be held.
constexpr std::uint64_t LargestFile = std::numeric_limits<std::uint32_t>::max() - 1000u;

}  // namespace

TCommaFile::TCommaFile()
    : Rows(std::make_unique<TCommaFileRows>()),
      Buffer(std::make_shared<const std::string>()),
      parsed_(std::make_shared<TParsedTable>(Buffer, 0))
{
}

TCommaFile::~TCommaFile() = default;

bool TCommaFile::LoadFromFile(const std::string& path, bool reopen)
{
    if (Stream && !reopen) {
        Outcome = LoadOutcome::StreamHeld;
        return false;
    }
    try {
        const std::string pathCopy = path;
        Stream.reset();
        std::FILE* stream = std::fopen(pathCopy.c_str(), "rb+");
        if (!stream) {
            OpenError = errno;
            Outcome = LoadOutcome::NotOpened;
            return false;
        }
        Stream.reset(stream);
        if (fstat(fileno(stream), &FileStatus) != 0) {
            ReadError = errno;
            Outcome = LoadOutcome::NotRead;
            return false;
        }
        const auto fileSize = static_cast<std::uint64_t>(FileStatus.st_size);
        Size = static_cast<std::uint32_t>(std::min(fileSize, LargestFile + 1));
        if (!PassesMemoryTest(fileSize)) {
            RefuseAsTooBig();
            return false;
        }
        if (!ReadIntoBuffer(stream)) {
            Outcome = LoadOutcome::NotRead;
            return false;
        }
        Text = TSharedText(Buffer);
        FileName = pathCopy;
        return Parse();
    } catch (...) {
        // Nothing in these steps throws but an allocation.
        Outcome = LoadOutcome::OutOfMemory;
        return false;
    }
}

// Reads the file byte for byte into a fresh block, so that a NUL is kept like any other
// character. Size ends as the number of bytes actually read. Each piece is read into a small
// buffer that stays in the cache and appended to the block, so that the block's fresh pages
// are written once, by the copy, and not filled with zeros first.
bool TCommaFile::ReadIntoBuffer(std::FILE* stream)
{
    auto block = std::make_shared<std::string>();
    block->reserve(Size);
    const auto piece = std::make_unique_for_overwrite<char[]>(PieceLength);
    errno = 0;
    while (block->size() < Size) {
        const std::size_t wanted = std::min<std::size_t>(PieceLength, Size - block->size());
        const std::size_t n = std::fread(piece.get(), 1, wanted, stream);
        if (n == 0)
            break;
        block->append(piece.get(), n);
    }
    if (std::ferror(stream)) {
        ReadError = errno != 0 ? errno : EIO;
        return false;
    }
    Size = static_cast<std::uint32_t>(block->size());
    Buffer = std::move(block);
    return true;
}

bool TCommaFile::PassesMemoryTest(std::uint64_t size) const
{
    return size <= LargestFile && HasMemoryFor(static_cast<std::uint32_t>(size));
}

void TCommaFile::RefuseAsTooBig()
{
    Message = TooBigMessage;
    Outcome = LoadOutcome::TooBig;
}

bool TCommaFile::HasMemoryFor(std::uint32_t size) const
{
    try {
        MemoryStatus status;
        if (!Facts().GlobalMemoryStatus(status))
            return false;
        if (status.TotalPhys < 25ull * size)
            return false;
        return status.AvailPhys >= size;
    } catch (...) {
        return false;
    }
}

std::shared_ptr<const TableSnapshot> TCommaFile::Snapshot() const
{
    return parsed_;
}
