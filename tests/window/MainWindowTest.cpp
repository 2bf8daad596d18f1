// The main window: its layout, start-up checks, change light, busy periods, tools, menus,
// their failures, and F9.
#include "support/FormHarness.h"

#include "dialogs/UnitBetaDialog.h"
#include "dialogs/UnitMessageBoxCDF.h"
#include "platform/ScreenCursor.h"
#include "platform/TImage.h"
#include "platform/TPanel.h"
#include "platform/TShape.h"
#include "platform/TStatusBar.h"
#include "platform/TStringGrid.h"

#include <QApplication>
#include <QAction>
#include <QFontMetrics>
#include <QMenuBar>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <functional>

namespace {

// Object name of a control, found with findChild, and the geometry it must get.
struct Placed {
    const char* name;
    QRect geometry;
};

class WorkedExample : public ::testing::TestWithParam<Placed> {};

TEST_P(WorkedExample, PlacesTheControlForAnEightHundredBySixHundredClientArea)
{
    FormHarness form(false);
    // The example assumes the title's design width; a stand-in face may make it wider.
    form->Label1->resize(353, form->Label1->height());
    // FormResize lays out from the client area's size, so the table holds for 800 by 600 whatever
    // the window's own size.
    form->ClientArea->resize(800, 600);
    form->FormResize();
    // A null result means no child has that object name; the assertion stops this case before the
    // dereference.
    const auto* control = form->findChild<QWidget*>(GetParam().name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().geometry);
}

// Label1's x of 223 is (800 - 353) / 2 with integer division; the two text boxes split the width
// at Shape4, with RichEdit1 ending at 395, the one-pixel Shape4 at 396, and RichEdit2 starting at
// 397.
INSTANTIATE_TEST_SUITE_P(Layout, WorkedExample, ::testing::Values(
    Placed{"StringGrid1", {3, 34, 792, 353}}, Placed{"RichEdit1", {3, 397, 392, 125}},
    Placed{"RichEdit2", {397, 397, 399, 125}}, Placed{"Shape4", {396, 397, 1, 125}},
    Placed{"Shape5", {3, 522, 792, 9}}, Placed{"Shape6", {3, 396, 791, 1}},
    Placed{"Shape7", {3, 523, 791, 1}}, Placed{"Label3", {647, 532, 145, 17}},
    Placed{"Shape1", {8, 532, 14, 18}}, Placed{"Shape2", {3, 531, 25, 21}},
    Placed{"Shape3", {23, 531, 772, 21}}, Placed{"StatusBar2", {1, 574, 798, 26}},
    Placed{"Panel1", {1, -1, 799, 574}}, Placed{"Image1", {0, 32, 799, 565}},
    Placed{"Label1", {223, 275, 353, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, LeavesEveryControlInPlaceAtOrBelowThreeHundredSeventyFive)
{
    // A window of 375 in either direction is too small: FormResize moves nothing, even with the
    // client area at 800 by 600.
    for (const QSize outer : {QSize(375, 600), QSize(600, 375)}) {
        FormHarness form(false);
        const QRect before = form->StringGrid1->geometry();
        form->resize(outer);
        form->ClientArea->resize(800, 600);
        form->FormResize();
        EXPECT_EQ(form->StringGrid1->geometry(), before);
    }
    FormHarness form(false);
    form->resize(376, 376);
    form->ClientArea->resize(800, 600);
    form->FormResize();
    // At 376 by 376 the layout runs and the grid takes its place from the worked example.
    EXPECT_EQ(form->StringGrid1->geometry(), QRect(3, 34, 792, 353));
}

TEST(Layout, TheTitleShowsItsWholeCaptionCentredInTheFontInUse)
{
    FormHarness form(false);
    const QLabel& title = *form->Label1;
    const QFontMetrics metrics(title.font());
    EXPECT_GE(title.width(), 353);
    // The label must hold both the text's advance and its inked right edge, since a glyph can
    // reach past its advance.
    EXPECT_GE(title.width(), metrics.horizontalAdvance(title.text()));
    EXPECT_GE(title.width(), metrics.boundingRect(title.text()).right() + 1);
    form->ClientArea->resize(800, 600);
    form->FormResize();
    // The title is centred with integer division: a width of 353 gives x = 223.
    EXPECT_EQ(title.x(), (800 - title.width()) / 2);
    EXPECT_EQ(title.y(), 275);
}

TEST(Layout, KeepsTheStatusPanelWidths)
{
    FormHarness form(false);
    const int panel1 = form->StatusBar2->PanelWidth(1);
    form->ClientArea->resize(800, 600);
    form->FormResize();
    EXPECT_EQ(form->StatusBar2->PanelWidth(0), 50);
    EXPECT_EQ(form->StatusBar2->PanelWidth(1), panel1);
    // Panel 1 keeps the width it was given at creation, two fifths of the window's width less 5: a
    // window 800 wide would give 315.
    EXPECT_EQ(panel1, (form->width() / 5) * 2 - 5);
}

struct PanelText {
    const char* name;
    int panel;
    QString text;
};

class StatusTexts : public ::testing::TestWithParam<PanelText> {};

// The widest texts the window puts into each panel, in the bar's font, at the design size.
TEST_P(StatusTexts, FitTheirPanelWhole)
{
    FormHarness form(false);
    const TStatusBar& bar = *form->StatusBar2;
    // Measured against the panel's text rectangle, not the whole panel.
    EXPECT_LE(QFontMetrics(bar.font()).horizontalAdvance(GetParam().text),
              bar.PanelTextRect(GetParam().panel).width());
}

INSTANTIATE_TEST_SUITE_P(Layout, StatusTexts, ::testing::Values(
    PanelText{"SevenDigitRow", 0, "9999999 : 99"},
    PanelText{"SixDigitRowThreeDigitColumn", 0, "999999 : 999"},
    PanelText{"FileSize", 1, "Current file size >>> 999999999999 bytes "},
    PanelText{"LoadHint", 1, " If your file did not load, fix the format violation ... "},
    PanelText{"Notice", 2, kNoticeText}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows the window with the facts given, answering the one message box when a check fails.
void ShowWith(FormHarness& form, bool expectMessage)
{
    // The script lives only for the show() in this branch, so the one expected box is answered; in
    // the other branch any dialog reaches the handler in main and fails the test.
    if (expectMessage) {
        DialogScript script{"OKBtn"};
        form->show();
    } else {
        form->show();
    }
}

struct DriveCase {
    int drive;
    bool starts;
};

class StartupDrive : public ::testing::TestWithParam<DriveCase> {};

TEST_P(StartupDrive, RefusesEveryDriveButRemovableFixedAndRemote)
{
    FakeFacts facts;
    facts.driveType = GetParam().drive;
    FormHarness form(false, facts);
    ShowWith(form, !GetParam().starts);
    // A refused drive shows the message and leaves the window closed after show().
    EXPECT_EQ(form->isVisible(), GetParam().starts);
    if (!GetParam().starts) {
        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_EQ(ShownMessages()[0].title, "Problem");
        EXPECT_EQ(ShownMessages()[0].text, "You are attempting to run the program from a CDROM-DISK.  Please move "
                                           "the program to a hard drive directory and re-run it. ");
    }
}

// Of the seven drive types, only removable, fixed and remote let the program start.
INSTANTIATE_TEST_SUITE_P(Startup, StartupDrive, ::testing::Values(
    DriveCase{DRIVE_UNKNOWN, false}, DriveCase{DRIVE_NO_ROOT_DIR, false}, DriveCase{DRIVE_CDROM, false},
    DriveCase{DRIVE_RAMDISK, false}, DriveCase{DRIVE_REMOVABLE, true}, DriveCase{DRIVE_FIXED, true},
    DriveCase{DRIVE_REMOTE, true}));

struct FailingStart {
    const char* name;
    int osMajorVersion;
    bool failOsVersion;
    bool memoryReadable;
    const char* message;
};

class StartupRefusal : public ::testing::TestWithParam<FailingStart> {};

TEST_P(StartupRefusal, ShowsItsMessageAndClosesTheWindow)
{
    FakeFacts facts;
    facts.osMajorVersion = GetParam().osMajorVersion;
    facts.failOsVersion = GetParam().failOsVersion;
    facts.memoryReadable = GetParam().memoryReadable;
    FormHarness form(false, facts);
    // Every case here expects a message, so the window is shown with the script in place.
    ShowWith(form, true);
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].title, "Problem");
    EXPECT_EQ(ShownMessages()[0].text, GetParam().message);
}

// Version 4 is refused; version 6 with a failing version query gets the general message; version 5
// with unreadable memory figures gets the memory message.
INSTANTIATE_TEST_SUITE_P(Startup, StartupRefusal, ::testing::Values(
    FailingStart{"VersionFour", 4, false, true,
                 "This program is for Windows 2000, Windows XP, or greater Operating Systems only!"},
    FailingStart{"ChecksFail", 6, true, true, "Could not initialize program."},
    FailingStart{"MemoryUnreadable", 5, false, false,
                 "Your machine does not have enough memory to run this program efficiently . Program will end."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, RunsTheChecksAgainWhenTheFindDialogHandsBackTheFocus)
{
    FormHarness form;
    EXPECT_TRUE(form->isVisible());
    // Changing the facts after start-up affects only a later run of the checks.
    form.Facts().driveType = DRIVE_CDROM;
    {
        DialogScript script{"OKBtn"};
        // Giving the focus back from the find dialog runs the checks again; they now refuse the CD
        // drive, and the answered message closes the window.
        form->FindDialogActivatedMainWindow();
    }
    EXPECT_FALSE(form->isVisible());
}

struct MemoryCase {
    const char* name;
    MemoryStatus status;
    bool enough;
};

class Memory : public ::testing::TestWithParam<MemoryCase> {};

// Figures in the order TotalPhys, AvailPhys, AvailPageFile, AvailVirtual.
TEST_P(Memory, NeedsEveryFigureAtItsThreshold)
{
    FakeFacts facts;
    facts.memory = GetParam().status;
    FormHarness form(false, facts);
    EXPECT_EQ(form->HasEnoughMemory(), GetParam().enough);
}

// Each figure must be at least its threshold (100,000,000, or 5,000,000 for available physical
// memory): equal passes, one less fails.
INSTANTIATE_TEST_SUITE_P(Startup, Memory, ::testing::Values(
    MemoryCase{"AllAtThreshold", {100'000'000, 5'000'000, 100'000'000, 100'000'000}, true},
    MemoryCase{"TotalBelow", {99'999'999, 5'000'000, 100'000'000, 100'000'000}, false},
    MemoryCase{"PhysicalBelow", {100'000'000, 4'999'999, 100'000'000, 100'000'000}, false},
    MemoryCase{"PageFileBelow", {100'000'000, 5'000'000, 99'999'999, 100'000'000}, false},
    MemoryCase{"VirtualBelow", {100'000'000, 5'000'000, 100'000'000, 99'999'999}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(State, AfterCreationOnlyTheBackgroundTitleAndToolsShow)
{
    FormHarness form;
    EXPECT_EQ(form->windowTitle(), "File viewer/editor for comma delimited data in '.csv' file format");
    for (QWidget* hidden : std::initializer_list<QWidget*>{form->StringGrid1, form->StatusBar2, form->Shape1,
                                                           form->Shape2, form->Shape3, form->Panel1, form->Label3})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(form->Image1->isVisible());
    EXPECT_TRUE(form->Label1->isVisible());
    // The light is already set to green while it is still hidden, and it sits level with Label3.
    EXPECT_EQ(form->Shape1->BrushColor(), kLightGreen);
    EXPECT_EQ(form->Shape1->y(), form->Label3->y());
}

TEST(State, ChangeLightTakesAColourOrKeepsItsOwn)
{
    FormHarness form;
    form->MarkModified();
    EXPECT_TRUE(form->Modified);
    // A colour of 0 leaves the light as it was, yellow after MarkModified; a nonzero colour
    // replaces it.
    form->SetChangeLight(true, 0);
    EXPECT_TRUE(form->Shape1->isVisible());
    EXPECT_EQ(form->Shape1->BrushColor(), kLightYellow);
    form->SetChangeLight(true, kLightGreen);
    EXPECT_EQ(form->Shape1->BrushColor(), kLightGreen);
}

TEST(State, OnlyTheOutermostBusyPeriodRestoresTheCursor)
{
    FormHarness form;
    ASSERT_EQ(ScreenCursor(), crDefault);
    form->BeginBusy(ScreenCursor());
    // The second call saves the hourglass, yet only the first call's saved cursor, crDefault,
    // comes back when the outermost period ends.
    form->BeginBusy(ScreenCursor());
    form->EndBusy();
    EXPECT_EQ(ScreenCursor(), crHourGlass);
    form->EndBusy();
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST(State, EditToolsLeaveOpenAndNewProjectAlone)
{
    FormHarness form;
    // Button 1 is disabled first, to show that EnableEditTools leaves it as it found it.
    form->ToolButton1->setEnabled(false);
    form->EnableEditTools(true);
    EXPECT_FALSE(form->ToolButton1->isEnabled());
    EXPECT_TRUE(form->ToolButton9->isEnabled());
    for (QToolButton* b : {form->ToolButton2, form->ToolButton3, form->ToolButton4, form->ToolButton5,
                           form->ToolButton6, form->ToolButton7, form->ToolButton8, form->ToolButton10})
        EXPECT_TRUE(b->isEnabled());
}

TEST(State, MenusLeaveOpenNewExitAboutAndImportAlone)
{
    FormHarness form;
    form->EnableMenus(true);
    // Import stays disabled when menus are switched on, and Open, New, Exit and About stay enabled
    // when they are switched off.
    EXPECT_FALSE(form->Import1->menuAction()->isEnabled());
    EXPECT_TRUE(form->Search1->isEnabled());
    EXPECT_TRUE(form->Font1->isEnabled());
    form->EnableMenus(false);
    for (QAction* stays : {form->Open1, form->New1, form->Exit1, form->About1})
        EXPECT_TRUE(stays->isEnabled());
    for (QAction* off : {form->Save1, form->CloseCurrent1, form->AddColumn1, form->N2, form->Font1})
        EXPECT_FALSE(off->isEnabled());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool gridHasFocus;
    // True sends the release to the window itself, even when a control has the focus.
    bool sentToTheWindow;  // as when the focused control passes the key on unhandled
    bool showsBetaDialog;
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

// A small table, so that the grid's in-place editor is there to take the focus.
void FocusTheGrid(TForm1& form)
{
    // Three by three with one fixed row and column leaves a two-by-two area that can be edited.
    form.StringGrid1->SetColCount(3);
    form.StringGrid1->SetRowCount(3);
    form.StringGrid1->SetFixedCols(1);
    form.StringGrid1->SetFixedRows(1);
    form.StringGrid1->show();
    QApplication::setActiveWindow(&form);
    form.StringGrid1->setFocus();
    QWidget* focused = form.focusWidget();
    // The focus may be on the grid or on its in-place editor, a child of the grid.
    ASSERT_TRUE(focused == form.StringGrid1 || form.StringGrid1->isAncestorOf(focused));
}

// Releases the key over the target and gives the two texts of the Beta Test Information
// dialog it brought up, or nothing.
std::vector<QString> BetaTextsAfterRelease(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    std::vector<QString> shown;
    // Replaces the handler from main for this function's scope: every dialog is answered with
    // OKBtn, and only the Beta dialog's labels are recorded.
    ScopedModalHandler answer([&](QDialog& dialog) {
        if (auto* beta = qobject_cast<TOKHelpRightDlg1*>(&dialog))
            shown = {beta->Label1->text(), beta->Label2->text()};
        return PressButton(dialog, "OKBtn");
    });
    // The window reacts to the release, so no key press is sent.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&target, &release);
    return shown;
}

const std::vector<QString> kF9Texts{"No problem found ...",
                                    "You have pressed the Beta-Test-Information dialog test key (F9)"};

// The release goes to the focused control, as a real key does, or straight to the window,
// as when that control leaves it unhandled.
TEST_P(Keys, F9ShowsTheBetaDialogOnlyWhileNoControlHasTheFocus)
{
    FormHarness form;
    if (GetParam().gridHasFocus)
        FocusTheGrid(form.Form());
    // With no focus widget, the release goes to the window whatever the case says.
    QWidget* target = form->focusWidget() && !GetParam().sentToTheWindow ? form->focusWidget() : &form.Form();
    const std::vector<QString> shown = BetaTextsAfterRelease(*target, GetParam().key, GetParam().modifiers);
    if (GetParam().showsBetaDialog) {
        EXPECT_EQ(shown, kF9Texts);
    } else {
        EXPECT_TRUE(shown.empty());
    }
}

// Modifiers make no difference; F8 shows nothing; with the grid focused, F9 shows nothing even
// when the grid passes it on.
INSTANTIATE_TEST_SUITE_P(Window, Keys, ::testing::Values(
    KeyCase{"F9", Qt::Key_F9, Qt::NoModifier, false, true, true},
    KeyCase{"ShiftF9", Qt::Key_F9, Qt::ShiftModifier, false, true, true},
    KeyCase{"CtrlAltF9", Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier, false, true, true},
    KeyCase{"F8", Qt::Key_F8, Qt::NoModifier, false, true, false},
    KeyCase{"F9InTheGrid", Qt::Key_F9, Qt::NoModifier, true, false, false},
    KeyCase{"ShiftF9InTheGrid", Qt::Key_F9, Qt::ShiftModifier, true, false, false},
    KeyCase{"F9PassedOnByTheGrid", Qt::Key_F9, Qt::NoModifier, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct TableGoneCase {
    const char* name;
    std::function<void(TForm1&)> removeTable;
};

class F9AfterTheTable : public ::testing::TestWithParam<TableGoneCase> {};

// The grid's editor had the focus when the grid was hidden; the key goes where the keyboard
// sends it, to the window's focus widget.
TEST_P(F9AfterTheTable, ShowsTheBetaDialogOnceTheGridIsHidden)
{
    FormHarness form;
    FocusTheGrid(form.Form());
    GetParam().removeTable(form.Form());
    ASSERT_TRUE(form->StringGrid1->isHidden());
    // Once the grid is hidden the focus may have left it, so the target is whatever the window now
    // names.
    QWidget* target = form->focusWidget() ? form->focusWidget() : &form.Form();
    EXPECT_EQ(BetaTextsAfterRelease(*target, Qt::Key_F9, Qt::NoModifier), kF9Texts);
}

INSTANTIATE_TEST_SUITE_P(Window, F9AfterTheTable, ::testing::Values(
    TableGoneCase{"CloseCurrent", [](TForm1& form) { form.CloseCurrent1Click(); }},
    TableGoneCase{"RefusedNew", [](TForm1& form) {
        // Answers two dialogs in order, the first with OKButton and the second with OKBtn.
        DialogScript script{"OKButton", "OKBtn"};
        form.ToolButton9Click();
    }}),
    [](const auto& info) { return std::string(info.param.name); });

struct FocusBackCase {
    const char* name;
    std::function<void(TForm1&)> handBack;
};

class FocusBack : public ::testing::TestWithParam<FocusBackCase> {};

// The checks would now refuse the current directory: a run of them would show its message
// (an unscripted dialog) and close the window.
TEST_P(FocusBack, DoesNotRunTheStartupChecksAgain)
{
    FormHarness form;
    ASSERT_TRUE(form->isVisible());
    form.Facts().driveType = DRIVE_CDROM;
    // Unlike the find dialog, none of these four ways of giving back the focus runs the checks, so
    // the window stays open.
    GetParam().handBack(form.Form());
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Startup, FocusBack, ::testing::Values(
    FocusBackCase{"AboutDialogCloses", [](TForm1& form) {
        DialogScript script{"OKBtn"};
        form.About1->trigger();
        // Shown lists the class names of the dialogs that were answered: here only the About
        // dialog.
        EXPECT_EQ(script.Shown(), std::vector<QString>{"TOKBottomDlg"});
    }},
    FocusBackCase{"MessageBoxCloses", [](TForm1&) {
        DialogScript script{"OKBtn"};
        ShowProblem("Note", "A note.");
    }},
    FocusBackCase{"AnotherProgramHandsBack", [](TForm1& form) {
        // Sent directly, as when another program takes the focus and gives it back.
        QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
        QApplication::sendEvent(&form, &deactivate);
        QApplication::sendEvent(&form, &activate);
    }},
    FocusBackCase{"RestoredAfterHiding", [](TForm1& form) {
        form.hide();
        form.show();
    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts a component back when the test that took it away ends.
template <typename T>
class Removed {
public:
    // Nulls the form's pointer for the scope; the destructor puts it back, so the harness finds
    // the component on teardown.
    explicit Removed(T*& field)
        : field_(field), saved_(field)
    {
        field = nullptr;
    }
    ~Removed() { field_ = saved_; }

private:
    // A reference to the field itself, so the restore reaches the form and not a copy.
    T*& field_;
    T* saved_;
};

TEST(Failure, ChangeLightReportsAndTheProgramGoesOn)
{
    FormHarness form;
    bool terminated = false;
    // Replaces program termination with a flag, so a failure cannot end the test run.
    form->TerminateApplication = [&] { terminated = true; };
    {
        // Without Shape2 the light cannot be set up; the scope ends before the checks, restoring
        // the shape and ending the script.
        Removed<TShape> gone(form->Shape2);
        DialogScript script{"OKBtn"};
        form->SetChangeLight(true, kLightYellow);
    }
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].title, "Problem");
    EXPECT_EQ(ShownMessages()[0].text, "Problem with setup of change-light");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(terminated);
}

// The yellow light would make a close of the window ask to save: termination does not.
TEST(Failure, EditToolsReportThenEndTheProgramWithoutTheCloseQuestion)
{
    FormHarness form;
    form->MarkModified();
    int terminations = 0;
    form->TerminateApplication = [&] { ++terminations; };
    {
        Removed<QToolButton> gone(form->ToolButton6);
        DialogScript script{"OKBtn"};
        form->EnableEditTools(true);
    }
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].title, "Problem");
    EXPECT_EQ(ShownMessages()[0].text, "Problem with setup of toolbuttons");
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(form->isVisible());
    // The buttons are switched in order: 5 is done before the missing 6 stops the rule, and 7 is
    // never reached.
    EXPECT_TRUE(form->ToolButton5->isEnabled()) << "switched before the failure";
    EXPECT_FALSE(form->ToolButton7->isEnabled()) << "not reached";
}

// A top-level item without sub-items before "Format" stops the rule there, silently.
TEST(Failure, MenusStopSilentlyAndLeaveTheItemsNotReached)
{
    FormHarness form;
    // A plain action on the menu bar has no sub-menu; inserted before Format, it stops EnableMenus
    // there, so the earlier Save and Search are enabled and Font stays off.
    auto* bare = new QAction("Bare", form->MainMenu1);
    form->MainMenu1->insertAction(form->Format1->menuAction(), bare);
    form->EnableMenus(true);
    EXPECT_TRUE(form->Save1->isEnabled());
    EXPECT_TRUE(form->Search1->isEnabled());
    EXPECT_FALSE(form->Font1->isEnabled());
    EXPECT_TRUE(ShownMessages().empty());
}

} // namespace
