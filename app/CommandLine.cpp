/*
 * Turns the program's arguments into one request: run with at most one file, print help, print the
 * version, or refuse with a one-line reason. ArgumentsOf drops argv[0] and decodes the rest in the
 * local 8-bit encoding. ReadCommandLine then scans them in order, so a help or version option wins
 * even after an unknown option.
 */
#include "app/CommandLine.h"

#include <QFileInfo>

const char* const kUsageText =
    "Usage: colvane [FILE]\n"
    "Views and edits comma-delimited files whose fields are all quoted (.csv, .bcsv).\n"
    "\n"
    "  FILE        open this file once the program has started, as File > Open does\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "A .csv or .bcsv file dropped on the window opens as well.\n"
    "Qt's own options (-platform, -style, -platformtheme, ...) are accepted.\n";

const char* const kVersionText = "colvane " COLVANE_VERSION "\n";

CommandLine ReadCommandLine(const QStringList& arguments)
{
    CommandLine line;
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // A lone "-" and everything after "--" count as file names, so "colvane -- -x.csv" names
        // the file -x.csv.
        if (optionsEnded || argument == "-" || !argument.startsWith('-')) {
            files << argument;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            line.request = CommandLine::Request::Help;
            return line;
        } else if (argument == "--version") {
            line.request = CommandLine::Request::Version;
            return line;
        } else if (line.refusal.isEmpty()) {
            line.refusal = "colvane: unknown option " + argument + " (colvane --help lists the options)";
        }
    }
    // An unknown option outranks too many files as the reason.
    if (line.refusal.isEmpty() && files.size() > 1)
        line.refusal = "colvane: one file at a time (colvane --help lists the options)";
    if (!line.refusal.isEmpty()) {
        line.request = CommandLine::Request::Refuse;
        return line;
    }
    if (!files.isEmpty())
        line.file = QFileInfo(files.front()).absoluteFilePath();
    return line;
}

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
