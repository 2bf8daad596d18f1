/*
 * Wraps Qt's event delivery in notify so that an exception thrown by a handler becomes a critical
 * message box instead of ending the program; the event then counts as not handled.
 */
#include "platform/TApplication.h"

#include "platform/ModalSeam.h"

#include <QMessageBox>
#include <exception>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowExceptionReport(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        ShowExceptionReport("Unknown failure.");
    }
    return false;
}

void ShowExceptionReport(const QString& text)
{
    // qobject_cast gives null when the application object is a plain QApplication or does not
    // exist, and the title is then left empty.
    const auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    const QString title = application ? application->Title() : QString();
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setObjectName("ExceptionReport");
    box.setTextFormat(Qt::PlainText);
    RecordShownMessage(title, text);
    ExecModal(box);
}
