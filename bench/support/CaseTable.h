#pragma once
// Benchmarks whose cases print several figures each: the table of cases with the meaning of
// each figure, every case run on a file several times (each run a fresh child process), and
// the medians printed. The runs go round the cases in turn, so that a spell of load on the
// machine falls on all of them alike rather than on one case's runs, and every other round
// goes backwards: a case runs faster or slower after one that left much memory to the kernel
// (fresh pages, huge pages to assemble), so no case should always follow the same one. A ratio
// of two cases is taken within each round and the median of those ratios is given.
//
// The figures that goals are stated in are printed on lines of the form
//   GOAL <name> <figure>
// which bench/summary gathers into one table.

#include "bench/support/ChildRun.h"

#include <cmath>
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
    double MB = 0;     // its size
    std::vector<Figures> Cases;  // the medians, in the order of the case table
    std::vector<std::vector<Figures>> Runs;  // [case][round]

    // The median over the rounds of figure fa of case a divided by figure fb of case b.
    double Ratio(std::size_t a, std::size_t b, std::size_t fa = 0, std::size_t fb = 0) const
    {
        std::vector<double> ratios;
        for (std::size_t r = 0; r < Runs[a].size() && r < Runs[b].size(); ++r)
            ratios.push_back(Runs[a][r].Value(fa) / Runs[b][r].Value(fb));
        return Median(ratios);
    }

    // The median over the rounds of what case a's peak RSS exceeds case b's by, in file sizes.
    double PeakAddedPerFile(std::size_t a, std::size_t b) const
    {
        std::vector<double> added;
        for (std::size_t r = 0; r < Runs[a].size() && r < Runs[b].size(); ++r)
            added.push_back((Runs[a][r].PeakMB - Runs[b][r].PeakMB) / MB);
        return Median(added);
    }

    // "100MB" for a file of about 100 MB: the size part of a goal's name.
    std::string SizeLabel() const { return std::to_string(std::lround(MB)) + "MB"; }
};

// One line for bench/summary: the goal's name and the figure it is judged by.
inline void PrintGoal(const std::string& name, double figure)
{
    std::printf("GOAL %s %.3f\n", name.c_str(), figure);
}

// command(case name) is the child's command line for that case.
inline FileResults RunCases(const std::vector<BenchCase>& cases, const std::string& path, int runs,
                            const std::function<std::vector<std::string>(const char*)>& command)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "no file %s\n", path.c_str());
        std::exit(2);
    }
    FileResults results{path.substr(path.find_last_of('/') + 1), MegaBytes(double(st.st_size)), {}, {}};
    results.Runs.resize(cases.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::size_t c = run % 2 ? cases.size() - 1 - i : i;
            results.Runs[c].push_back(RunFigures(command(cases[c].Name)));
        }
    }
    std::printf("%-16s %8s %-10s  medians of %d runs (peak RSS, and the best run of the first figure)\n", "file",
                "MB", "case", runs);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        results.Cases.push_back(MedianFigures(results.Runs[c]));
        const Figures& r = results.Cases.back();
        std::printf("%-16s %8.1f %-10s", results.Name.c_str(), results.MB, cases[c].Name);
        for (std::size_t i = 0; i < cases[c].Figures.size(); ++i)
            std::printf(" %9.3f %-15s", r.Value(i), cases[c].Figures[i]);
        std::printf(" peak %7.1f MB  (best %.3f)\n", r.PeakMB, r.BestFirst);
    }
    std::fflush(stdout);
    return results;
}
