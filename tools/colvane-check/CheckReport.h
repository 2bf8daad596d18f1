#pragma once
// One file's verdict as colvane-check reports it, in every output format.

#include <cstddef>
#include <string>
#include <string_view>

// The message on one line: every run of CR and LF characters becomes one blank.
std::string FlattenMessage(std::string_view message);

struct CheckResult {
    std::string File;          // the name as given ("-" for standard input)
    bool Valid = false;
    int Rows = 0;              // of a valid file
    int Columns = 0;
    bool HasPlace = false;     // a fault in the text, with the place where it was found
    std::size_t Line = 0;      // 1-based
    std::size_t Column = 0;    // 1-based, in characters of the line
    std::size_t Offset = 0;    // 0-based byte offset
    std::string Kind;          // what went wrong, as a short name
    std::string Message;       // the engine's message on one line, or the reason
};

// Loads the file exactly as the window does, on a fresh engine object. "-" is standard input;
// a FIFO or character device is opened for reading only and read until its end.
CheckResult CheckFile(const std::string& path);
