// The application object the test programs run under is the program's own TApplication.
#include "platform/ModalSeam.h"
#include "platform/TApplication.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TApplication& Application()
{
    return *qobject_cast<TApplication*>(QCoreApplication::instance());
}

// Fails while handling any event it receives.
class FailingReceiver : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("List index out of bounds (3)"); }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(qobject_cast<TApplication*>(QCoreApplication::instance()), nullptr);
        previousTitle_ = Application().Title();
        Application().SetTitle("Editor for comma delimited data");
        ClearShownMessages();
    }
    void TearDown() override { Application().SetTitle(previousTitle_); }

private:
    QString previousTitle_;
};

// On X11 Qt appends the application display name to every window caption ("Colvane! —
// Editor for ..."), so the title must not become it.
TEST_F(ApplicationTest, TheTitleLeavesWindowCaptionsAsTheyAre)
{
    EXPECT_EQ(Application().Title(), "Editor for comma delimited data");
    EXPECT_NE(QGuiApplication::applicationDisplayName(), "Editor for comma delimited data");
}

TEST_F(ApplicationTest, AFailureEscapingAnEventIsReportedUnderTheTitleAndTheProgramGoesOn)
{
    int reports = 0;
    ScopedModalHandler answer([&reports](QDialog& dialog) {
        ++reports;
        EXPECT_EQ(dialog.objectName(), "ExceptionReport");
        dialog.accept();
        return dialog.result();
    });
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].title, "Editor for comma delimited data");
    EXPECT_EQ(ShownMessages()[0].text, "List index out of bounds (3)");
}

} // namespace
