// Adding a column at the right edge of the table, in the grid and in the engine's table.
#include "mainwindow/unitADIF_Form1.h"

#include "dialogs/UnitMessageBoxCDF.h"
#include "editing/UnitGetColumnName.h"
#include "engine/TCommaFile.h"
#include "platform/ModalSeam.h"
#include "platform/TStringGrid.h"

#include <QLineEdit>
#include <QToolButton>

// Labels from column 1 on are compared upper-cased, so "call" finds a header "CALL". Column 0
// holds the record numbers and is never matched, which is why 0 can mean no match; an exception
// also gives 0.
int TForm1::FindColumnByLabel(const QString& label)
{
    try {
        const QString wanted = label.toUpper();
        for (int c = 1; c < StringGrid1->ColCount(); ++c) {
            if (StringGrid1->Cells(c, 0).toUpper() == wanted)
                return c;
        }
    } catch (...) {
    }
    return 0;
}

// True only when a column was added. A name already in use is refused before an empty one; each
// refusal returns before the grid changes.
bool TForm1::AddColumnFromDialog()
{
    try {
        TPasswordDlg dialog(this);
        dialog.ShowAddMode();
        ExecModal(dialog);
        const QString name = dialog.edtColName->text();
        if (FindColumnByLabel(name) != 0) {
            ShowProblem("Problem", "You must supply a column name that does not already exist in "
                                   "the data.  Column was not added.");
            return false;
        }
        if (name.isEmpty()) {
            ShowProblem("Problem", "You must supply a column name.  Column was not added.");
            return false;
        }
        AppendColumn(name, dialog.edtPrefill->text());
        return true;
    } catch (...) {
        return false;
    }
}

void TForm1::AppendColumn(const QString& name, const QString& prefill)
{
    // k, the old column count, becomes the new column's grid index once the grid is widened.
    const int k = StringGrid1->ColCount();
    StringGrid1->SetColCount(k + 1);
    // Either text may change the engine's encoding, so both are encoded after it is settled.
    LetEngineHold(name);
    LetEngineHold(prefill);
    const std::string nameBytes = EncodeCell(name);
    const std::string prefillBytes = EncodeCell(prefill);
    CommaFile->Rows->AddColumn(nameBytes, prefillBytes);
    // Row 0 takes the name and every row from 1 on takes the prefill.
    StringGrid1->SetCells(k, 0, name);
    StringGrid1->FillCells(k, 1, StringGrid1->RowCount() - 1, prefill);
}

void TForm1::ToolButton5Click()
{
    // Only a column actually added marks the table modified.
    if (AddColumnFromDialog())
        MarkModified();
}

void TForm1::AddColumn1Click()
{
    // The menu item runs the toolbar handler, but only while that button is enabled.
    if (ToolButton5->isEnabled())
        ToolButton5Click();
    else
        ShowProblem("Problem", "First, you must open a file to edit!");
}
