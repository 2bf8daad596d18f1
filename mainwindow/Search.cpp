// Opening the Find dialog and the grid scan behind it.

#include "mainwindow/unitADIF_Form1.h"

#include "dialogs/FindInGrid.h"
#include "dialogs/UnitMessageBoxCDF.h"
#include "dialogs/UnitSearch.h"
#include "platform/TGridRowReader.h"
#include "platform/TStringGrid.h"

#include <QPointer>
#include <QToolButton>

namespace {

// The window whose Find dialog is open; the dialog's callback is a plain function.
QPointer<TForm1> searchWindow;

// Runs on each request from the dialog; the QPointer turns null when the window is destroyed, so a
// request after that does nothing.
void FindInGridCallback(const QString& text, int findNext, int caseSensitive, int wholeWords)
{
    if (searchWindow)
        searchWindow->FindInGrid(text, findNext, caseSensitive, wholeWords);
}

} // namespace

void TForm1::ToolButton3Click()
{
    Search1Click();
}

void TForm1::Search1Click()
{
    try {
        // Reached from the tool button and the menu item alike; while ToolButton3 is disabled,
        // neither opens the dialog.
        if (!ToolButton3->isEnabled())
            return;
        // Built once and reused until it closes; it receives the window's outer frame and a
        // callback that reruns the activation checks when focus comes back.
        if (!FindDialog) {
            FindDialog = new TOKHelpRightDlg(this);
            const QRect outer = frameGeometry();
            FindDialog->MainHeight = outer.height();
            FindDialog->MainWidth = outer.width();
            FindDialog->MainTop = outer.top();
            FindDialog->MainLeft = outer.left();
            FindDialog->FocusBackToOwner = [this] { FindDialogActivatedMainWindow(); };
        }
        FindDialog->show();
        FindDialog->raise();
        FindDialog->activateWindow();
        // Set before the callback is registered, so the first request finds this window.
        searchWindow = this;
        SetSearchCallback(FindDialog, FindInGridCallback);
    } catch (...) {
    }
}

void TForm1::FindInGrid(const QString& text, int findNext, int caseSensitive, int /*wholeWords*/)
{
    SearchPosition position{SearchRow, SearchCol};
    try {
        // The position that StartFrom moves is kept even when the request turns out to be the
        // dialog closing.
        StartFrom(position, findNext == 1);
        SearchRow = position.Row;
        SearchCol = position.Col;
        if (TrimBlanks(text).isEmpty()) {
            // The dialog is closing: forget it, and let it go once its closing is done.
            if (FindDialog)
                FindDialog->deleteLater();
            // Null again, so the next Search builds a new dialog.
            FindDialog = nullptr;
            return;
        }
        const TStringGrid* grid = StringGrid1;
        TGridRowReader rows(*grid);
        // rows is captured by reference; it outlives the scan, which ends inside this block.
        const RowReader readRow = [&rows](int row, int firstCol, std::vector<TGridCellView>& cells) {
            rows.ReadRow(row, firstCol, cells);
        };
        const bool hit = ScanForText(readRow, grid->RowCount(), grid->ColCount(), text, findNext == 1,
                                     caseSensitive == 1, position);
        SearchRow = position.Row;
        SearchCol = position.Col;
        // A miss leaves the grid's selection as it was; a hit in a column below FixedCols is
        // selected through SelectRecordNumberCell instead of SetCol.
        if (hit && position.Col < StringGrid1->FixedCols()) {
            StringGrid1->SelectRecordNumberCell(position.Row);
        } else if (hit) {
            StringGrid1->SetRow(position.Row);
            StringGrid1->SetCol(position.Col);
        }
    } catch (...) {
        ShowProblem("Problem", "Problem ... CODE: [CallbackFunc] Please report to vendor.");
    }
}

