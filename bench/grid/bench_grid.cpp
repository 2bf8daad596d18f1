// Grid and source-view benchmark on real comma files, the table coming from the engine. On
// each file, several runs of each case, every run in a fresh child process so that peak RSS
// figures do not mix (the parent reads them from wait4):
//   load        TCommaFile::LoadFromFile alone: the baseline for time and memory
//   fill        load, then the grid takes the table as the window does: counts, AttachSnapshot,
//               the header cell and the record numbers, pending events handled (and the growth
//               of the resident size it causes)
//   read        load + fill, then every cell read back through Cells()
//   scroll      the file opened in the real main window (open dialog and labels question
//               answered), so the column widths are those the open path sets; then the grid
//               from top left to bottom right in 100 steps, one screen painted per step
//               (three passes)
//   jump        opened the same way, then cells far apart made current in turn (the last
//               column three quarters down, the first column of the last row, the middle
//               column half way down, the first cell), each
//               with its screen painted (three passes)
//   grow        load + fill, then one row appended (count, its cells, made current, painted),
//               then one column appended (count, its label, one text for the other rows,
//               painted), as the window's add-column command does
//   addcol      opened the same way, then a column added through the Column Parameters
//               dialog, with its paint: the time, and what it adds to the peak resident size
//               (the peak is reset just before)
//   settext     load, a shown source view painted once, then its SetText of the file's text,
//               the growth of the resident size and of its peak, and the first paint of the
//               new text
//   viewscroll  load + settext, then the source view top left to bottom right in 100 steps,
//               painted (three passes)
//   mark        load + settext, then the first mark deep in the text with its paint, and a
//               second mark elsewhere with its paint
// Besides the files named, the grid's hard shapes (bench/gen OUTDIR shapes, made next to the
// first file when missing) run the screen cases: long fields, fields of doubled quotes, one
// row of a million fields, one column of five million rows.
// Every child starts Qt (offscreen) before loading, so the baseline holds Qt's own memory.
// Prints the median of each figure and the median peak RSS, then the figures the goals are
// stated in, and one line per goal: GOAL <name> <figure> (screens in ms, the add in s).

#include "bench/support/CaseTable.h"
#include "editing/UnitGetColumnName.h"
#include "engine/TCommaFile.h"
#include "mainwindow/unitADIF_Form1.h"
#include "platform/ModalSeam.h"
#include "platform/TSourceView.h"
#include "platform/TStringGrid.h"
#include "platform/TextEncoding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>


namespace {

const std::vector<BenchCase> Cases = {
    {"load", {"s"}},
    {"fill", {"s", "MB grown"}},
    {"read", {"s"}},
    {"scroll", {"ms mean", "ms slowest", "ms slowest best"}},
    {"jump", {"ms slowest", "ms slowest best"}},
    {"grow", {"ms row", "ms column"}},
    {"addcol", {"s", "MB peak added"}},
    {"settext", {"s", "MB grown", "MB peak added", "ms first paint"}},
    {"viewscroll", {"ms mean", "ms slowest", "ms slowest best"}},
    {"mark", {"ms first", "ms later"}},
};

// The cases run on the grid's hard shapes.
const std::vector<BenchCase> ScreenCases = {
    {"scroll", {"ms mean", "ms slowest", "ms slowest best"}},
    {"jump", {"ms slowest", "ms slowest best"}},
};

// The process's resident size now (VmRSS) or at its peak so far (VmHWM), in MiB.
double ResidentMB(const char* field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

template <typename F> double Seconds(F&& f)
{
    const auto start = Clock::now();
    f();
    return SecondsSince(start);
}

// The loaded file and what the window derives from it before showing it.
struct Loaded {
    TCommaFile file;
    std::shared_ptr<const std::string> text;
    TextEncoding encoding = Utf8;
    double seconds = 0;

    explicit Loaded(const std::string& path)
    {
        seconds = Seconds([&] {
            if (!file.LoadFromFile(path, true))
                std::exit(3);
        });
        text = file.SharedText();
        encoding = DetectEncoding(*text);
    }
};

// The table as the window shows a file whose first row holds the labels.
double Fill(TStringGrid& grid, const Loaded& loaded)
{
    return Seconds([&] {
        const std::shared_ptr<const TableSnapshot> table = loaded.file.Snapshot();
        const int rows = table->RowCount();
        grid.SetRowCount(rows);
        grid.SetColCount(table->CellCount(rows - 1) + 1);
        grid.AttachSnapshot(table, 0, 1, loaded.encoding);
        grid.SetCells(0, 0, "RECORD #");
        grid.SetRecordNumbers(1, rows - 1);
        QApplication::processEvents();
    });
}

std::vector<double> ReadAll(TStringGrid& grid)
{
    qsizetype total = 0;
    const double seconds = Seconds([&] {
        for (int row = 0; row < grid.RowCount(); ++row) {
            for (int col = 0; col < grid.ColCount(); ++col)
                total += grid.Cells(col, row).size();
        }
    });
    if (total == 0)
        std::exit(3);
    return {seconds};
}

// Scrolls the widget from top left to bottom right in 100 steps, painting a screen at each,
// three times over: the mean and the slowest time of a step in the first pass, and the
// slowest step when each step counts with its best pass (what a screen costs when the machine
// did not take the processor away in the middle), in milliseconds.
std::vector<double> Scroll(QAbstractScrollArea& area, QImage& image)
{
    QScrollBar* bars[] = {area.verticalScrollBar(), area.horizontalScrollBar()};
    constexpr int Steps = 100;
    constexpr int Passes = 3;
    std::vector<double> first;
    std::vector<double> best(Steps + 1, 1e9);
    for (int pass = 0; pass < Passes; ++pass) {
        for (int step = 0; step <= Steps; ++step) {
            const double seconds = Seconds([&] {
                for (QScrollBar* bar : bars)
                    bar->setValue(int(qint64(bar->maximum()) * step / Steps));
                area.render(&image);
            });
            if (pass == 0)
                first.push_back(seconds);
            best[std::size_t(step)] = std::min(best[std::size_t(step)], seconds);
        }
    }
    const double sum = std::accumulate(first.begin(), first.end(), 0.0);
    const double slowest = *std::max_element(first.begin(), first.end());
    const double slowestBest = *std::max_element(best.begin(), best.end());
    return {sum / double(first.size()) * 1e3, slowest * 1e3, slowestBest * 1e3};
}

// Makes cells far apart current in turn, each with its screen, three times over: the slowest
// screen of the first pass and the slowest when each jump counts with its best pass, in
// milliseconds.
std::vector<double> Jump(TStringGrid& grid, QImage& image)
{
    const int cols = grid.ColCount() - 1;
    const int rows = grid.RowCount() - 1;
    const QPoint targets[] = {{cols, rows * 3 / 4}, {1, rows}, {std::max((cols + 1) / 2, 1), std::max(rows / 2, 1)}, {1, 1}};
    constexpr int Passes = 3;
    std::vector<double> first;
    std::vector<double> best(std::size(targets), 1e9);
    for (int pass = 0; pass < Passes; ++pass) {
        for (std::size_t i = 0; i < std::size(targets); ++i) {
            const double seconds = Seconds([&] {
                grid.SetCurrentCell(targets[i].x(), targets[i].y());
                grid.render(&image);
            });
            if (pass == 0)
                first.push_back(seconds);
            best[i] = std::min(best[i], seconds);
        }
    }
    return {*std::max_element(first.begin(), first.end()) * 1e3, *std::max_element(best.begin(), best.end()) * 1e3};
}

// What adding a row and adding a column ask of the grid on the whole table.
std::vector<double> Grow(TStringGrid& grid, QImage& image)
{
    const double row = Seconds([&] {
        const int n = grid.RowCount();
        grid.SetRowCount(n + 1);
        grid.SetCells(0, n, QString::number(n));
        for (int c = 1; c < grid.ColCount(); ++c)
            grid.SetCells(c, n, QString());
        grid.SetRow(n);
        grid.render(&image);
    });
    const double column = Seconds([&] {
        const int k = grid.ColCount();
        grid.SetColCount(k + 1);
        grid.SetCells(k, 0, "ADDED");
        grid.FillCells(k, 1, grid.RowCount() - 1, "x");
        grid.render(&image);
    });
    return {row * 1e3, column * 1e3};
}

double Mark(TSourceView& view, const Loaded& loaded, double where, QImage& image)
{
    return Seconds([&] {
        view.SetSelStart(view.PositionOfByte(qsizetype(double(loaded.text->size()) * where)));
        view.SetSelLength(40);
        view.SetSelectionColor(QColor(255, 0, 0));
        view.render(&image);
    });
}

std::vector<double> SourceViewCase(const std::string& which, const Loaded& loaded)
{
    TSourceView view;
    view.resize(400, 200);
    view.show();
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    QApplication::processEvents();
    const double before = ResidentMB();
    const double peakBefore = ResidentMB("VmHWM:");
    const double set = Seconds([&] { view.SetText("SOURCE: \r\n\r\n", loaded.text, loaded.encoding); });
    const double paint = Seconds([&] { view.render(&image); });
    if (which == "settext")
        return {set, ResidentMB() - before, ResidentMB("VmHWM:") - peakBefore, paint * 1e3};
    if (which == "viewscroll")
        return Scroll(view, image);
    const double first = Mark(view, loaded, 0.75, image);
    return {first * 1e3, Mark(view, loaded, 0.33, image) * 1e3};
}

// Answers the open dialog with the file, and every question (the labels one: the file's first
// row holds them) with Yes; any other dialog means the case went wrong.
int AnswerOpening(QDialog& dialog, const QString& path)
{
    if (qobject_cast<QFileDialog*>(&dialog)) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->click();
        return dialog.result();
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text().remove('&') == "Yes" || button->objectName() == "OKBtn") {
            button->click();
            return dialog.result();
        }
    }
    std::fprintf(stderr, "unexpected dialog %s \"%s\"\n", dialog.metaObject()->className(),
                 qPrintable(dialog.windowTitle()));
    std::exit(5);
}

// The open command as the user gives it, up to the first paint of the table.
void OpenInWindow(TForm1& form, const std::string& path)
{
    const QString name = QString::fromStdString(path);
    const ScopedModalHandler answers([&](QDialog& dialog) { return AnswerOpening(dialog, name); });
    form.Open1Click();
    QApplication::processEvents();
    if (!form.FileOpen) {
        std::fprintf(stderr, "%s did not open: %s\n", path.c_str(), form.CommaFile->Message.c_str());
        std::exit(3);
    }
}

// Resets the process's peak resident size to its present size.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::vector<double> AddColumn(TForm1& form)
{
    const ScopedModalHandler answers([](QDialog& dialog) {
        if (auto* parameters = qobject_cast<TPasswordDlg*>(&dialog)) {
            parameters->edtColName->setText("ADDED COLUMN");
            parameters->edtPrefill->setText("prefill");
            parameters->OKBtn->click();
        }
        return dialog.result();
    });
    const int columns = form.StringGrid1->ColCount();
    const double before = ResidentMB();
    ResetPeak();
    const double seconds = Seconds([&] {
        form.ToolButton5Click();
        QApplication::processEvents();
    });
    if (form.StringGrid1->ColCount() != columns + 1)
        std::exit(6);
    return {seconds, ResidentMB("VmHWM:") - before};
}

std::vector<double> WindowCase(const std::string& which, const std::string& path)
{
    TForm1 form;
    form.show();
    QApplication::processEvents();
    OpenInWindow(form, path);
    TStringGrid& grid = *form.StringGrid1;
    QImage image(grid.size(), QImage::Format_RGB32);
    if (which == "scroll")
        return Scroll(grid, image);
    if (which == "jump")
        return Jump(grid, image);
    return AddColumn(form);
}

std::vector<double> RunCase(const std::string& which, const std::string& path)
{
    if (which == "scroll" || which == "jump" || which == "addcol")
        return WindowCase(which, path);
    Loaded loaded(path);
    if (which == "load")
        return {loaded.seconds};
    if (which == "settext" || which == "viewscroll" || which == "mark")
        return SourceViewCase(which, loaded);
    TStringGrid grid;
    grid.resize(800, 350);
    grid.show();
    QApplication::processEvents();
    const double before = ResidentMB();
    const double fill = Fill(grid, loaded);
    QImage image(grid.size(), QImage::Format_RGB32);
    if (which == "fill")
        return {fill, ResidentMB() - before};
    if (which == "read")
        return ReadAll(grid);
    return Grow(grid, image);
}

int RunChildCase(const std::string& which, const std::string& path, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return PrintChildFigures(RunCase(which, path));
}

// The hard shapes live beside the given files; the generator makes those that are missing.
std::vector<std::string> ShapeFiles(const std::string& besides)
{
    const std::string folder = besides.substr(0, besides.find_last_of('/') + 1);
    const std::string dir = folder.empty() ? "." : folder;
    const std::string command = "python3 " COLVANE_SOURCE_DIR "/bench/gen '" + dir + "' shapes >/dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "could not make the shape files in %s\n", dir.c_str());
        std::exit(2);
    }
    std::vector<std::string> files;
    for (const char* name : {"shape-65k-fields.csv", "shape-doubled-quotes.csv", "shape-1m-fields.csv", "shape-5m-rows.csv"})
        files.push_back(folder + name);
    return files;
}

bool IsShape(const std::string& path)
{
    return path.find("/shape-") != std::string::npos || path.rfind("shape-", 0) == 0;
}

// The goals' names for the screens of each file.
const char* ScreenGoal(const std::string& name)
{
    if (name == "table-100mb.csv")
        return "screen-100MB";
    if (name == "shape-65k-fields.csv")
        return "screen-65000-chars";
    if (name == "shape-doubled-quotes.csv")
        return "screen-doubled-quotes";
    if (name == "shape-1m-fields.csv")
        return "screen-1M-fields";
    if (name == "shape-5m-rows.csv")
        return "screen-5M-rows";
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child")
        return RunChildCase(argv[2], argv[3], argc, argv);
    int runs = 0;
    std::vector<std::string> files;
    if (!ReadBenchArguments(argc, argv, runs, files)) {
        std::fprintf(stderr, "Usage: bench_grid [--runs N] FILE...\n");
        return 2;
    }
    if (std::none_of(files.begin(), files.end(), IsShape)) {
        const std::vector<std::string> shapes = ShapeFiles(files.front());
        files.insert(files.end(), shapes.begin(), shapes.end());
    }
    const std::string self = argv[0];
    std::vector<std::pair<std::string, double>> goals;
    double addColumnMB = 0;
    for (const std::string& path : files) {
        const bool shape = IsShape(path);
        const FileResults file = RunCases(shape ? ScreenCases : Cases, path, runs, [&](const char* which) {
            return std::vector<std::string>{self, "--child", which, path};
        });
        const std::vector<Figures>& results = file.Cases;
        const double mb = file.MB;
        const Figures& scroll = results[shape ? 0 : 3];
        const Figures& jump = results[shape ? 1 : 4];
        const double screen = std::max(scroll.Value(2), jump.Value(1));
        if (const char* goal = ScreenGoal(file.Name))
            goals.emplace_back(goal, screen);
        if (shape) {
            std::printf("%s goals: slowest screen (best pass): scroll %.1f ms, jump %.1f ms (< 16)\n\n",
                        file.Name.c_str(), scroll.Value(2), jump.Value(1));
            continue;
        }
        const Figures& load = results[0];
        const Figures& fill = results[1];
        const Figures& addcol = results[6];
        const Figures& settext = results[7];
        std::printf("%s goals: fill/load %.2f (<= 1)  grid adds %.2f x file (<= 1)  settext %.3f s (<= 0.2), "
                    "adds %.3f x file to the peak, grows %.3f x (<= 0.1)  slowest screen (best pass): grid %.1f ms, "
                    "view %.1f ms, jump %.1f ms, later mark %.1f ms (< 16)  add column %.3f s (<= 0.5), "
                    "adds %.3f x file to the peak (<= 0.2)\n\n",
                    file.Name.c_str(), fill.Value(0) / load.Value(0), (fill.PeakMB - load.PeakMB) / mb, settext.Value(0),
                    settext.Value(2) / mb, settext.Value(1) / mb, scroll.Value(2),
                    results[8].Value(2), jump.Value(1), results[9].Value(1), addcol.Value(0), addcol.Value(1) / mb);
        // The add-column goals are stated on the largest file.
        if (mb > addColumnMB) {
            addColumnMB = mb;
            goals.erase(std::remove_if(goals.begin(), goals.end(),
                                       [](const auto& g) { return g.first.rfind("add-column", 0) == 0; }),
                        goals.end());
            goals.emplace_back("add-column-s-" + file.SizeLabel(), addcol.Value(0));
            goals.emplace_back("add-column-extra-" + file.SizeLabel(), addcol.Value(1) / mb);
        }
    }
    for (const auto& [name, figure] : goals)
        PrintGoal(name, figure);
    return 0;
}
