/*
 * Loads one path on a fresh TCommaFile and reduces the load's outcome to a CheckResult. CheckFile
 * chooses how the path is read, and ResultOf maps each outcome to a verdict. A fault in the text
 * gets its line and column from PositionOf over the loaded text, while any other failure carries
 * only a kind and a one-line reason.
 */
#include "tools/colvane-check/CheckReport.h"

#include "engine/TCommaFile.h"
#include "tools/colvane-check/TextPosition.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Fault = TCommaFile::TextFault;
using Outcome = TCommaFile::LoadOutcome;

// Builds a failure with no place, so HasPlace, Line, Column and Offset keep their zero defaults.
CheckResult Placeless(const std::string& path, const char* kind, std::string message)
{
    CheckResult result;
    result.File = path;
    result.Kind = kind;
    result.Message = std::move(message);
    return result;
}

CheckResult FaultInText(const std::string& path, const TCommaFile& file)
{
    CheckResult result;
    result.File = path;
    result.HasPlace = true;
    result.Offset = file.ErrorPosition;
    // ErrorPosition is a byte offset into Text, and PositionOf clamps it to the text's size, so an
    // offset at the very end still yields a place.
    const TextPosition position = PositionOf(file.Text, file.ErrorPosition);
    result.Line = position.Line;
    result.Column = position.Column;
    result.Kind = TCommaFile::FaultName(file.Fault);
    // The reader leaves no message when the text ends inside a quoted field.
    if (file.Fault == Fault::OpenField)
        result.Message = "The text ends inside the quoted field opened at line " + std::to_string(position.Line) +
                         ", column " + std::to_string(position.Column);
    else
        result.Message = FlattenMessage(file.Message);
    return result;
}

CheckResult ResultOf(const std::string& path, TCommaFile& file)
{
    switch (file.Outcome) {
    case Outcome::Loaded: {
        CheckResult result;
        result.File = path;
        result.Valid = true;
        result.Rows = file.Rows->Count;
        // Columns comes from the last row only: 3 rows whose last row has 4 columns give Columns
        // 4. A load with no rows gives 0 and 0 without calling Get.
        result.Columns = result.Rows > 0 ? file.Rows->Get(result.Rows - 1)->Columns->Count : 0;
        return result;
    }
    case Outcome::Invalid:
        return FaultInText(path, file);
    case Outcome::TooBig:
        return Placeless(path, "too-big", FlattenMessage(file.Message));
    case Outcome::OutOfMemory:
        return Placeless(path, "out-of-memory", "not enough memory to load it");
    case Outcome::NotRead:
        return Placeless(path, "cannot-read", std::string("cannot be read: ") + std::strerror(file.ReadError));
    // These two outcomes break out of the switch and share the cannot-open result below, which is
    // reported from OpenError.
    case Outcome::NotOpened:
    case Outcome::StreamHeld:
        break;
    }
    return Placeless(path, "cannot-open", std::string("cannot be opened: ") + std::strerror(file.OpenError));
}

// Pipes, FIFOs and devices report no size; opened for reading and writing a FIFO would never
// come to its end, so these are opened for reading only.
bool IsStream(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode));
}

}  // namespace

std::string FlattenMessage(std::string_view message)
{
    std::string flat;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const bool lineBreak = message[i] == '\r' || message[i] == '\n';
        if (!lineBreak)
            flat += message[i];
        else if (i == 0 || (message[i - 1] != '\r' && message[i - 1] != '\n'))
            flat += ' ';
    }
    return flat;
}

CheckResult CheckFile(const std::string& path)
{
    TCommaFile file;
    if (path == "-") {
        file.LoadFromStream(STDIN_FILENO, path);
    } else if (IsStream(path)) {
        // errno is read straight after a failed open, before any other call could change it.
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return Placeless(path, "cannot-open", std::string("cannot be opened: ") + std::strerror(errno));
        file.LoadFromStream(descriptor, path);
        // CheckFile opened this descriptor itself, so it closes it here once the load returns,
        // whatever the outcome.
        close(descriptor);
    } else {
        file.LoadFromFile(path, true);
    }
    return ResultOf(path, file);
}
