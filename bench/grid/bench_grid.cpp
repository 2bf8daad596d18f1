// Grid and source-view benchmark on real comma files, the table coming from the engine. On
// each file, several runs of each case, every run in a fresh child process so that peak RSS
// figures do not mix (the parent reads them from wait4):
//   load        TCommaFile::LoadFromFile alone: the baseline for time and memory
//   fill        load, then the grid takes the table as the window does: counts, AttachSnapshot,
//               the header cell and the record numbers, pending events handled (and the growth
//               of the resident size it causes)
//   read        load + fill, then every cell read back through Cells()
//   scroll      load + fill, then top left to bottom right in 100 steps, one screen painted
//               per step (three passes)
//   jump        load + fill, then a cell deep in the table made current and the screen painted
//   grow        load + fill, then one row appended (count, its cells, made current, painted),
//               then one column appended (count, a cell in every row, painted)
//   settext     load, a shown source view painted once, then its SetText of the file's text,
//               the growth of the resident size and of its peak, and the first paint of the
//               new text
//   viewscroll  load + settext, then the source view top left to bottom right in 100 steps,
//               painted (three passes)
//   mark        load + settext, then the first mark deep in the text with its paint, and a
//               second mark elsewhere with its paint
// Every child starts Qt (offscreen) before loading, so the baseline holds Qt's own memory.
// Prints the median of each figure and the median peak RSS, then the figures the goals are
// stated in.

#include "bench/support/CaseTable.h"
#include "engine/TCommaFile.h"
#include "platform/TSourceView.h"
#include "platform/TStringGrid.h"
#include "platform/TextEncoding.h"

#include <QApplication>
#include <QImage>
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
    {"jump", {"ms"}},
    {"grow", {"ms row", "ms column"}},
    {"settext", {"s", "MB grown", "MB peak added", "ms first paint"}},
    {"viewscroll", {"ms mean", "ms slowest", "ms slowest best"}},
    {"mark", {"ms first", "ms later"}},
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

std::vector<double> Jump(TStringGrid& grid, QImage& image)
{
    return {1e3 * Seconds([&] {
        grid.SetCurrentCell(5, grid.RowCount() * 3 / 4);
        grid.render(&image);
    })};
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
        for (int r = 1; r < grid.RowCount(); ++r)
            grid.SetCells(k, r, "x");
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

std::vector<double> RunCase(const std::string& which, const std::string& path)
{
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
    if (which == "scroll")
        return Scroll(grid, image);
    if (which == "grow")
        return Grow(grid, image);
    return Jump(grid, image);
}

int RunChildCase(const std::string& which, const std::string& path, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return PrintChildFigures(RunCase(which, path));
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
    const std::string self = argv[0];
    for (const std::string& path : files) {
        const FileResults file = RunCases(Cases, path, runs, [&](const char* which) {
            return std::vector<std::string>{self, "--child", which, path};
        });
        const std::vector<Figures>& results = file.Cases;
        const double mb = file.MB;
        const Figures& load = results[0];
        const Figures& fill = results[1];
        const Figures& settext = results[6];
        std::printf("%s goals: fill/load %.2f (<= 1)  grid adds %.2f x file (<= 1)  settext %.3f s (<= 0.2), "
                    "adds %.3f x file to the peak, grows %.3f x (<= 0.1)  slowest screen (best pass): grid %.1f ms, "
                    "view %.1f ms, jump %.1f ms, later mark %.1f ms (< 16)\n\n",
                    file.Name.c_str(), fill.Value(0) / load.Value(0), (fill.PeakMB - load.PeakMB) / mb, settext.Value(0),
                    settext.Value(2) / mb, settext.Value(1) / mb, results[3].Value(2),
                    results[7].Value(2), results[4].Value(0), results[8].Value(1));
    }
    return 0;
}
