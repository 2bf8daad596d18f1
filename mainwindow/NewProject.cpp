// Starting a new, empty table with a chosen number of columns.

#include "mainwindow/unitADIF_Form1.h"

#include "dialogs/UnitMessageBoxCDF.h"
#include "editing/UnitChangeColumnNames.h"
#include "engine/TCommaFile.h"
#include "mainwindow/TextToIntOrZero.h"
#include "platform/TImage.h"
#include "platform/ModalSeam.h"
#include "platform/TInputBox.h"
#include "platform/TPanel.h"
#include "platform/TShape.h"
#include "platform/TSourceView.h"
#include "platform/TStringGrid.h"

#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Counts from 1, so column 1 is labelled "Column:1", unlike the 0-based labels that a generated
// header row gets on load.
QString DefaultLabel(int column)
{
    return "Column:" + QString::number(column);
}

} // namespace

// Does nothing while the new-table toolbar button is disabled.
void TForm1::New1Click()
{
    try {
        if (ToolButton9->isEnabled())
            ToolButton9Click();
    } catch (...) {
        ShowProblem("Problem", "Could not create new file");
    }
}

// While the light is yellow, a no answer starts the new table without saving. A yes answer starts
// it only after a successful save. A failed save leaves the current table in place.
void TForm1::ToolButton9Click()
{
    try {
        if (Shape1->BrushColor() == kLightYellow) {
            if (!ConfirmYesNo(kSaveCurrentQuestion)) {
                NewProject();
                SetChangeLight(true, kLightGreen);
            } else if (SaveToNewFile()) {
                SetChangeLight(true, kLightGreen);
                NewProject();
            } else {
                ShowProblem("Problem", "File could not be saved");
            }
            return;
        }
        if (!FileOpen)
            SetChangeLight(true, 0);
        Shape1->SetBrushColor(kLightGreen);
        NewProject();
        Modified = false;
    } catch (...) {
        ShowProblem("Problem", "Could not create new file");
    }
}

void TForm1::NewProject()
{
    try {
        // StringGrid1DrawCell skips rows at or below this threshold, so the label row and the
        // single empty record are not custom-painted.
        DrawRowThreshold = 2;
        Saving = false;
        Image1->show();
        StringGrid1->hide();
        ClearStatusPanels();
        RichEdit1->clear();
        RichEdit1->hide();
        RichEdit2->Clear();
        RichEdit2->hide();
        for (TShape* frame : {Shape4, Shape5, Shape6, Shape7})
            frame->hide();

        // From here on the previous table is gone. It no longer counts as shown either: the
        // grid is reshaped below while the new engine has fewer rows than the grid had, and
        // the editor's load rule must not look for them there.
        FileOpen = false;
        // The engine starts with two rows: row 0 for the labels and row 1 for one empty record.
        CommaFile = std::make_unique<TCommaFile>();
        FileEncoding = FileOwnEncoding = Utf8;
        CommaFile->Rows->Add(false);
        CommaFile->Rows->Add(false);

        const int count = TextToIntOrZero(
            InputBox("How many columns?", "How many columns should be created?", "0", this));
        // Accepts 1 to 999. A count of 0 or less, or of 1000 or more, is refused.
        if (count <= 0 || count >= 1000) {
            // On refusal the engine keeps its two empty rows, and the table view is hidden again
            // with FileOpen still false.
            ShowProblem("Problem!",
                        "You must enter a valid positive number between\r\n1 and 1000 !  No columns were created!");
            ClearStatusPanels();
            FileOpen = false;
            EnableMenus(false);
            EnableEditTools(false);
            Label1->show();
            HideTableView();
            Image1->show();
            return;
        }

        PrepareTableView();
        ClearStatusPanels();
        // The extra grid column is column 0, which holds the record numbers.
        StringGrid1->SetColCount(count + 1);
        StringGrid1->SetRowCount(2);
        // Engine cell k-1 of rows 0 and 1 is mirrored in grid column k.
        for (int k = 1; k <= count; ++k) {
            TCommaFileColumn* label = CommaFile->Rows->Get(0)->Columns->Add(false);
            TCommaFileColumn* empty = CommaFile->Rows->Get(1)->Columns->Add(false);
            label->Text = DefaultLabel(k).toStdString();
            empty->Text.clear();
            StringGrid1->SetCells(k, 0, DefaultLabel(k));
            StringGrid1->SetCells(k, 1, QString());
        }
        StringGrid1->SetCells(0, 0, "RECORD #");
        StringGrid1->SetCells(0, 1, "1");

        QStringList names;
        for (int k = 1; k <= count; ++k)
            names.append(StringGrid1->Cells(k, 0));
        Image1->hide();
        {
            TOKRightDlg2 dialog(this);
            dialog.LoadColumnNames(names);
            ExecModal(dialog);
            // The chosen names replace only the grid's header cells. Engine row 0 keeps its
            // "Column:k" texts.
            if (dialog.ResultCode != -1) {
                const QStringList chosen = dialog.ColumnNames();
                for (int j = 0; j < chosen.size(); ++j)
                    StringGrid1->SetCells(j + 1, 0, chosen[j]);
            }
        }

        StringGrid1->show();
        Panel1->hide();
        EnableEditTools(true);
        EnableMenus(true);
        SetChangeLight(true, 0);
        ShowNewFileState();
        FileOpen = true;
        // A new table ends with the yellow light, so it counts as unsaved and closing or opening
        // another file asks to save it first.
        SetChangeLight(true, kLightYellow);
    } catch (...) {
        ShowProblem("Problem", "Could not create new project");
    }
}

void TForm1::ShowNewFileState()
{
    RichEdit1->setPlainText("New File Started ...");
    RichEdit2->Clear();
    setWindowTitle("[NEW FILE]");
}

