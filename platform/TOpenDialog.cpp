/*
 * Wraps Qt's non-native file dialog for opening one file, setting it from the form-style
 * properties on each Execute and reading the choice back into FileName and FilterIndex.
 */
#include "platform/TOpenDialog.h"

#include "platform/CompletionPopups.h"
#include "platform/ModalSeam.h"
#include "platform/system/SystemFacts.h"

#include <QFile>
#include <QFileInfo>

TOpenDialog::TOpenDialog(QWidget* owner)
    : QFileDialog(owner)
{
    setObjectName("OpenDialog1");
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
}

QStringList TOpenDialog::NameFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Pairs are read two parts at a time, so a trailing part without a pattern is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        // Qt separates patterns with spaces: "Text|*.txt;*.log" becomes "Text (*.txt *.log)".
        patterns.replace(';', ' ');
        filters << parts[i] + " (" + patterns + ")";
    }
    return filters;
}

void TOpenDialog::ApplyProperties()
{
    setFileMode((Options & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setOption(QFileDialog::ReadOnly, false);
    setSizeGripEnabled(Options & ofEnableSizing);
    setDefaultSuffix(DefaultExt);

    const QStringList filters = NameFilters(Filter);
    setNameFilters(filters);
    // An index outside the filters leaves Qt's own choice.
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        selectNameFilter(filters[FilterIndex - 1]);

    if (!InitialDir.isEmpty())
        setDirectory(InitialDir);
    selectFile(FileName);
}

bool TOpenDialog::Execute()
{
    ApplyProperties();
    if (ExecModal(*this) != QDialog::Accepted)
        return false;
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty())
        return false;
    FileName = chosen.first();
    // A filter not found among the pairs gives index 0.
    FilterIndex = NameFilters(Filter).indexOf(selectedNameFilter()) + 1;
    if (!(Options & ofNoChangeDir))
        Facts().SetCurrentDirectory(QFile::encodeName(QFileInfo(FileName).absolutePath()).toStdString());
    return true;
}

// The name field's completion list must not outlive the dialog.
void TOpenDialog::done(int result)
{
    CloseCompletionPopups(*this);
    QFileDialog::done(result);
}
