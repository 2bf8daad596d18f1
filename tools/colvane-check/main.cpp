// colvane-check [OPTION]... FILE...: validates comma files exactly as Colvane loads them.

#include "tools/colvane-check/CheckReport.h"
#include "tools/colvane-check/ReportFormats.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// UsageError prints this text to standard error after the problem, and --help prints it to
// standard output.
const char* const Usage =
    "Usage: colvane-check [OPTION]... FILE...\n"
    "Loads each comma file as Colvane does and prints one line per file.\n"
    "FILE - reads standard input; pipes, FIFOs and devices are read until their end.\n"
    "\n"
    "  --format=text     FILE: valid: R rows, C columns\n"
    "                    FILE:LINE:COLUMN: MESSAGE   (the first fault and where it was found)\n"
    "                    FILE: MESSAGE               (cannot be opened or read, memory)\n"
    "  --format=json     one JSON object per line: file, valid, rows, columns, or\n"
    "                    kind, line, column, offset, message\n"
    "  --format=github   ::error file=F,line=L,col=C::MESSAGE annotations for GitHub Actions\n"
    "  -q, --quiet       print only the files that are not valid\n"
    "  --help            print this help;  --version  print the version\n"
    "  --                end of the options\n"
    "\n"
    "Exit status: 0 when every file is valid, 1 when any is not valid or cannot be read,\n"
    "2 for a usage error or when the output cannot be written.\n";

struct Options {
    ReportFormat Format = ReportFormat::Text;
    bool Quiet = false;
    std::vector<std::string> Files;
};

std::optional<ReportFormat> FormatNamed(const std::string& name)
{
    if (name == "text")
        return ReportFormat::Text;
    if (name == "json")
        return ReportFormat::Json;
    if (name == "github")
        return ReportFormat::Github;
    return std::nullopt;
}

int UsageError(const std::string& problem)
{
    std::fprintf(stderr, "colvane-check: %s\n%s", problem.c_str(), Usage);
    return 2;
}

// Answers the exit status when the program must stop at once (help, version, usage error).
std::optional<int> ParseOptions(int argc, char** argv, Options& options)
{
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-", an empty argument, anything not starting with '-', and every argument after
        // "--" are file names, kept in the order given.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            options.Files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::puts("colvane-check " COLVANE_VERSION);
            return 0;
        } else if (arg == "-q" || arg == "--quiet") {
            options.Quiet = true;
        } else if (arg == "--format" || arg.rfind("--format=", 0) == 0) {
            const bool separate = arg == "--format";
            if (separate && i + 1 == argc)
                return UsageError("--format needs a value: text, json or github");
            const std::string name = separate ? argv[++i] : arg.substr(9);
            const auto format = FormatNamed(name);
            if (!format)
                return UsageError("unknown format " + name + " (text, json or github)");
            options.Format = *format;
        } else {
            return UsageError("unknown option " + arg);
        }
    }
    // Reached only when no option stopped the run, so --help with no file prints help rather than
    // this error.
    if (options.Files.empty())
        return UsageError("no file given");
    return std::nullopt;
}

// A descriptor left closed by the caller would be handed to the next file opened, and a line
// meant for standard output could land in a comma file. A closed standard output is an output
// that cannot be written; a closed standard input or error is pointed at /dev/null.
bool GuardStandardDescriptors()
{
    // Standard output is checked first. open returns the lowest free descriptor, so each /dev/null
    // open below fills exactly the slot just found closed, 0 and then 2.
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1)
        return false;
    if (fcntl(STDIN_FILENO, F_GETFD) == -1)
        open("/dev/null", O_RDONLY);
    if (fcntl(STDERR_FILENO, F_GETFD) == -1)
        open("/dev/null", O_WRONLY);
    return true;
}

int OutputFailed(int error)
{
    std::fprintf(stderr, "colvane-check: cannot write the output: %s\n", std::strerror(error));
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!GuardStandardDescriptors())
        return OutputFailed(EBADF);
    if (const auto status = ParseOptions(argc, argv, options))
        return std::fflush(stdout) == 0 ? *status : OutputFailed(errno);

    int status = 0;
    for (const std::string& file : options.Files) {
        const CheckResult result = CheckFile(file);
        // The status goes to 1 and stays there, but checking continues, so every file still gets a
        // verdict.
        if (!result.Valid)
            status = 1;
        // Quiet hides only the lines for valid files and never changes the exit status.
        if (result.Valid && options.Quiet)
            continue;
        const std::string line = FormatResult(options.Format, result) + "\n";
        // A short write ends the run at once with status 2, leaving the remaining files unchecked.
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size())
            return OutputFailed(errno);
    }
    // Lines may still sit in the buffer, and only this flush shows whether they reached the
    // output.
    if (std::fflush(stdout) != 0)
        return OutputFailed(errno);
    return status;
}
