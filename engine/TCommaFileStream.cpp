// Loading from a pipe, FIFO or device: its size is unknown (fstat says 0), so it is read until
// its end into a block that grows, with the memory test applied to what has been read so far.

#include "engine/TCommaFile.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace {

// A pipe hands over at most this much per read; a device is read in the same steps.
constexpr std::size_t ReadStep = 65536;

}  // namespace

bool TCommaFile::LoadFromStream(int descriptor, const std::string& name)
{
    try {
        Stream.reset();
        if (fstat(descriptor, &FileStatus) != 0) {
            ReadError = errno;
            Outcome = LoadOutcome::NotRead;
            return false;
        }
        if (!ReadStreamIntoBuffer(descriptor))
            return false;
        Text = TSharedText(Buffer);
        FileName = name;
        return Parse();
    } catch (...) {
        // Nothing in these steps throws but an allocation.
        Outcome = LoadOutcome::OutOfMemory;
        return false;
    }
}

// On failure Text, Buffer and Size keep what they held, as after a failed memory test of a file.
bool TCommaFile::ReadStreamIntoBuffer(int descriptor)
{
    auto block = std::make_shared<std::string>();
    std::size_t total = 0;
    for (;;) {
        if (block->capacity() < total + ReadStep)
            block->reserve(std::max(2 * block->capacity(), total + ReadStep));
        block->resize(total + ReadStep);
        const ssize_t n = read(descriptor, block->data() + total, ReadStep);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ReadError = errno;
            Outcome = LoadOutcome::NotRead;
            return false;
        }
        if (n == 0)
            break;
        total += static_cast<std::size_t>(n);
        if (!PassesMemoryTest(total)) {
            RefuseAsTooBig();
            return false;
        }
    }
    block->resize(total);
    Size = static_cast<std::uint32_t>(total);
    Buffer = std::move(block);
    return true;
}
