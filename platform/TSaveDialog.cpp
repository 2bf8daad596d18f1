/*
 * Wraps Qt's non-native file dialog for saving, setting extension, filters, folder and name on
 * each Execute and reading the chosen path back into FileName.
 */
#include "platform/TSaveDialog.h"

#include "platform/CompletionPopups.h"
#include "platform/ModalSeam.h"

TSaveDialog::TSaveDialog(QWidget* owner)
    : QFileDialog(owner)
{
    setObjectName("SaveDialog1");
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog behaves alike everywhere and its controls can be worked by tests.
    setOption(QFileDialog::DontUseNativeDialog);
    // The dialog itself never asks before overwriting an existing file.
    setOption(QFileDialog::DontConfirmOverwrite);
}

QStringList TSaveDialog::NameFiltersFor(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        const QString shown = "(" + pattern + ")";
        // A description that already ends in its pattern is not given it twice: "Text
        // (*.txt)|*.txt" and "Text|*.txt" both give "Text (*.txt)"; semicolons are passed through
        // unchanged.
        if (description.endsWith(shown, Qt::CaseInsensitive))
            entries << description.left(description.size() - shown.size()) + shown;
        else
            entries << description + " " + shown;
    }
    return entries;
}

bool TSaveDialog::Execute()
{
    setDefaultSuffix(DefaultExt);
    setNameFilters(NameFiltersFor(Filter));
    // InitialDir is applied even when empty.
    setDirectory(InitialDir);
    selectFile(FileName);
    if (ExecModal(*this) != QDialog::Accepted)
        return false;
    const QStringList chosen = selectedFiles();
    // An accepted dialog with no selected file still returns true, with FileName empty.
    FileName = chosen.isEmpty() ? QString() : chosen.first();
    return true;
}

// The name field's completion list must not outlive the dialog.
void TSaveDialog::done(int result)
{
    CloseCompletionPopups(*this);
    QFileDialog::done(result);
}
