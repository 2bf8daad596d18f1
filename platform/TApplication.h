#pragma once
// The application object: the title, the help file, and the standard report of a failure
// that escapes an event handler (the program goes on after it).
//
// The title is kept here and not made Qt's application display name: on X11 Qt appends
// the display name to every window's caption, which would change each caption's text.

#include <QApplication>
#include <QString>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    QString HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& path) { helpFile_ = path; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QString title_;
    QString helpFile_;
};

// The standard report of an unexpected failure: a message box with the application's title
// (when the application object is a TApplication) and the failure's text.
void ShowExceptionReport(const QString& text);
