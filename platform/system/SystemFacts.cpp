/*
 * Answers questions about the machine on Linux by reading /proc files, sysfs flags, statfs, uname,
 * getrlimit and std::filesystem, with small helpers in the anonymous namespace that parse memory
 * listings and classify filesystems. Facts() returns whatever SystemFacts the single pointer slot
 * in InstalledFacts holds, and that slot starts out pointing at a static default instance.
 * ScopedSystemFacts saves that pointer in its constructor and puts it back in its destructor.
 * Scopes must therefore end in the reverse order of their creation, and each installed object must
 * outlive its scope.
 */
#include "platform/system/SystemFacts.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>

namespace {

// Filesystem magic numbers (statfs f_type).
constexpr unsigned long NfsMagic = 0x6969;
constexpr unsigned long SmbMagic = 0x517B;
constexpr unsigned long CifsMagic = 0xFF534D42;
constexpr unsigned long Smb2Magic = 0xFE534D42;
constexpr unsigned long V9fsMagic = 0x01021997;
constexpr unsigned long AfsMagic = 0x5346414F;
constexpr unsigned long KafsMagic = 0x6B414653;
constexpr unsigned long CodaMagic = 0x73757245;
constexpr unsigned long Iso9660Magic = 0x9660;
constexpr unsigned long UdfMagic = 0x15013346;
constexpr unsigned long TmpfsMagic = 0x01021994;
constexpr unsigned long RamfsMagic = 0x858458F6;

// A value in kB from a "Key:   123 kB" listing, in bytes; false when the key is missing.
bool MemInfoBytes(const std::string& text, const std::string& key, std::uint64_t& bytes)
{
    // The first line that starts with the key and a colon decides the result; the colon keeps a
    // shorter key from matching a longer one. If that line has no number, the result is false with
    // no further search.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, key.size() + 1, key + ":") != 0)
            continue;
        // Example: for key "MemTotal", the line "MemTotal:  16000 kB" leaves " 16000 kB", the
        // extraction skips the blanks and reads 16000, and bytes becomes 16384000.
        std::istringstream value(line.substr(key.size() + 1));
        std::uint64_t kb = 0;
        if (!(value >> kb))
            return false;
        bytes = kb * 1024;
        return true;
    }
    return false;
}

// A file that cannot be opened yields an empty string, which MemInfoBytes then treats as every key
// missing.
std::string ReadWholeFile(const char* path)
{
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Only a readable integer equal to exactly 1 counts; a missing file or other text gives false.
bool SysfsRemovable(const std::string& folder)
{
    std::ifstream flag(folder + "/removable");
    int value = 0;
    return flag >> value && value == 1;
}

// True when the block device that holds the filesystem is marked removable in sysfs; a
// partition carries the flag on its parent disk.
bool OnRemovableDevice(const std::string& path)
{
    // st_dev names the device of the filesystem that holds the path, so /sys/dev/block/MAJOR:MINOR
    // leads to that device's sysfs folder, and "/.." from there reaches the parent disk.
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return false;
    const std::string device = "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                               std::to_string(minor(st.st_dev));
    return SysfsRemovable(device) || SysfsRemovable(device + "/..");
}

// Only types outside the remote, optical and memory lists reach the sysfs probe, which then splits
// removable from fixed.
int DriveTypeOfFilesystem(unsigned long type, const std::string& path)
{
    switch (type) {
    case NfsMagic: case SmbMagic: case CifsMagic: case Smb2Magic:
    case V9fsMagic: case AfsMagic: case KafsMagic: case CodaMagic:
        return DRIVE_REMOTE;
    case Iso9660Magic: case UdfMagic:
        return DRIVE_CDROM;
    case TmpfsMagic: case RamfsMagic:
        return DRIVE_RAMDISK;
    default:
        return OnRemovableDevice(path) ? DRIVE_REMOVABLE : DRIVE_FIXED;
    }
}

// A function-local static slot is set up on first use, so Facts and ScopedSystemFacts share one
// pointer without depending on static initialisation order; the default object lives until the
// program ends.
const SystemFacts*& InstalledFacts()
{
    static const SystemFacts machine;
    static const SystemFacts* current = &machine;
    return current;
}

}  // namespace

// On false, status may already hold TotalPhys, because the fields are written as they are read.
bool SystemFacts::GlobalMemoryStatus(MemoryStatus& status) const
{
    const std::string meminfo = ReadWholeFile("/proc/meminfo");
    std::uint64_t swapFree = 0;
    if (!MemInfoBytes(meminfo, "MemTotal", status.TotalPhys) ||
        !MemInfoBytes(meminfo, "MemAvailable", status.AvailPhys))
        return false;
    // A missing SwapFree leaves swapFree at 0, so AvailPageFile falls back to AvailPhys alone.
    MemInfoBytes(meminfo, "SwapFree", swapFree);
    status.AvailPageFile = status.AvailPhys + swapFree;

    // 2^47 is used when getrlimit fails or the limit is infinite. Example: with VmSize 1000 kB,
    // AvailVirtual is 2^47 − 1024000.
    std::uint64_t limit = std::uint64_t{1} << 47;
    struct rlimit as;
    if (getrlimit(RLIMIT_AS, &as) == 0 && as.rlim_cur != RLIM_INFINITY)
        limit = as.rlim_cur;
    std::uint64_t used = 0;
    MemInfoBytes(ReadWholeFile("/proc/self/status"), "VmSize", used);
    // When usage exceeds the limit, the result is clamped to 0 instead of wrapping around.
    status.AvailVirtual = limit > used ? limit - used : 0;
    return true;
}

// An empty path means the current folder. Only ENOENT and ENOTDIR walk upward; any other error
// gives DRIVE_UNKNOWN. Example: for "/mnt/d/x/y.txt" where only /mnt/d exists, y.txt and x fail,
// and /mnt/d decides.
int SystemFacts::GetDriveType(const std::string& path) const
{
    std::filesystem::path at = path.empty() ? std::filesystem::path(".") : std::filesystem::path(path);
    for (;;) {
        struct statfs fs;
        if (statfs(at.c_str(), &fs) == 0)
            return DriveTypeOfFilesystem(static_cast<unsigned long>(fs.f_type), at.string());
        if (errno != ENOENT && errno != ENOTDIR)
            return DRIVE_UNKNOWN;
        // The walk stops at a bare root or after "." itself fails.
        if (!at.has_relative_path() || at == ".")
            return DRIVE_NO_ROOT_DIR;
        // The nearest existing folder decides; a relative path starts from the current one.
        at = at.has_parent_path() ? at.parent_path() : std::filesystem::path(".");
    }
}

int SystemFacts::GetDriveTypeOfCurrentDirectory() const
{
    // An empty result from CurrentDirectory becomes "." inside GetDriveType.
    return GetDriveType(CurrentDirectory());
}

int SystemFacts::OsMajorVersion() const
{
    struct utsname name;
    if (uname(&name) != 0)
        return 0;
    // atoi reads the leading digits of the release, so "5.15.0" gives 5; a release that does not
    // start with a digit gives 0.
    return std::atoi(name.release);
}

std::string SystemFacts::CurrentDirectory() const
{
    std::error_code error;
    // On failure, current_path with an error_code returns an empty path, which sends control to
    // the fallback below.
    const std::string current = std::filesystem::current_path(error).string();
    if (!current.empty())
        return current;
    // getcwd fails for a deleted folder; the kernel still knows its name.
    std::string linked = std::filesystem::read_symlink("/proc/self/cwd", error).string();
    constexpr std::string_view deleted = " (deleted)";
    if (linked.ends_with(deleted))
        linked.resize(linked.size() - deleted.size());
    // error now reflects read_symlink, because that call overwrote it.
    return error ? std::string() : linked;
}

bool SystemFacts::SetCurrentDirectory(const std::string& folder) const
{
    std::error_code error;
    std::filesystem::current_path(folder, error);
    return !error;
}

std::time_t SystemFacts::Now() const
{
    return std::time(nullptr);
}

int SystemFacts::RandomBelow(int bound) const
{
    if (bound <= 1)
        return 0;
    // One generator, seeded once and shared by every call and every instance.
    static std::mt19937 generator{std::random_device{}()};
    // Example: bound 6 draws from 0 to 5.
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

const SystemFacts& Facts()
{
    return *InstalledFacts();
}

// The previous pointer is saved before the new one is installed, so nested scopes unwind
// correctly.
ScopedSystemFacts::ScopedSystemFacts(const SystemFacts& facts) : previous_(InstalledFacts())
{
    InstalledFacts() = &facts;
}

ScopedSystemFacts::~ScopedSystemFacts()
{
    InstalledFacts() = previous_;
}
