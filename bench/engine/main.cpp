// Engine benchmark: on each file, several rounds of
//   floor   reading the file into a freshly allocated buffer,
//   load    TCommaFile::LoadFromFile,
//   check   colvane-check on the file, the whole process from its start to its exit (its own
//           peak RSS is the second figure),
//   save    TCommaFile::SaveToFile of the same text to a .csv name (write and re-parse),
//   python  Python's csv module holding the whole table (list(csv.reader(f))),
// each run in a fresh child process so that peak RSS figures do not mix. Floor, load and check
// also give their processor seconds. Prints the medians, and the ratios load/floor,
// check/floor, save/floor and python/load, each the median of the ratios within a round.

#include "engine/TCommaFile.h"

#include "bench/support/CaseTable.h"
#include "bench/support/LoadTiming.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<BenchCase> Cases = {
    {"floor", {"s", "s cpu"}},
    {"load", {"s", "s cpu"}},
    {"check", {"s", "s cpu", "MB its peak"}},
    {"save", {"s"}},
    {"python", {"s"}},
};
enum { Floor, Load, Check, Save, Python };

std::string SaveTarget(const std::string& path)
{
    return path + ".saved.csv";
}

double TimeSave(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    TCommaFile file;
    file.Text = all.str();
    file.FileName = SaveTarget(path);
    const auto start = Clock::now();
    if (file.SaveToFile(false) != 0)
        std::exit(3);
    return SecondsSince(start);
}

// colvane-check is built beside the folder of the benchmark programs.
std::string CheckProgram(const std::string& self)
{
    const std::string folder = self.substr(0, self.find_last_of('/') + 1);
    return folder + "../colvane-check";
}

std::vector<double> WholeCheck(const std::string& self, const std::string& path)
{
    const auto start = Clock::now();
    const ChildOutput output = RunChildOutput({CheckProgram(self), path});
    return {SecondsSince(start), output.CpuSeconds, output.PeakMB};
}

std::vector<double> RunCase(const std::string& self, const std::string& which, const std::string& path)
{
    double cpu = 0;
    if (which == "floor") {
        const double seconds = TimeFreshRead(path, &cpu);
        return {seconds, cpu};
    }
    if (which == "load") {
        const double seconds = TimeLoadFromFile(path, &cpu);
        return {seconds, cpu};
    }
    if (which == "check")
        return WholeCheck(self, path);
    return {TimeSave(path)};
}

std::vector<std::string> CommandFor(const std::string& self, const std::string& which, const std::string& path)
{
    if (which == "python")
        return PythonCsvCommand(path);
    return {self, "--child", which, path};
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string self = argv[0];
    if (argc == 4 && std::string(argv[1]) == "--child")
        return PrintChildFigures(RunCase(self, argv[2], argv[3]));
    int runs = 0;
    std::vector<std::string> files;
    if (!ReadBenchArguments(argc, argv, runs, files)) {
        std::fprintf(stderr, "Usage: bench_engine [--runs N] FILE...\n");
        return 2;
    }
    for (const std::string& path : files) {
        const FileResults file = RunCases(Cases, path, runs, [&](const char* which) { return CommandFor(self, which, path); });
        std::remove(SaveTarget(path).c_str());
        std::printf("%s ratios: load/floor %.2f (cpu %.2f)  check/floor %.2f (cpu %.2f)  save/floor %.2f  "
                    "python/load %.1f  load peak/file %.2f\n",
                    file.Name.c_str(), file.Ratio(Load, Floor), file.Ratio(Load, Floor, 1, 1), file.Ratio(Check, Floor),
                    file.Ratio(Check, Floor, 1, 1), file.Ratio(Save, Floor), file.Ratio(Python, Load),
                    file.Cases[Load].PeakMB / file.MB);
        PrintGoal("load/floor-" + file.SizeLabel(), file.Ratio(Load, Floor));
        PrintGoal("load/floor-" + file.SizeLabel() + ":cpu", file.Ratio(Load, Floor, 1, 1));
        PrintGoal("check/floor-" + file.SizeLabel(), file.Ratio(Check, Floor));
        PrintGoal("check/floor-" + file.SizeLabel() + ":cpu", file.Ratio(Check, Floor, 1, 1));
        std::printf("\n");
    }
    return 0;
}
