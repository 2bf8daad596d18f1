#pragma once
// The program's command line: colvane [FILE], --help and --version, beside the options that
// Qt takes for itself (-platform, -style, -platformtheme, ...).

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Request { Run, Help, Version, Refuse };
    Request request = Request::Run;
    QString file;     // Run: the file to open at start, as an absolute path; empty for none
    QString refusal;  // Refuse: the line that says what is wrong
};

// arguments: the program's arguments without the program's name.
CommandLine ReadCommandLine(const QStringList& arguments);

QStringList ArgumentsOf(int argc, char** argv);

extern const char* const kUsageText;
extern const char* const kVersionText;
