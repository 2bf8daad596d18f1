/*
 * Writes export files through the engine object and turns its failure codes into messages.
 * SaveExportFile is the step all writes share: it runs the installed test hook, creates the file
 * exclusively, removes a file it created when the write fails, and tells a name taken meanwhile
 * apart from other failures, which it reports itself. WriteDocumentExport builds the text, puts it
 * and the name into the window's engine, and puts the earlier text and name back when the write
 * does not succeed. The hook is one function-local object, read by SaveExportFile and swapped by
 * ScopedExportWriteHook.
 */
#include "export/ExportWriting.h"

#include "dialogs/UnitBetaDialog.h"
#include "dialogs/UnitMessageBoxCDF.h"
#include "engine/TCommaFile.h"
#include "mainwindow/unitADIF_Form1.h"
#include "platform/TStringGrid.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The engine's codes for a drive that is not used, a file that does not read back, a write
// that stopped short and a file that cannot be created.
constexpr std::int32_t kSaveDriveRefused = 995;
constexpr std::int32_t kSaveNotReadBack = 996;
constexpr std::int32_t kSaveWriteFailed = 997;
constexpr std::int32_t kSaveCannotCreate = 998;

// An error number of 0 gets a fixed wording instead of the system's text for 0.
QString SystemReason(int error)
{
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString("the system gave no reason");
}

void ReportFailedWrite(const TCommaFile& file, std::int32_t code)
{
    // The engine's byte path is turned back into a QString only for the message.
    const QString name = QFile::decodeName(QByteArray::fromStdString(file.FileName));
    QString reason;
    if (code == kSaveDriveRefused)
        reason = "it lies on a RAM disk, a network drive or a CD, and such a drive is not used for exports";
    else if (code == kSaveNotReadBack)
        reason = "it did not read back as a comma-delimited file (" + QString::fromStdString(file.Message) + ")";
    else if (code == kSaveWriteFailed)
        reason = SystemReason(file.WriteError);
    else if (code == kSaveCannotCreate)
        reason = SystemReason(file.OpenError);
    else
        reason = "an unexpected failure occurred";
    ShowProblem("Problem", "The file " + name + " could not be written: " + reason);
}

// Created empty on first use, so SaveExportFile calls nothing until a hook is installed.
ExportWriteHook& WriteHook()
{
    static ExportWriteHook hook;
    return hook;
}

} // namespace

ExportEncoding ExportEncodingOf(TextEncoding encoding)
{
    // Every encoding other than Latin1 maps to UTF-8.
    return encoding == Latin1 ? ExportEncoding::Latin1 : ExportEncoding::Utf8;
}

TextEncoding TextEncodingOf(ExportEncoding encoding)
{
    return encoding == ExportEncoding::Latin1 ? Latin1 : Utf8;
}

std::string EngineFileName(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

bool NameIsTaken(const QString& name)
{
    std::error_code error;
    // symlink_status does not follow links, so a dangling link still counts; on an error the
    // status reads as absent and the name as free, and no exception is thrown.
    const auto status = std::filesystem::symlink_status(EngineFileName(name), error);
    return std::filesystem::exists(status);
}

void RefuseExport(TForm1& form, const ExportText& text)
{
    // The cell is made current before the message so that the grid shows it.
    form.StringGrid1->SetCurrentCell(text.refusedCol, text.refusedRow);
    ShowProblem("Problem in data!",
                "A disallowed escape character was found.  Cannot save file.  See help file for information.");
}

void RefuseOverlongField(TForm1& form, int col, int row)
{
    form.StringGrid1->SetCurrentCell(col, row);
    ShowProblem("Problem in data!", QString("The cell in row %1, column %2 is too long to be read back: its field "
                                            "would hold more than %3 characters.  Cannot save file.")
                                        .arg(row)
                                        .arg(col)
                                        .arg(kMaxFieldLength));
}

ExportWrite SaveExportFile(TCommaFile& file, bool reopen)
{
    if (WriteHook())
        WriteHook()(file);
    const std::int32_t code = file.SaveToFile(reopen, TCommaFile::CreateMode::Exclusive);
    if (code == 0)
        return ExportWrite::Written;
    // The engine holds a stream only when it created the file in this call.
    if (file.Stream)
        DiscardWrittenFile(file);
    // Exclusive creation found an existing file: nothing was created, so nothing is removed and no
    // message is shown here.
    const bool taken = code == kSaveCannotCreate && file.OpenError == EEXIST;
    if (taken)
        return ExportWrite::NameTaken;
    ReportFailedWrite(file, code);
    return ExportWrite::Failed;
}

void DiscardWrittenFile(TCommaFile& file)
{
    // The stream is closed before the file is removed by its name.
    file.Stream.reset();
    std::remove(file.FileName.c_str());
}

bool WriteDocumentExport(TForm1& form, const QString& name, const std::function<ExportText()>& build,
                         const QString& problemType)
{
    // Cleared first so that a refused build or an exception does not leave an earlier NameTaken
    // behind.
    form.ExportNameTaken = false;
    try {
        ExportText text = build();
        if (text.refused) {
            RefuseExport(form, text);
            return false;
        }
        // A failed write leaves the window's engine with the text and name it had.
        TCommaFile& file = *form.CommaFile;
        // Copies taken before the engine's fields are overwritten, for the restore after a failed
        // write.
        const TSharedText previousText = file.Text;
        const std::string previousName = file.FileName;
        file.Text = std::move(text.bytes);
        file.FileName = EngineFileName(name);
        const ExportWrite outcome = SaveExportFile(file, true);
        form.ExportNameTaken = outcome == ExportWrite::NameTaken;
        if (outcome == ExportWrite::Written)
            return true;
        // Failed and NameTaken both put back the text and name the engine had before this call.
        file.Text = previousText;
        file.FileName = previousName;
        return false;
    } catch (...) {
        ShowBetaInfo(&form, problemType, "Exception");
        return false;
    }
}

// exchange installs the new hook and keeps the one it replaces; the destructor puts that one back,
// so nested scopes unwind in reverse order.
ScopedExportWriteHook::ScopedExportWriteHook(ExportWriteHook hook)
    : previous_(std::exchange(WriteHook(), std::move(hook)))
{
}

ScopedExportWriteHook::~ScopedExportWriteHook()
{
    WriteHook() = std::move(previous_);
}
