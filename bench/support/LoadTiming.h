#pragma once
// The yardsticks of several benchmarks, on the same file: the fresh read of the file into new
// memory (the floor), the engine's LoadFromFile, and Python's csv module holding the whole
// table (the baseline, run as `python3 -c PythonCsvScript FILE`; it prints its seconds).

#include "bench/support/ChildRun.h"
#include "engine/TCommaFile.h"

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Each gives its wall seconds, and the processor seconds of the process over the same span
// in cpuSeconds when asked: on a machine shared with other work the wall time holds the
// waits for a processor, the processor time does not.
inline double TimeLoadFromFile(const std::string& path, double* cpuSeconds = nullptr)
{
    const double cpuStart = CpuSeconds();
    const auto start = Clock::now();
    TCommaFile file;
    if (!file.LoadFromFile(path, true))
        std::exit(3);
    if (cpuSeconds)
        *cpuSeconds = CpuSeconds() - cpuStart;
    return SecondsSince(start);
}

inline double TimeFreshRead(const std::string& path, double* cpuSeconds = nullptr)
{
    const double cpuStart = CpuSeconds();
    const auto start = Clock::now();
    const int fd = open(path.c_str(), O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        std::exit(3);
    char* block = static_cast<char*>(std::malloc(st.st_size + 1));
    off_t total = 0;
    while (total < st.st_size) {
        const ssize_t n = read(fd, block + total, st.st_size - total);
        if (n <= 0)
            std::exit(3);
        total += n;
    }
    close(fd);
    if (cpuSeconds)
        *cpuSeconds = CpuSeconds() - cpuStart;
    const double seconds = SecondsSince(start);
    std::free(block);
    return seconds;
}

inline const char* const PythonCsvScript =
    "import csv, sys, time\n"
    "start = time.perf_counter()\n"
    "with open(sys.argv[1], newline='', encoding='latin-1') as f:\n"
    "    rows = list(csv.reader(f))\n"
    "print(time.perf_counter() - start)\n";

inline std::vector<std::string> PythonCsvCommand(const std::string& path)
{
    return {"python3", "-c", PythonCsvScript, path};
}
