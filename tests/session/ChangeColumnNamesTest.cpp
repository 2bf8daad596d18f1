// The Change Column Names dialog: loading, applying names, the outcome of every way of
// closing it, and the question about typed but unapplied text.
#include "DialogAnswers.h"
#include "InPlaceEditing.h"
#include "editing/UnitChangeColumnNames.h"
#include "platform/ModalSeam.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The exact text of the Yes/No question raised when the edit still holds text that was never
// applied; it is compared with the recorded messages.
const QString kQuestion = "Text has been typed, but not applied.  Exit anyway?";

// Each test gets a fresh dialog loaded with three default names, and counts questions and closing
// through the modal handler installed by Run.
class ChangeColumnNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears messages recorded by earlier tests, because some tests expect exactly one shown
        // message.
        ClearShownMessages();
        dialog.LoadColumnNames({"Column:1", "Column:2", "Column:3"});
    }

    // Runs the dialog as its creator does, with the steps done while it is open; the Yes/No
    // question, if it comes, gets the given answer.
    void Run(const std::function<void()>& steps, const QString& answer = "No")
    {
        // Every modal exec while the handler is in scope comes here. A question is answered by
        // pressing the named button and returns without running the steps. The dialog itself is
        // shown and activated so focus checks hold, then the steps run, and closed records whether
        // they hid it.
        ScopedModalHandler handler([&](QDialog& shown) {
            if (IsQuestion(shown)) {
                ++questions;
                EXPECT_TRUE(PressButton(shown, answer));
                return shown.result();
            }
            shown.show();
            shown.activateWindow();
            steps();
            closed = !shown.isVisible();
            return shown.result();
        });
        // ExecModal goes through the handler instead of a real event loop, so it returns once the
        // steps finish, whether or not the dialog closed.
        ExecModal(dialog);
    }

    // Setting the current item is what Apply and Return in the edit act on.
    void SelectItem(int index) { dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(index)); }

    // Applies a name as a user would: select, type, then Return in the edit. The tests show this
    // renames the item, empties the edit and moves focus back to the list.
    void ApplyName(int index, const QString& name)
    {
        SelectItem(index);
        dialog.Edit1->setText(name);
        TypeKey(dialog.Edit1, Qt::Key_Return);
    }

    TOKRightDlg2 dialog;
    int questions = 0;
    // Stays false when the steps leave the dialog visible, as when the question is answered No.
    bool closed = false;
};

TEST_F(ChangeColumnNamesTest, StartsWithDefaultsAndNumbersTheItemsFromOne)
{
    // -1 until something sets it; the ending cases show that applying and OK give 0.
    EXPECT_EQ(dialog.ResultCode, -1);
    EXPECT_FALSE(dialog.ChangeApplied);
    EXPECT_EQ(dialog.windowTitle(), "Change Column Names");
    EXPECT_EQ(dialog.size(), QSize(418, 352));
    ASSERT_EQ(dialog.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.ListView1->topLevelItem(2)->text(0), "Column:3");
    // The second column holds the one-based position, not a name.
    EXPECT_EQ(dialog.ListView1->topLevelItem(2)->text(1), "3");
    EXPECT_EQ(dialog.ListView1->currentItem(), dialog.ListView1->topLevelItem(0));
    EXPECT_EQ(dialog.Edit1->maxLength(), 200);
    // OK is not the default button, so Return in the edit applies the name instead of closing the
    // dialog.
    EXPECT_FALSE(dialog.OKBtn->isDefault());
}

TEST_F(ChangeColumnNamesTest, OkAtOnceTakesOverTheDefaultNames)
{
    Run([&] { dialog.OKBtn->click(); });
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog.ResultCode, 0);
    EXPECT_EQ(dialog.ColumnNames(), QStringList({"Column:1", "Column:2", "Column:3"}));
    EXPECT_EQ(questions, 0);
}

TEST_F(ChangeColumnNamesTest, EnterInTheEditRenamesTheSelectedItemAndReturnsToTheList)
{
    Run([&] {
        ApplyName(1, "Price");
        EXPECT_EQ(dialog.ListView1->topLevelItem(1)->text(0), "Price");
        EXPECT_EQ(dialog.ListView1->topLevelItem(1)->text(1), "2");
        EXPECT_TRUE(dialog.Edit1->text().isEmpty());
        EXPECT_EQ(dialog.focusWidget(), dialog.ListView1);
        // Applying alone already sets ResultCode to 0, before any button is pressed.
        EXPECT_EQ(dialog.ResultCode, 0);
        EXPECT_FALSE(dialog.ChangeApplied); // emptying the edit is a change
        dialog.OKBtn->click();
    });
    EXPECT_EQ(dialog.ColumnNames(), QStringList({"Column:1", "Price", "Column:3"}));
    EXPECT_EQ(questions, 0);
}

// The list's own editing renames a name only: the number stays and opens no editor, an empty
// name is not taken, and text typed into the edit is still unapplied.
TEST_F(ChangeColumnNamesTest, InPlaceEditingRenamesTheNameAsApplyingDoes)
{
    Run([&] {
        dialog.Edit1->setText("Typed");
        // "Typed" stays in the edit through both in-place renames. So OK below raises the
        // question, and the Yes answer lets the dialog close.
        RenameInPlace(dialog, 1, "Price");
        EXPECT_EQ(dialog.ResultCode, 0);
        // An empty in-place name is refused: item 2 keeps Column:3, as the final list shows.
        RenameInPlace(dialog, 2, "");
        dialog.ListView1->edit(dialog.ListView1->model()->index(1, 1));
        EXPECT_EQ(InPlaceEditor(dialog), nullptr) << "the number opened an editor";
        dialog.OKBtn->click();
    }, "Yes");
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dialog.ColumnNames(), QStringList({"Column:1", "Price", "Column:3"}));
    EXPECT_EQ(dialog.ListView1->topLevelItem(1)->text(1), "2");
}

TEST_F(ChangeColumnNamesTest, ApplyWithAnEmptyEditOrNoSelectionChangesNothing)
{
    Run([&] {
        SelectItem(0);
        // With an empty edit, Apply leaves the selected name as it is.
        dialog.Button1->click();
        dialog.ListView1->clearSelection();
        dialog.Edit1->setText("Name");
        dialog.Button1->click();
        // With no item selected, Apply neither renames anything nor clears the edit.
        EXPECT_EQ(dialog.Edit1->text(), "Name");
        dialog.CancelBtn->click();
    });
    EXPECT_EQ(dialog.ColumnNames(), QStringList({"Column:1", "Column:2", "Column:3"}));
    EXPECT_EQ(dialog.ResultCode, -1);
}

TEST_F(ChangeColumnNamesTest, BlanksAndRepeatedNamesAreAppliedLikeAnyOtherText)
{
    Run([&] {
        ApplyName(0, "   ");
        // Duplicate and blank-only names pass without any check.
        ApplyName(2, "Column:2");
        dialog.OKBtn->click();
    });
    EXPECT_EQ(dialog.ColumnNames(), QStringList({"   ", "Column:2", "Column:2"}));
}

TEST_F(ChangeColumnNamesTest, EnterInTheListMovesToTheEditWithoutClosing)
{
    Run([&] {
        dialog.ListView1->setFocus();
        // Return in the list only moves focus to the edit; the dialog stays open.
        TypeKey(dialog.ListView1, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), dialog.Edit1);
        dialog.OKBtn->click();
    });
    EXPECT_TRUE(closed);
}

TEST_F(ChangeColumnNamesTest, DoubleClickInTheListMovesToTheEdit)
{
    Run([&] {
        emit dialog.ListView1->itemDoubleClicked(dialog.ListView1->topLevelItem(0), 0);
        EXPECT_EQ(dialog.focusWidget(), dialog.Edit1);
        dialog.OKBtn->click();
    });
}

TEST_F(ChangeColumnNamesTest, UnappliedTextAsksAndNoKeepsTheDialogOpen)
{
    Run([&] {
        dialog.Edit1->setText("Typed");
        dialog.OKBtn->click();
        // No keeps the dialog open and leaves the typed text in the edit.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Edit1->text(), "Typed");
    }, "No");
    EXPECT_FALSE(closed);
    EXPECT_EQ(questions, 1);
    // The question is also recorded as a shown message, so its exact text can be checked here.
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, kQuestion);
}

TEST_F(ChangeColumnNamesTest, UnappliedTextAndYesClosesWithoutApplyingIt)
{
    Run([&] {
        dialog.Edit1->setText("Typed");
        dialog.OKBtn->click();
    }, "Yes");
    EXPECT_TRUE(closed);
    EXPECT_EQ(questions, 1);
    // Yes closes with ResultCode 0, yet the typed text is dropped, not applied.
    EXPECT_EQ(dialog.ResultCode, 0);
    EXPECT_EQ(dialog.ColumnNames(), QStringList({"Column:1", "Column:2", "Column:3"}));
}

// How the dialog ends, and whether a name was applied first, decides ResultCode.
struct EndingCase {
    const char* name;
    bool applyFirst;
    // Performs the ending on the open dialog; it runs after the optional apply.
    std::function<void(TOKRightDlg2&)> end;
    int resultCode;
};

class ChangeColumnNamesEndingTest : public ChangeColumnNamesTest,
                                    public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ChangeColumnNamesEndingTest, GivesTheResultCodeOfItsEnding)
{
    Run([&] {
        if (GetParam().applyFirst)
            ApplyName(1, "Price");
        GetParam().end(dialog);
    });
    EXPECT_TRUE(closed);
    // ApplyName empties the edit, so no ending here raises the question.
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(dialog.ResultCode, GetParam().resultCode);
}

const auto kOk = [](TOKRightDlg2& d) { d.OKBtn->click(); };
const auto kCancel = [](TOKRightDlg2& d) { d.CancelBtn->click(); };
// Escape is sent to the list, which holds focus after an apply.
const auto kEscape = [](TOKRightDlg2& d) { TypeKey(d.ListView1, Qt::Key_Escape); };
const auto kCloseBox = [](TOKRightDlg2& d) { d.close(); };

// OK gives 0, and Cancel and Escape give -1 even after applying. The close box leaves ResultCode
// as it was: -1 if nothing was applied, 0 once a name was.
INSTANTIATE_TEST_SUITE_P(Endings, ChangeColumnNamesEndingTest,
                         ::testing::Values(EndingCase{"Ok", false, kOk, 0},
                                           EndingCase{"OkAfterApplying", true, kOk, 0},
                                           EndingCase{"Cancel", false, kCancel, -1},
                                           EndingCase{"CancelAfterApplying", true, kCancel, -1},
                                           EndingCase{"EscapeAfterApplying", true, kEscape, -1},
                                           EndingCase{"CloseBox", false, kCloseBox, -1},
                                           EndingCase{"CloseBoxAfterApplying", true, kCloseBox, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeColumnNamesTest, CancelWithTypedTextClosesWithoutAsking)
{
    Run([&] {
        dialog.Edit1->setText("Typed");
        // Cancel drops the typed text without the unapplied-text question that OK raises.
        dialog.CancelBtn->click();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(dialog.ResultCode, -1);
}

} // namespace
