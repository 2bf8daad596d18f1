// The program: the application object with its title and help file, the main window, and
// the event loop until the main window closes; a file named on the command line is opened
// once the window has passed its start-up checks.
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/Screenshots.h"
#include "mainwindow/unitADIF_Form1.h"

#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Help and the version need no display, so they are answered before the application object
// opens one; true when one of them was printed.
bool AnswerWithoutDisplay(int argc, char** argv)
{
    switch (ReadCommandLine(ArgumentsOf(argc, argv)).request) {
    case CommandLine::Request::Help:
        std::fputs(kUsageText, stdout);
        return true;
    case CommandLine::Request::Version:
        std::fputs(kVersionText, stdout);
        return true;
    default:
        return false;
    }
}

// The icon in every size drawn, so that it stays sharp on screens of any scale.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/images/colvane-%1.png").arg(size));
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    if (AnswerWithoutDisplay(argc, argv))
        return 0;
    const std::unique_ptr<TApplication> application = OpenApplication(argc, argv);
    // Qt has taken its own options out of the arguments by now.
    const CommandLine commandLine = ReadCommandLine(ArgumentsOf(argc, argv));
    if (commandLine.request == CommandLine::Request::Refuse) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.refusal));
        return 2;
    }
    // Lets Wayland shells match the window to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName("colvane");
    std::unique_ptr<ScreenshotRun> screenshots;
    try {
        application->SetTitle("Editor for comma delimited data");
        // The help viewer looks the file up in its own places.
        application->SetHelpFile("COLVANE.HLP");
        application->setWindowIcon(ProgramIcon());
        TForm1 form;
        if (const QString folder = ScreenshotFolder(); !folder.isEmpty())
            screenshots = std::make_unique<ScreenshotRun>(form, folder);
        form.show();
        // A start-up check that failed has closed the window already.
        if (form.isVisible()) {
            if (!commandLine.file.isEmpty())
                QTimer::singleShot(0, &form, [&form, &commandLine] { form.OpenNamedFile(commandLine.file); });
            application->exec();
        }
    } catch (const std::exception& failure) {
        ShowExceptionReport(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        ShowExceptionReport("Unknown failure.");
    }
    if (screenshots && !screenshots->Succeeded()) {
        std::fputs("colvane: screenshots: not every picture was saved\n", stderr);
        return 1;
    }
    return 0;
}
