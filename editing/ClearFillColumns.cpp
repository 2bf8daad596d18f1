// Clearing whole columns (the grid only) and filling one column with a value (grid and
// engine's table). Neither touches the header row or the record numbers.
#include "mainwindow/unitADIF_Form1.h"

#include "dialogs/UnitMessageBoxCDF.h"
#include "editing/UnitGetColIndexForm.h"
#include "editing/UnitGetColumnName.h"
#include "engine/TCommaFile.h"
#include "platform/ModalSeam.h"
#include "platform/ScreenCursor.h"
#include "platform/TStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

// Record numbers are left out, so list index k names grid column k + 1.
QStringList TForm1::HeaderLabels() const
{
    QStringList labels;
    for (int c = 1; c < StringGrid1->ColCount(); ++c)
        labels << StringGrid1->Cells(c, 0);
    return labels;
}

void TForm1::ToolButton6Click()
{
    try {
        TOKRightDlg1 dialog(this);
        dialog.LoadColumnList(HeaderLabels());
        ExecModal(dialog);
        // A value of -1 here means nothing was checked: nothing is cleared and nothing is marked
        // modified.
        if (dialog.FirstCheckedIndex == -1)
            return;
        for (int k = 0; k < dialog.ItemCount(); ++k) {
            if (!dialog.IsItemChecked(k))
                continue;
            // The list index is shifted by one past the record-number column, and only rows from 1
            // on are emptied.
            StringGrid1->FillCells(k + 1, 1, StringGrid1->RowCount() - 1, QString());
        }
        // Marked once after all checked columns are cleared, not once per column.
        MarkModified();
    } catch (...) {
        ShowProblem("Problem", "Problem clearing the column!");
    }
}

void TForm1::ClearColumn1Click()
{
    try {
        if (ToolButton6->isEnabled())
            ToolButton6Click();
        else
            ShowProblem("Problem", "First, you must open a file to edit!");
    } catch (...) {
        ShowProblem("Problem", "Problem clearing the column");
    }
}

// A fill is unsaved data like any other change, so it marks the table modified once.
void TForm1::ToolButton10Click()
{
    try {
        TPasswordDlg dialog(this);
        dialog.ShowFillMode(HeaderLabels());
        ExecModal(dialog);
        const QString column = dialog.ComboBox1->currentText();
        // Empty column, empty value and unknown label are refused in that order, each before
        // anything is written.
        if (column.isEmpty()) {
            ShowProblem("Problem", "You must enter a valid name for a column to fill");
            return;
        }
        const QString value = dialog.edtPrefill->text();
        if (value.isEmpty()) {
            ShowProblem("Problem", "You must enter a fill value.  No changes have been made.");
            return;
        }
        // The label lookup ignores case and returns 0 when no header matches.
        const int c = FindColumnByLabel(column);
        if (c == 0) {
            ShowProblem("Problem", "You must enter a valid name for a column to fill");
            return;
        }
        FillColumn(c, value);
        MarkModified();
    } catch (...) {
    }
}

// c is a grid column from 1 on; the engine has no record-number column, hence c - 1.
void TForm1::FillColumn(int c, const QString& value)
{
    BeginBusy(ScreenCursor());
    try {
        // The value is encoded once and the same bytes go into every engine row from 1 on, past
        // the header.
        const std::string bytes = EncodeCell(value);
        CommaFile->Rows->FillColumn(c - 1, 1, bytes);
        StringGrid1->FillCells(c, 1, StringGrid1->RowCount() - 1, value);
    } catch (...) {
        // Rows already written keep the new value.
    }
    // After the try block, so the busy cursor ends even when the fill fails.
    EndBusy();
}

// Unlike Clear Column, this menu item does not check whether a file is open.
void TForm1::FillExistingColumnwithValues1Click()
{
    ToolButton10Click();
}
