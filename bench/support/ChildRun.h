#pragma once
// Runs one measured case in a fresh child process, so that peak RSS figures do not mix: the
// child prints its figures on standard output, wait4 gives its peak RSS. Sizes are in MB of
// 10^6 bytes throughout, files and memory alike.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time of this process so far, user and system.
inline double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Bytes in MB (10^6 bytes).
inline double MegaBytes(double bytes)
{
    return bytes / 1e6;
}

struct ChildOutput {
    std::string Printed;
    double PeakMB = 0;
    double CpuSeconds = 0;  // user and system time of the whole child
};

// command[0] is looked up on PATH when it holds no slash.
inline ChildOutput RunChildOutput(const std::vector<std::string>& command)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(4);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (const std::string& arg : command)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char chunk[256];
    ssize_t n;
    while ((n = read(out[0], chunk, sizeof chunk)) > 0)
        text.append(chunk, std::size_t(n));
    close(out[0]);
    int status = 0;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string joined;
        for (const std::string& arg : command)
            joined += " " + arg;
        std::fprintf(stderr, "case failed:%s\n", joined.c_str());
        std::exit(1);
    }
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return {text, MegaBytes(double(usage.ru_maxrss) * 1024.0), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "--runs N" and the file names that follow the program name.
inline bool ReadBenchArguments(int argc, char** argv, int& runs, std::vector<std::string>& files)
{
    runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            files.push_back(argv[i]);
    }
    return !files.empty();
}

// A case that prints several figures; each is taken as the median of its runs.
struct Figures {
    std::vector<double> Values;
    double PeakMB = 0;
    double BestFirst = 0;  // the smallest first figure of the runs

    double Value(std::size_t i) const { return i < Values.size() ? Values[i] : 0; }
};

inline Figures RunFigures(const std::vector<std::string>& command)
{
    const ChildOutput output = RunChildOutput(command);
    Figures figures;
    const char* p = output.Printed.c_str();
    char* end = nullptr;
    for (double v = std::strtod(p, &end); end != p; v = std::strtod(p, &end)) {
        figures.Values.push_back(v);
        p = end;
    }
    figures.PeakMB = output.PeakMB;
    return figures;
}

// Each figure of the result is the median of that figure over the runs; the first figure's
// best run is kept too (on a busy machine the runs spread widely).
inline Figures MedianFigures(const std::vector<Figures>& runs)
{
    std::vector<std::vector<double>> values;
    std::vector<double> peaks;
    for (const Figures& f : runs) {
        values.resize(std::max(values.size(), f.Values.size()));
        for (std::size_t v = 0; v < f.Values.size(); ++v)
            values[v].push_back(f.Values[v]);
        peaks.push_back(f.PeakMB);
    }
    Figures result;
    for (const std::vector<double>& v : values)
        result.Values.push_back(Median(v));
    result.PeakMB = Median(peaks);
    if (!values.empty())
        result.BestFirst = *std::min_element(values[0].begin(), values[0].end());
    return result;
}
