#pragma once
// Benchmarks whose cases print several figures each: the table of cases with the meaning of
// each figure, every case run on a file several times (each run a fresh child process), and
// the medians printed. The runs go round the cases in turn, so that a spell of load on the
// machine falls on all of them alike rather than on one case's runs, and every other round
// goes backwards: a case runs faster or slower after one that left much memory to the kernel
// (fresh pages, huge pages to assemble), so no case should always follow the same one.

#include "bench/support/ChildRun.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

struct BenchCase {
    const char* Name;
    std::vector<const char*> Figures;  // the unit and meaning of each figure the case prints
};

// What a child prints: its case's figures on one line.
inline int PrintChildFigures(const std::vector<double>& values)
{
    for (const double v : values)
        std::printf("%.6f ", v);
    std::printf("\n");
    return 0;
}

struct FileResults {
    std::string Name;  // the file name without its folder
    double MB = 0;     // its size in MiB
    std::vector<Figures> Cases;  // in the order of the case table
};

// command(case name) is the child's command line for that case.
inline FileResults RunCases(const std::vector<BenchCase>& cases, const std::string& path, int runs,
                            const std::function<std::vector<std::string>(const char*)>& command)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "no file %s\n", path.c_str());
        std::exit(2);
    }
    std::vector<std::vector<Figures>> samples(cases.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::size_t c = run % 2 ? cases.size() - 1 - i : i;
            samples[c].push_back(RunFigures(command(cases[c].Name)));
        }
    }
    FileResults results{path.substr(path.find_last_of('/') + 1), double(st.st_size) / 1048576.0, {}};
    for (std::size_t c = 0; c < cases.size(); ++c) {
        results.Cases.push_back(MedianFigures(samples[c]));
        const Figures& r = results.Cases.back();
        std::printf("%-16s %7.1f %-10s", results.Name.c_str(), results.MB, cases[c].Name);
        for (std::size_t i = 0; i < cases[c].Figures.size(); ++i)
            std::printf(" %9.3f %-15s", r.Value(i), cases[c].Figures[i]);
        std::printf(" peak %7.1f MB  (best %.3f)\n", r.PeakMB, r.BestFirst);
    }
    std::fflush(stdout);
    return results;
}
