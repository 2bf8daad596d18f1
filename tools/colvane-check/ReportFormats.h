#pragma once
// The output formats: each turns one file's verdict into exactly one line (without its end),
// whatever bytes the file's name holds.

#include "tools/colvane-check/CheckReport.h"

#include <string>
#include <string_view>

enum class ReportFormat { Text, Json, Github };

// "FILE: valid: R rows, C columns", "FILE:LINE:COLUMN: MESSAGE" or "FILE: MESSAGE".
std::string FormatText(const CheckResult& result);
// One JSON object: file, valid, rows and columns, or kind, line, column, offset and message.
std::string FormatJson(const CheckResult& result);
// A GitHub Actions workflow command: an error annotation, or a notice for a valid file.
std::string FormatGithub(const CheckResult& result);
std::string FormatResult(ReportFormat format, const CheckResult& result);

// A name with backslashes and control characters written as C escapes (\n, \t, \x7f, \\).
std::string EscapeName(std::string_view name);
// A JSON string literal, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);
