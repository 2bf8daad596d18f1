// The in-place editing rules in the real window: the position display, which keys and which
// cell loads mark the table modified, the longest text and single-line cells.
#include "opening/WindowSteps.h"

#include "platform/TShape.h"
#include "platform/TStatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// Five data rows of three columns, the first row taken as labels.
const QByteArray kTable = "\"A\",\"B\",\"C\"\r\n\"a1\",\"b1\",\"c1\"\r\n\"a2\",\"b2\",\"c2\"\r\n"
                          "\"a3\",\"b3\",\"c3\"\r\n\"a4\",\"b4\",\"c4\"\r\n\"a5\",\"b5\",\"c5\"\r\n";

// The exact message texts the window shows; they are compared whole.
const char* const kTruncated = "Length of text will be truncated.  Text was longer than maximum permissable length.";
const char* const kMultiline = "Cannot use multiline data (linefeeds, etc).  Data was unchanged.";

class CellEditingTest : public WindowTest {
protected:
    // Opens the table with "Yes" to the labels question, so rows 1 to 5 hold a1…c5; clearing the
    // messages leaves each test only its own.
    void SetUp() override
    {
        OpenText(kTable, "Yes");
        ASSERT_TRUE(form_->FileOpen);
        ClearShownMessages();
    }

    QLineEdit* Editor() { return form_->StringGrid1->Editor(); }

    // Sends the key event straight to the in-place editor, not to the grid.
    void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(Editor(), &press);
    }

    // Text arriving in the editor as a paste does: inserted at the cursor, as an edit.
    void Paste(const QString& text) { Editor()->insert(text); }

    // The change light turns light yellow when the table is marked modified.
    bool Yellow() { return form_->Shape1->BrushColor() == kLightYellow; }

    std::vector<QString> MessageTexts()
    {
        std::vector<QString> texts;
        for (const ShownMessage& message : ShownMessages())
            texts.push_back(message.text);
        return texts;
    }
};

// SetCurrentCell takes column then row, while the panel shows row then column: (3, 5) shows "5 :
// 3", and Up moves to row 4.
TEST_F(CellEditingTest, ThePanelShowsRowAndColumnOfTheCurrentCell)
{
    form_->StringGrid1->SetCurrentCell(3, 5);
    EXPECT_EQ(form_->StatusBar2->PanelText(0), "5 : 3");
    PressKey(Qt::Key_Up);
    EXPECT_EQ(form_->StatusBar2->PanelText(0), "4 : 3");
}

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    // marks is the expected result for both the yellow light and Modified.
    bool marks;
};

class KeyRuleTest : public CellEditingTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRuleTest, MarksTheTableOnlyForEditingKeys)
{
    form_->StringGrid1->SetCurrentCell(2, 3);
    PressKey(GetParam().key, GetParam().modifiers, GetParam().text);
    EXPECT_EQ(Yellow(), GetParam().marks);
    EXPECT_EQ(form_->Modified, GetParam().marks);
}

// Navigation keys, Escape, function keys and an unmodified Tab leave the table unmarked. A bare
// Shift, Control or Alt, Ctrl+C, Enter, Delete, Backspace and a letter mark it.
INSTANTIATE_TEST_SUITE_P(Keys, KeyRuleTest, ::testing::Values(
    KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, "", false},
    KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, "", false},
    KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, "", false},
    KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, "", false},
    KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, "", false},
    KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, "", false},
    KeyCase{"End", Qt::Key_End, Qt::NoModifier, "", false},
    KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, "", false},
    KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, "", false},
    KeyCase{"F12", Qt::Key_F12, Qt::NoModifier, "", false},
    KeyCase{"TabUnmodified", Qt::Key_Tab, Qt::NoModifier, "", false},
    KeyCase{"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", true},
    KeyCase{"Control", Qt::Key_Control, Qt::ControlModifier, "", true},
    KeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier, "", true},
    KeyCase{"Alt", Qt::Key_Alt, Qt::AltModifier, "", true},
    KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "", true},
    KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "", true},
    KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "", true},
    KeyCase{"Letter", Qt::Key_Q, Qt::NoModifier, "q", true}),
    [](const auto& info) { return std::string(info.param.name); });

// On an already modified table, Tab replaces the summary text with the refresh notice and lights
// yellow again.
TEST_F(CellEditingTest, TabOnAModifiedTableMarksItAgain)
{
    form_->StringGrid1->SetCurrentCell(1, 1);
    form_->MarkModified();
    form_->RichEdit1->setPlainText("changed since");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(form_->RichEdit1->toPlainText(), "Statistics refreshed on reload");
    EXPECT_TRUE(Yellow());
}

// The engine keeps the loaded texts; arriving at a cell whose grid text differs marks.
TEST_F(CellEditingTest, ArrivingAtAChangedCellMarksTheTable)
{
    // Arriving at unchanged cells does not mark. Emptying column 3 row 4, which was "c4", makes
    // the grid differ from the engine, so arriving there marks and records "" as the start text.
    form_->StringGrid1->SetCurrentCell(1, 1);
    form_->StringGrid1->SetCurrentCell(2, 2);
    EXPECT_FALSE(Yellow());
    form_->StringGrid1->SetCells(3, 4, "");
    form_->StringGrid1->SetCurrentCell(3, 4);
    EXPECT_TRUE(Yellow());
    EXPECT_EQ(form_->EditorStartText, "");
}

TEST_F(CellEditingTest, WithNoFileOpenALoadOnlyRecordsTheStartText)
{
    // With FileOpen false there is no comparison with the engine, so even a differing text does
    // not mark.
    form_->FileOpen = false;
    form_->StringGrid1->SetCells(3, 4, "not the engine's");
    form_->StringGrid1->SetCurrentCell(3, 4);
    EXPECT_FALSE(Yellow());
    EXPECT_EQ(form_->EditorStartText, "not the engine's");
}

TEST_F(CellEditingTest, ARowTheEngineDoesNotHaveIsReportedAndKeepsTheStartText)
{
    form_->StringGrid1->SetCurrentCell(1, 1);
    // Eight rows add rows 6 and 7, which the engine lacks, since it has five records.
    form_->StringGrid1->SetRowCount(8);
    form_->StringGrid1->SetCells(1, 7, "grid only");
    {
        // The problem message is answered with OKBtn. The start text stays "a1" from the previous
        // cell, while the editor shows the grid's text.
        DialogSteps steps{Press("OKBtn")};
        form_->StringGrid1->SetCurrentCell(1, 7);
    }
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"Report problem in beta test code: String Grid Get-Edit-Text"});
    EXPECT_EQ(ShownMessages()[0].title, "Problem");
    EXPECT_EQ(form_->EditorStartText, "a1");
    EXPECT_EQ(Editor()->text(), "grid only");
}

TEST_F(CellEditingTest, TenThousandCharactersStayAndOneMoreIsCutWithAWarning)
{
    form_->StringGrid1->SetCurrentCell(1, 1);
    Editor()->clear();
    // Exactly 10000 characters pass silently; the next pasted character brings the warning, and
    // the cell keeps the first 10000.
    Paste(QString(10000, 'x'));
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(form_->StringGrid1->Cells(1, 1).size(), 10000);
    {
        DialogSteps steps{Press("OKBtn")};
        Paste("y");
    }
    EXPECT_EQ(MessageTexts(), std::vector<QString>{kTruncated});
    EXPECT_EQ(ShownMessages()[0].title, "Warning");
    EXPECT_EQ(form_->StringGrid1->Cells(1, 1), QString(10000, 'x'));
    EXPECT_EQ(Editor()->text(), QString(10000, 'x'));
}

TEST_F(CellEditingTest, ALineBreakIsRefusedAndTheCellGetsBackItsTextOnArrival)
{
    form_->StringGrid1->SetCurrentCell(2, 3);
    // Typing z first makes "b3z", so the restored "b3" shows the refusal returns the arrival text,
    // not the last edit.
    Editor()->end(false);
    PressKey(Qt::Key_Z, Qt::NoModifier, "z");
    ASSERT_EQ(form_->StringGrid1->Cells(2, 3), "b3z");
    {
        DialogSteps steps{Press("OKBtn")};
        Paste("one\ntwo");
    }
    EXPECT_EQ(MessageTexts(), std::vector<QString>{kMultiline});
    EXPECT_EQ(ShownMessages()[0].title, "Problem");
    EXPECT_EQ(form_->StringGrid1->Cells(2, 3), "b3");
    EXPECT_EQ(Editor()->text(), "b3");
}

// A loaded field may be longer than the editing limit; the editor passing through it leaves
// it whole and says nothing.
TEST_F(CellEditingTest, ALongLoadedFieldIsKeptWhenTheEditorPassesThroughIt)
{
    // 12000 exceeds the 10000 editing limit, but the limit applies only to edits, so passing back
    // and forth must leave the field whole.
    const QByteArray longField(12000, 'x');
    OpenText("\"A\",\"B\"\r\n\"" + longField + "\",\"b1\"\r\n", "Yes");
    ASSERT_TRUE(form_->FileOpen);
    ClearShownMessages();
    form_->StringGrid1->SetCurrentCell(1, 1);
    form_->StringGrid1->SetCurrentCell(2, 1);
    form_->StringGrid1->SetCurrentCell(1, 1);
    form_->StringGrid1->SetCurrentCell(2, 1);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{});
    EXPECT_EQ(form_->StringGrid1->Cells(1, 1), QString::fromLatin1(longField));
}

// The cut comes first and reloads the editor, so the refusal restores the cut text.
TEST_F(CellEditingTest, ALongTextWithALateLineBreakIsCutThenRefused)
{
    form_->StringGrid1->SetCurrentCell(1, 2);
    Editor()->clear();
    {
        DialogSteps steps{Press("OKBtn"), Press("OKBtn")};
        // 10005 characters put the line break past the cut. The two OKBtn presses answer the
        // truncation warning and then the refusal, in that order.
        Paste(QString(10005, 'x') + "\r\nmore");
    }
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{kTruncated, kMultiline}));
    EXPECT_EQ(form_->StringGrid1->Cells(1, 2), QString(10000, 'x'));
}

// A start text that itself holds a line break is restored once; the reload does not run
// the rule again.
TEST_F(CellEditingTest, AStartTextWithALineBreakIsRestoredOnce)
{
    // The start text already holds a line break, so typing x triggers the refusal. Restoring it
    // must not start the rule a second time.
    form_->StringGrid1->SetCells(2, 2, "line\nbreak");
    form_->StringGrid1->SetCurrentCell(2, 2);
    ASSERT_EQ(form_->EditorStartText, "line\nbreak");
    Editor()->end(false);
    {
        DialogSteps steps{Press("OKBtn")};
        PressKey(Qt::Key_X, Qt::NoModifier, "x");
    }
    EXPECT_EQ(MessageTexts(), std::vector<QString>{kMultiline});
    EXPECT_EQ(form_->StringGrid1->Cells(2, 2), "line\nbreak");
}

// Four ways of changing the editor's text without a key press.
enum class MouseEdit { MenuPaste, MenuDelete, Drop, PasteOfNothing };

struct MouseEditCase {
    const char* name;
    MouseEdit edit;
    bool marks;
};

std::ostream& operator<<(std::ostream& out, const MouseEditCase& c) { return out << c.name; }

class MouseEditTest : public CellEditingTest, public ::testing::WithParamInterface<MouseEditCase> {};

// Changes made without a key (the editor's menu, a drop) mark the table as a key press does,
// so closing asks to save; an edit that leaves the text as it was does not.
TEST_P(MouseEditTest, ChangeWithoutAKeyMarksTheTable)
{
    // Column 2 row 3 holds "b3" on arrival.
    form_->StringGrid1->SetCurrentCell(2, 3);
    switch (GetParam().edit) {
    case MouseEdit::MenuPaste:
        QApplication::clipboard()->setText("pasted");
        Editor()->paste();
        break;
    case MouseEdit::MenuDelete:
        Editor()->selectAll();
        Editor()->del();
        break;
    case MouseEdit::Drop: {
        QMimeData data;
        data.setText("dropped");
        // Enter, move and drop are sent in the order a real drag delivers them.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Editor(), &enter);
        QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Editor(), &move);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Editor(), &drop);
        break;
    }
    // An empty clipboard with no selection leaves the text unchanged, so nothing should mark.
    case MouseEdit::PasteOfNothing:
        QApplication::clipboard()->setText("");
        Editor()->deselect();
        Editor()->paste();
        break;
    }
    // The cell differing from "b3" must match the expected mark, tying the light and Modified to
    // an actual change.
    EXPECT_EQ(form_->StringGrid1->Cells(2, 3) != "b3", GetParam().marks);
    EXPECT_EQ(Yellow(), GetParam().marks);
    EXPECT_EQ(form_->Modified, GetParam().marks);
    EXPECT_TRUE(ShownMessages().empty());
}

// After a save the table is unmarked; pasting back the text the cell had when the editor
// arrived is a change from what was saved.
TEST_F(CellEditingTest, ChangeBackToTheArrivalTextAfterASaveMarksTheTable)
{
    form_->StringGrid1->SetCurrentCell(2, 3);
    Editor()->selectAll();
    Editor()->insert("X");
    ASSERT_TRUE(Yellow());
    // Clearing Modified and turning the light green mimics the state after a save, while the
    // editor stays on the same cell.
    form_->Modified = false;
    form_->SetChangeLight(true, kLightGreen);
    Editor()->selectAll();
    // "b3" equals the arrival text but differs from the saved "X", so it must mark.
    Editor()->insert("b3");
    EXPECT_TRUE(Yellow());
    EXPECT_TRUE(form_->Modified);
}

INSTANTIATE_TEST_SUITE_P(Edits, MouseEditTest,
                         ::testing::Values(MouseEditCase{"MenuPaste", MouseEdit::MenuPaste, true},
                                           MouseEditCase{"MenuDelete", MouseEdit::MenuDelete, true},
                                           MouseEditCase{"Drop", MouseEdit::Drop, true},
                                           MouseEditCase{"PasteOfNothing", MouseEdit::PasteOfNothing, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
