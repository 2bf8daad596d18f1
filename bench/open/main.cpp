// Opening benchmark: a file opened into the real main window (offscreen, shown), beside the
// yardsticks of the engine benchmark on the same file. On each file, several runs of
//   python   Python's csv module holding the whole table,
//   floor    the fresh read of the file into new memory,
//   load     TCommaFile::LoadFromFile,
//   open     LoadFileIntoGrid with the labels question answered Yes, then the source view's
//            text and the first current cell, as the open command does after its dialog:
//            timed from the call until the grid, the summary and the source view are set;
//            then the window's first paint of the opened table,
//   addrow   after the open: a blank row added to the whole table (refused from 65352
//            rows on, the row limit); then, the grid cut to 65350 rows when it has more, so
//            that the limit lets two adds through: a blank row, and a copy of the current
//            row, each with its paint,
//   addcol   after the open: a column added through the Column Parameters dialog, with
//            its paint,
// each run in a fresh child process, whose peak RSS is that of the whole process; ratios are
// the medians of the ratios within a round. Dialogs are answered through the modal seam by
// pressing their buttons.

#include "bench/support/CaseTable.h"
#include "bench/support/LoadTiming.h"
#include "editing/UnitGetColumnName.h"
#include "mainwindow/unitADIF_Form1.h"
#include "platform/ModalSeam.h"
#include "platform/TStringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>


namespace {

const std::vector<BenchCase> Cases = {
    {"python", {"s"}},
    {"floor", {"s"}},
    {"load", {"s"}},
    {"open", {"s", "ms first paint"}},
    {"addrow", {"ms whole", "ms blank", "ms copy"}},
    {"addcol", {"ms"}},
};

// The grid's row count from which the row limit refuses an add.
constexpr int kRowsRefused = 65352;

// Presses the first button of the dialog that is named or captioned as one of the answers;
// any other dialog means the case went wrong.
int PressAnswer(QDialog& dialog)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        const QString caption = button->text().remove('&');
        if (caption == "Yes" || button->objectName() == "OKBtn") {
            button->click();
            return dialog.result();
        }
    }
    std::fprintf(stderr, "unexpected dialog %s \"%s\"\n", dialog.metaObject()->className(),
                 qPrintable(dialog.windowTitle()));
    std::exit(5);
}

// Fills in the Column Parameters dialog with a new name and a prefill value.
int AnswerColumnParameters(QDialog& dialog)
{
    if (auto* parameters = qobject_cast<TPasswordDlg*>(&dialog)) {
        parameters->edtColName->setText("ADDED COLUMN");
        parameters->edtPrefill->setText("prefill");
    }
    return PressAnswer(dialog);
}

template <typename F> double Milliseconds(F&& f)
{
    const auto start = Clock::now();
    f();
    QApplication::processEvents();
    return SecondsSince(start) * 1e3;
}

// The open command's steps from the load on: seconds until the table is shown.
double Open(TForm1& form, const QString& path)
{
    const auto start = Clock::now();
    form.FileOpen = form.LoadFileIntoGrid(path);
    form.ShowSource();
    if (!form.FileOpen)
        std::exit(3);
    form.StringGrid1->SetCurrentCell(1, 1);
    return SecondsSince(start);
}

std::vector<double> AddRows(TForm1& form)
{
    TStringGrid& grid = *form.StringGrid1;
    const double whole = Milliseconds([&] { form.ToolButton7Click(); });
    if (grid.RowCount() > kRowsRefused - 2) {
        grid.SetRowCount(kRowsRefused - 2);
        grid.SetCurrentCell(1, 5);
        QApplication::processEvents();
    }
    const int before = grid.RowCount();
    const double blank = Milliseconds([&] { form.ToolButton7Click(); });
    const double copy = Milliseconds([&] { form.AddRowSameasSelected1Click(); });
    if (grid.RowCount() != before + 2)
        std::exit(6);
    return {whole, blank, copy};
}

std::vector<double> RunWindowCase(int argc, char** argv, const std::string& which, const std::string& path)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScopedModalHandler answers(PressAnswer);
    TForm1 form;
    form.show();
    QApplication::processEvents();
    const double open = Open(form, QString::fromStdString(path));
    const double paint = Milliseconds([] {});
    if (which == "open")
        return {open, paint};
    if (which == "addrow")
        return AddRows(form);
    const int columns = form.StringGrid1->ColCount();
    const ScopedModalHandler parameters(AnswerColumnParameters);
    const double added = Milliseconds([&] { form.ToolButton5Click(); });
    if (form.StringGrid1->ColCount() != columns + 1)
        std::exit(6);
    return {added};
}

std::vector<double> RunCase(int argc, char** argv, const std::string& which, const std::string& path)
{
    if (which == "floor")
        return {TimeFreshRead(path)};
    if (which == "load")
        return {TimeLoadFromFile(path)};
    return RunWindowCase(argc, argv, which, path);
}

std::vector<std::string> CommandFor(const std::string& self, const std::string& which, const std::string& path)
{
    if (which == "python")
        return PythonCsvCommand(path);
    return {self, "--child", which, path};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child") {
        int qtArgc = 1;
        return PrintChildFigures(RunCase(qtArgc, argv, argv[2], argv[3]));
    }
    int runs = 0;
    std::vector<std::string> files;
    if (!ReadBenchArguments(argc, argv, runs, files)) {
        std::fprintf(stderr, "Usage: bench_open [--runs N] FILE...\n");
        return 2;
    }
    const std::string self = argv[0];
    for (const std::string& path : files) {
        const FileResults file = RunCases(Cases, path, runs, [&](const char* which) { return CommandFor(self, which, path); });
        enum { Python, Floor, Load, Open, AddRow, AddCol };
        const std::vector<Figures>& results = file.Cases;
        std::printf("%s goals: open/load %.2f, best runs %.2f (<= 2)  open peak %.2f x file (<= 4)  open/floor %.1f  "
                    "python/open %.1f  add row %.1f ms (< 100)  add column %.0f ms (< 1000), adds %.2f x file\n",
                    file.Name.c_str(), file.Ratio(Open, Load), results[Open].BestFirst / results[Load].BestFirst,
                    results[Open].PeakMB / file.MB, file.Ratio(Open, Floor), file.Ratio(Python, Open),
                    std::max(results[AddRow].Value(1), results[AddRow].Value(2)), results[AddCol].Value(0),
                    file.PeakAddedPerFile(AddCol, Open));
        PrintGoal("add-column-s-" + file.SizeLabel(), results[AddCol].Value(0) / 1e3);
        PrintGoal("add-column-extra-" + file.SizeLabel(), file.PeakAddedPerFile(AddCol, Open));
        std::printf("\n");
    }
    return 0;
}
