// Closing the current table and closing the window, through the real main window: the save
// question while the light is yellow, what a cancelled save keeps, the saving flag, and what
// the window releases when it closes.
#include "SessionWindow.h"

#include "dialogs/UnitMessageBoxCDF.h"
#include "dialogs/UnitSearch.h"
#include "platform/ScreenCursor.h"

#include <QAction>
#include <QPointer>

namespace {

// The exact question that a window close asks, with its Windows line break. It differs from
// kSaveCurrentQuestion, which Close Current asks.
const char* const kSaveOnExitQuestion =
    "Your data has not been saved by exporting it to a file. \r\n Do you wish to save your data now?";

class ClosingTest : public SessionWindowTest {
protected:
    // The hook only counts, so a test that closes the window records the request to end the
    // program instead of ending it. ExpectWindowEnded then checks the count is exactly one.
    ClosingTest() { Form().TerminateApplication = [this] { ++terminations_; }; }

    // A quoted two-column file with a header row and two data rows, opened from a file. The green
    // window therefore holds a file that Exports() counts.
    void OpenTable() { OpenFile("\"Name\",\"City\"\r\n\"Ann\",\"Oslo\"\r\n\"Bob\",\"Rome\"\r\n"); }

    void MakeYellowTable()
    {
        StartProject(3);
        // Dropping the messages shown while the project starts makes ShownMessages()[0] the save
        // question in the tests.
        ClearShownMessages();
    }

    // After Close Current: the empty window, a cleared 2 by 2 grid, the hidden light.
    void ExpectClosed()
    {
        ExpectEmptyWindow();
        ExpectLight(false, kLightGreen);
        EXPECT_FALSE(Form().Modified);
        EXPECT_TRUE(Form().Label3->isHidden());
        const TStringGrid& grid = *Form().StringGrid1;
        // Close Current shrinks the grid to 2 by 2 rather than leaving the old table's size.
        ASSERT_EQ(grid.RowCount(), 2);
        ASSERT_EQ(grid.ColCount(), 2);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(grid.Cells(col, row), "");
        // The summary box keeps the closing line break as a paragraph end.
        EXPECT_EQ(Form().RichEdit1->toPlainText(), "Summary of file ... \n");
    }

    // After the window closed: hidden, its engine released, every cell emptied, the program
    // asked to end once.
    void ExpectWindowEnded()
    {
        EXPECT_EQ(terminations_, 1);
        EXPECT_FALSE(Form().isVisible());
        EXPECT_FALSE(Form().FileOpen);
        EXPECT_EQ(Form().CommaFile, nullptr);
        const TStringGrid& grid = *Form().StringGrid1;
        // This loops over whatever size the grid kept, because closing the window does not shrink
        // it the way Close Current does.
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col)
                EXPECT_EQ(grid.Cells(col, row), "");
    }

    int terminations_ = 0;
};

TEST_F(ClosingTest, CloseCurrentWithAGreenLightClosesWithoutAsking)
{
    OpenTable();
    // The cursor is taken before the click so the test can check that the close leaves the screen
    // cursor as it found it.
    const int cursor = ScreenCursor();
    {
        WindowScript none;
        Form().CloseCurrent1Click();
    }
    // Nothing asked and nothing reported, because the light was green.
    EXPECT_TRUE(ShownMessages().empty());
    ExpectClosed();
    EXPECT_EQ(ScreenCursor(), cursor);
}

struct CloseCurrentCase {
    const char* name;
    std::vector<DialogAnswer> answers;  // to the save question and what follows
    // Whether the table ends up closed; false expects the kept table and the "Problem" report.
    bool closes;
    // How many files Exports() must list afterwards; only a completed "Yes" writes one.
    int exports;
};

class CloseCurrentAskingTest : public ClosingTest, public ::testing::WithParamInterface<CloseCurrentCase> {};

TEST_P(CloseCurrentAskingTest, AsksWhileTheLightIsYellow)
{
    MakeYellowTable();
    const int cursor = ScreenCursor();
    {
        WindowScript script(GetParam().answers);
        Form().CloseCurrent1Click();
    }
    // ASSERT, because the next lines index the first message.
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ(ShownMessages()[0].title, kConfirmCaption);
    EXPECT_EQ(ShownMessages()[0].text, kSaveCurrentQuestion);
    if (GetParam().closes) {
        ExpectClosed();
    } else {
        // A cancelled save reports its failure, and the trailing " ... " is part of this text.
        EXPECT_EQ(ShownMessages().back().title, "Problem");
        EXPECT_EQ(ShownMessages().back().text, "File could not be saved ... ");
        EXPECT_TRUE(Form().FileOpen);
        EXPECT_FALSE(Form().StringGrid1->isHidden());
        EXPECT_EQ(HeaderLabels(), DefaultLabels(3));
        ExpectLight(true, kLightYellow);
    }
    EXPECT_EQ(Exports().size(), size_t(GetParam().exports));
    EXPECT_EQ(ScreenCursor(), cursor);
}

// In YesAndCancelledSave, the third answer presses OK on the failure report; in YesAndSaved,
// saved.csv is chosen in the file dialog.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseCurrentAskingTest,
    ::testing::Values(CloseCurrentCase{"No", {"No"}, true, 0},
                      CloseCurrentCase{"YesAndSaved", {"Yes", ChooseFile("saved.csv"), "OKBtn"}, true, 1},
                      CloseCurrentCase{"YesAndCancelledSave", {"Yes", "Cancel", "OKBtn"}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct WindowCloseCase {
    const char* name;
    bool yellow;
    std::vector<DialogAnswer> answers;
    bool closes;
    int exports;
};

class WindowCloseTest : public ClosingTest, public ::testing::WithParamInterface<WindowCloseCase> {};

TEST_P(WindowCloseTest, ClosesOnlyWhenTheDataIsSavedOrMayBeLost)
{
    if (GetParam().yellow)
        MakeYellowTable();
    else
        OpenTable();
    {
        WindowScript script(GetParam().answers);
        // Triggering the Exit action goes through the window's own close rather than calling a
        // handler directly.
        Form().Exit1->trigger();
    }
    if (GetParam().yellow) {
        ASSERT_FALSE(ShownMessages().empty());
        EXPECT_EQ(ShownMessages()[0].title, kConfirmCaption);
        EXPECT_EQ(ShownMessages()[0].text, kSaveOnExitQuestion);
    } else {
        EXPECT_TRUE(ShownMessages().empty());
    }
    if (GetParam().closes) {
        ExpectWindowEnded();
    } else {
        EXPECT_TRUE(Form().isVisible());
        EXPECT_TRUE(Form().FileOpen);
        EXPECT_NE(Form().CommaFile, nullptr);
        EXPECT_EQ(HeaderLabels(), DefaultLabels(3));
        // Unlike Close Current, the window close shows no failure report after a cancelled save.
        // This is why YellowAndCancelledSave scripts only "Yes" and "Cancel".
        EXPECT_EQ(ShownMessages().size(), 1u) << "a cancelled save closes nothing and reports nothing";
    }
    // The green case adds the opened file. For example, GreenLight expects 0 + 1 = 1 and
    // YellowAndSaved expects 1 + 0 = 1.
    EXPECT_EQ(Exports().size(), size_t(GetParam().exports) + (GetParam().yellow ? 0 : 1));
}

// A green window holds the opened file, which counts among the folder's files.
INSTANTIATE_TEST_SUITE_P(
    Requests, WindowCloseTest,
    ::testing::Values(WindowCloseCase{"GreenLight", false, {}, true, 0},
                      WindowCloseCase{"YellowAndNo", true, {"No"}, true, 0},
                      WindowCloseCase{"YellowAndSaved", true, {"Yes", ChooseFile("saved.csv"), "OKBtn"}, true, 1},
                      WindowCloseCase{"YellowAndCancelledSave", true, {"Yes", "Cancel"}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The message that an HTML export shows at its end comes while the export is still being
// written: a close request then is refused without a question.
TEST_F(ClosingTest, ACloseRequestWhileAnExportIsWrittenIsRefused)
{
    MakeYellowTable();
    bool refused = false;
    {
        // The script chooses page.html and presses OK on the next dialog. The third dialog, the
        // end message, is handled by the lambda while the export is still marked as saving.
        WindowScript script{ChooseFile("page.html"), "OKBtn", [&](QDialog& dialog) {
                                EXPECT_TRUE(Form().Saving);
                                Form().close();
                                // Visibility right after close() shows whether the request was
                                // refused. It is read before OK is pressed, so the export has not
                                // finished yet.
                                refused = Form().isVisible();
                                return PressButton(dialog, "OKBtn");
                            }};
        Form().ToolButton2Click();
    }
    EXPECT_TRUE(refused);
    // Exactly two messages: the refused close added none, and the second is the export's end
    // message.
    ASSERT_EQ(ShownMessages().size(), 2u);
    EXPECT_EQ(ShownMessages()[1].title, "Files saved");
    // The saving flag is cleared once the export ends, and the table stays open.
    EXPECT_FALSE(Form().Saving);
    EXPECT_TRUE(Form().FileOpen);
}

TEST_F(ClosingTest, ClosingDestroysTheFindDialogAndAMessageBoxStillHeld)
{
    OpenTable();
    Form().Search1Click();
    // A QPointer turns null when its dialog is deleted, so the test can see the find dialog
    // destroyed without holding a dangling pointer.
    const QPointer<QDialog> find(Form().FindDialog);
    ASSERT_FALSE(find.isNull());
    QPointer<QDialog> box;
    bool boxGoneAtClose = false;
    {
        WindowScript script{[&](QDialog& dialog) {
            box = &dialog;
            Form().close();
            // Checked right after close() returns, while the box's own modal call is still on the
            // stack.
            boxGoneAtClose = box.isNull();
            // The box is gone, so no button can be pressed; Rejected is returned directly.
            return int(QDialog::Rejected);
        }};
        ShowProblem("Problem", "shown while the window closes");
    }
    EXPECT_TRUE(boxGoneAtClose);
    EXPECT_TRUE(find.isNull());
    // The window also resets its own pointer, not only deletes the dialog.
    EXPECT_EQ(Form().FindDialog, nullptr);
    ExpectWindowEnded();
}

} // namespace
