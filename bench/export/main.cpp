// Export benchmark: on each file, several rounds of
//   load    TCommaFile::LoadFromFile (the yardstick of the goals),
//   fill    the window's grid filled from the file, as opening it does (the memory base),
//   csv     the comma export of that grid (build, write, read back, compare with the grid),
//   html    the HTML export of that grid,
//   xml     the XML export of that grid,
// each run in a fresh child process so that peak RSS figures do not mix. The export cases
// time the writer alone; their peak RSS minus that of fill is what the export adds. Ratios and
// the memory added are taken within each round; their medians are printed.

#include "engine/TCommaFile.h"
#include "mainwindow/unitADIF_Form1.h"
#include "platform/ModalSeam.h"

#include "bench/support/CaseTable.h"
#include "bench/support/LoadTiming.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>


namespace {

const std::vector<BenchCase> Cases = {
    {"load", {"s", "s cpu"}}, {"fill", {"s"}}, {"csv", {"s", "s cpu"}}, {"html", {"s"}}, {"xml", {"s"}},
};
enum { Load, Fill, Csv, Html, Xml };

std::string TargetFor(const std::string& path, const std::string& which)
{
    return path + ".export." + which;
}

// Opens the file into a window's grid, its first row taken as the labels.
void FillWindow(TForm1& form, const std::string& path)
{
    const ScopedModalHandler yes([](QDialog& dialog) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->text().remove('&') == "Yes") {
                button->click();
                return dialog.result();
            }
        }
        return int(QDialog::Rejected);
    });
    if (!form.LoadFileIntoGrid(QString::fromStdString(path)))
        std::exit(3);
    form.FileOpen = true;
}

// Fills the window, then times one export of its grid: wall seconds and processor seconds.
std::vector<double> Export(int argc, char** argv, const std::string& which, const std::string& path)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    FillWindow(form, path);
    if (which == "fill")
        return {0};
    const std::string target = TargetFor(path, which);
    std::remove(target.c_str());
    const QString name = QFile::decodeName(QByteArray::fromStdString(target));
    const double cpuStart = CpuSeconds();
    const auto start = Clock::now();
    const bool written = which == "csv"    ? form.WriteCommaExport(name)
                         : which == "html" ? form.WriteHtmlExport(name)
                                           : form.WriteXmlExport(name);
    const double seconds = SecondsSince(start);
    const double cpu = CpuSeconds() - cpuStart;
    std::remove(target.c_str());
    if (!written)
        std::exit(3);
    return {seconds, cpu};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child") {
        const std::string which = argv[2];
        const std::string path = argv[3];
        int qtArgc = 1;
        if (which != "load")
            return PrintChildFigures(Export(qtArgc, argv, which, path));
        double cpu = 0;
        const double seconds = TimeLoadFromFile(path, &cpu);
        return PrintChildFigures({seconds, cpu});
    }
    int runs = 0;
    std::vector<std::string> files;
    if (!ReadBenchArguments(argc, argv, runs, files)) {
        std::fprintf(stderr, "Usage: bench_export [--runs N] FILE...\n");
        return 2;
    }
    const std::string self = argv[0];
    for (const std::string& path : files) {
        const FileResults file = RunCases(Cases, path, runs, [&](const char* which) {
            return std::vector<std::string>{self, "--child", which, path};
        });
        std::printf("%s goals: csv/load %.2f (cpu %.2f) (<= 2)  csv adds %.2f x file (<= 2)  html/csv %.2f  xml/csv %.2f "
                    "(<= 1.5)\n",
                    file.Name.c_str(), file.Ratio(Csv, Load), file.Ratio(Csv, Load, 1, 1), file.PeakAddedPerFile(Csv, Fill), file.Ratio(Html, Csv),
                    file.Ratio(Xml, Csv));
        PrintGoal("csv-export/load-" + file.SizeLabel(), file.Ratio(Csv, Load));
        PrintGoal("csv-export/load-" + file.SizeLabel() + ":cpu", file.Ratio(Csv, Load, 1, 1));
        std::printf("\n");
    }
    return 0;
}
