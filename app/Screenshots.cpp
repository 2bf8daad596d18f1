/*
 * Drives the main window through a fixed script that saves documentation pictures. The constructor
 * defers TakeAll to the first turn of the event loop. TakeAll saves the empty window, opens two
 * samples through ShowOpened, then opens two dialogs with F9 and the About action, which
 * GrabAndClose answers. nextDialogFile_ names the picture for the next dialog and is cleared after
 * each one, so any extra dialog becomes a failure. Whatever happened, failures go to standard
 * error and the window closes and the application quits; Succeeded wants exactly five saved paths.
 */
#include "app/Screenshots.h"

#include "mainwindow/unitADIF_Form1.h"
#include "platform/ModalSeam.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

QString ScreenshotFolder()
{
    return QString::fromLocal8Bit(qgetenv("COLVANE_SCREENSHOTS"));
}

ScreenshotRun::ScreenshotRun(TForm1& form, const QString& folder)
    : form_(form)
    , folder_(QDir(folder).absolutePath())
    , samples_(QDir("resources/samples").absolutePath())
{
    QTimer::singleShot(0, [this] { TakeAll(); });
}

void ScreenshotRun::TakeAll()
{
    // mkpath also succeeds when the folder already exists.
    if (!form_.isVisible() || !QDir().mkpath(folder_)) {
        failures_ << "the window did not start, or the folder cannot be made";
    } else {
        Save(form_, "empty-window.png");
        ShowOpened(samples_ + "/people.csv", "screenshot.png");
        ShowOpened(samples_ + "/broken-unquoted.csv", "broken-file.png");
        // This handler lives to the end of the block, so it answers both dialogs below.
        ScopedModalHandler grab([this](QDialog& dialog) { return GrabAndClose(dialog); });
        nextDialogFile_ = "beta-dialog.png";
        // F9 reaches the window only while none of its controls has the focus.
        if (QWidget* focused = form_.focusWidget())
            focused->clearFocus();
        QKeyEvent f9(QEvent::KeyRelease, Qt::Key_F9, Qt::NoModifier);
        QApplication::sendEvent(&form_, &f9);
        // Set before the trigger so that the About dialog's picture gets this name.
        nextDialogFile_ = "about-dialog.png";
        form_.About1->trigger();
    }
    for (const QString& failure : failures_)
        std::fprintf(stderr, "colvane: screenshots: %s\n", qPrintable(failure));
    form_.close();
    QApplication::quit();
}

// Opens the file as the user would, through the open dialog and with its first row taken as
// the column labels, and saves the window; a broken file's fault message is closed with OK.
void ScreenshotRun::ShowOpened(const QString& path, const QString& fileName)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(absolute)) {
        failures_ << "no sample file " + absolute;
        return;
    }
    ScopedModalHandler answer([absolute](QDialog& dialog) { return AnswerOpening(dialog, absolute); });
    form_.Open1->trigger();
    // Lets the window lay out and paint the opened table before it is grabbed.
    QApplication::processEvents();
    Save(form_, fileName);
}

int ScreenshotRun::AnswerOpening(QDialog& dialog, const QString& path)
{
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->selectFile(path);
        // Runs the dialog's accept slot at once, as if Open had been pressed.
        QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
        return dialog.result();
    }
    // Yes is sought on every button before OK, and OK before OKBtn. Removing "&" lets mnemonic
    // labels such as "&Yes" match, so the labels question is answered Yes.
    for (const char* name : {"Yes", "OK", "OKBtn"}) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->objectName() == name || button->text().remove('&') == name) {
                button->click();
                return dialog.result();
            }
        }
    }
    // A dialog without a known button is dismissed so that the script can go on.
    dialog.reject();
    return dialog.result();
}

void ScreenshotRun::Save(QWidget& widget, const QString& fileName)
{
    const QString path = QDir(folder_).filePath(fileName);
    // A failed save is recorded and the run continues with the next picture.
    if (widget.grab().save(path, "PNG")) {
        saved_ << path;
        std::printf("colvane: saved %s\n", qPrintable(path));
    } else {
        failures_ << "cannot save " + path;
    }
}

// Shown for real, so that the picture is the one the user sees, then closed with OK.
int ScreenshotRun::GrabAndClose(QDialog& dialog)
{
    dialog.show();
    QApplication::processEvents();
    if (nextDialogFile_.isEmpty())
        failures_ << "an unexpected dialog: " + dialog.windowTitle();
    else
        Save(dialog, nextDialogFile_);
    nextDialogFile_.clear();
    // Falls back to reject when the dialog has no OKBtn button.
    if (auto* ok = dialog.findChild<QPushButton*>("OKBtn"))
        ok->click();
    else
        dialog.reject();
    return dialog.result();
}
