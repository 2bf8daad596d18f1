// Opening a file without the open dialog: a file named on the command line, and a file
// dropped on the window. Both take Open's path from the memory test on; a drop asks Open's
// save question first.
#include "WindowSteps.h"

#include "platform/TShape.h"
#include "platform/TSourceView.h"
#include "platform/TStatusBar.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

namespace {

// 15 + 16 + 19 = 50 bytes, so the status bar is expected to read "Current file size >>> 50 bytes
// ".
const QByteArray kPeople = "\"Name\",\"City\"\r\n\"Ada\",\"London\"\r\n\"Alan\",\"Wilmslow\"\r\n";
// Must equal the panel text after any refused open, blanks included.
const QString kHint = " If your file did not load, fix the format violation ... ";
// The caption while no file is open; a failed or refused open must leave it unchanged.
const QString kStartCaption = "File viewer/editor for comma delimited data in '.csv' file format";

class OpenNamedFileTest : public WindowTest {};

TEST_F(OpenNamedFileTest, OpensTheFileAsOpenDoesWithTheLabelsQuestion)
{
    const QString path = Write("people.csv", kPeople);
    {
        // "Yes" answers the labels question, so row 0 of the grid holds Name and City.
        DialogSteps steps{Press("Yes")};
        form_->OpenNamedFile(path);
    }
    EXPECT_TRUE(form_->FileOpen);
    EXPECT_EQ(form_->StringGrid1->Cells(1, 0), "Name");
    EXPECT_EQ(form_->StringGrid1->Cells(2, 2), "Wilmslow");
    EXPECT_EQ(form_->windowTitle(), " File: " + path);
    EXPECT_EQ(form_->StatusBar2->PanelText(1), "Current file size >>> " + QString::number(kPeople.size()) + " bytes ");
    EXPECT_EQ(form_->Shape1->BrushColor(), kLightGreen);
    EXPECT_TRUE(form_->Shape1->isVisible());
}

TEST_F(OpenNamedFileTest, AMissingFileFailsAsAFailedOpenDoes)
{
    // No dialog steps are given, because a missing file is expected to raise no question to
    // answer.
    form_->OpenNamedFile(folder_.filePath("missing.csv"));
    EXPECT_FALSE(form_->FileOpen);
    EXPECT_FALSE(form_->StringGrid1->isVisible());
    EXPECT_EQ(form_->StatusBar2->PanelText(1), kHint);
    // The mark is the first character of the source view, one character long.
    EXPECT_EQ(form_->RichEdit2->SelStart(), 0);
    EXPECT_EQ(form_->RichEdit2->SelLength(), 1);
    EXPECT_EQ(form_->windowTitle(), kStartCaption);
    EXPECT_FALSE(form_->ToolButton2->isEnabled());
}

TEST_F(OpenNamedFileTest, ABrokenFileIsMarkedRed)
{
    // The second row's d is unquoted; the selection is expected to be that whole line without its
    // line break.
    form_->OpenNamedFile(Write("broken.csv", "\"a\",\"b\"\r\n\"c\",d\r\n"));
    EXPECT_FALSE(form_->FileOpen);
    EXPECT_EQ(form_->RichEdit2->SelectedText(), "\"c\",d");
    EXPECT_EQ(form_->StatusBar2->PanelText(1), kHint);
}

TEST_F(OpenNamedFileTest, TooLittleMemoryRefusesWithOpensMessage)
{
    // One below the 5000000 that passes the window's memory test. Exactly one message is allowed
    // below, so no labels question may follow the refusal.
    form_.Facts().memory.AvailPhys = 4'999'999;
    {
        DialogSteps steps{Press("OKBtn")};
        form_->OpenNamedFile(Write("people.csv", kPeople));
    }
    EXPECT_FALSE(form_->FileOpen);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages().front().title, "Problem!");
    EXPECT_EQ(ShownMessages().front().text, "Your available memory is too low to open a file.");
}

// A drag of the given files and texts, as a file manager sends it.
std::unique_ptr<QMimeData> Dragged(const QStringList& urls, const QString& text = QString())
{
    // Empty lists and empty text are left unset, so a drag with no URLs has none at all, as in the
    // PlainText case.
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> list;
    for (const QString& url : urls)
        list << QUrl(url);
    if (!list.isEmpty())
        data->setUrls(list);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

class DropFileTest : public WindowTest {
protected:
    // Drags the data over the widget and drops it there; true when the drag was accepted.
    bool Drop(QWidget* target, const QMimeData& data)
    {
        const QPointF at(5, 5);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // As in a real drag, the drop is sent only when the enter event was accepted.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // Runs events posted while the drop was handled, so any work they carry has finished
        // before the result is read.
        QCoreApplication::sendPostedEvents();
        return drop.isAccepted();
    }

    // Any other name, "summary box" among them, falls to the summary's viewport. The viewports,
    // not the text boxes, are the widgets under the pointer.
    QWidget* Target(const QString& name)
    {
        if (name == "window")
            return &form_.Form();
        if (name == "cell editor")
            return form_->StringGrid1->findChild<QLineEdit*>();
        if (name == "source view")
            return form_->RichEdit2->viewport();
        return form_->RichEdit1->viewport();
    }
};

class DropTargetTest : public DropFileTest, public ::testing::WithParamInterface<const char*> {};

// The cell editor takes dropped text of its own: a file's drag must open the file, not put
// its name into the cell.
TEST_P(DropTargetTest, ACommaFileDroppedOnTheWindowOpens)
{
    const QString first = Write("first.csv", "\"x\",\"y\"\r\n");
    {
        // The file has one row, so no labels question comes and only the file dialog needs an
        // answer.
        DialogSteps steps{ChooseFile(first)};
        form_->Open1Click();
    }
    ASSERT_TRUE(form_->FileOpen);
    // An upper-case suffix checks that the suffix test ignores case.
    const QString path = Write("People.CSV", kPeople);
    {
        DialogSteps steps{Press("Yes")};
        // The drag carries the path as plain text too; the cell editor would take that text as its
        // own.
        EXPECT_TRUE(Drop(Target(GetParam()), *Dragged({QUrl::fromLocalFile(path).toString()}, path)));
    }
    EXPECT_EQ(form_->windowTitle(), " File: " + path);
    EXPECT_EQ(form_->StringGrid1->Cells(1, 1), "Ada");
    EXPECT_FALSE(form_->Modified);
}

INSTANTIATE_TEST_SUITE_P(Targets, DropTargetTest,
                         ::testing::Values("window", "cell editor", "source view", "summary box"));

TEST_F(DropFileTest, ABcsvFileOpensToo)
{
    // One row, so no labels question; "only" lands under a generated header at Cells(1, 1).
    const QString path = Write("backup.bcsv", "\"only\"\r\n");
    EXPECT_TRUE(Drop(&form_.Form(), *Dragged({QUrl::fromLocalFile(path).toString()})));
    EXPECT_EQ(form_->StringGrid1->Cells(1, 1), "only");
}

TEST_F(DropFileTest, WhileTheLightIsYellowTheSaveQuestionComesFirst)
{
    {
        DialogSteps steps{ChooseFile(Write("first.csv", "\"x\",\"y\"\r\n"))};
        form_->Open1Click();
    }
    form_->MarkModified();
    ClearShownMessages();
    const QString path = Write("people.csv", kPeople);
    {
        // "No" declines saving the modified table; "Yes" then answers the labels question for the
        // dropped file. Messages were cleared above, so the save question must be the first shown.
        DialogSteps steps{Press("No"), Press("Yes")};
        Drop(&form_.Form(), *Dragged({QUrl::fromLocalFile(path).toString()}));
    }
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ(ShownMessages().front().text, kSaveCurrentQuestion);
    EXPECT_EQ(form_->windowTitle(), " File: " + path);
    EXPECT_EQ(form_->Shape1->BrushColor(), kLightGreen);
}

TEST_F(DropFileTest, AnAbandonedSaveKeepsTheTable)
{
    {
        DialogSteps steps{ChooseFile(Write("first.csv", "\"x\",\"y\"\r\n"))};
        form_->Open1Click();
    }
    form_->MarkModified();
    {
        // Saving is chosen and then its file dialog is cancelled; the drop is dropped, the first
        // table stays, and the light stays yellow.
        DialogSteps steps{Press("Yes"), CancelFileDialog()};
        Drop(&form_.Form(), *Dragged({QUrl::fromLocalFile(Write("people.csv", kPeople)).toString()}));
    }
    EXPECT_EQ(form_->StringGrid1->Cells(1, 1), "x");
    EXPECT_EQ(form_->Shape1->BrushColor(), kLightYellow);
}

struct RefusedDrag {
    const char* what;
    QStringList names;  // files written into the test folder and dragged, or URLs as they are
    QString text;
};

// Lets gtest print a parameter by its what name.
void PrintTo(const RefusedDrag& drag, std::ostream* out)
{
    *out << drag.what;
}

class RefusedDragTest : public DropFileTest, public ::testing::WithParamInterface<RefusedDrag> {};

TEST_P(RefusedDragTest, IsNotTakenAndOpensNothing)
{
    QStringList urls;
    for (const QString& name : GetParam().names)
        urls << (name.contains(':') ? name : QUrl::fromLocalFile(Write(name, kPeople)).toString());
    EXPECT_FALSE(Drop(&form_.Form(), *Dragged(urls, GetParam().text)));
    EXPECT_FALSE(form_->FileOpen);
    EXPECT_EQ(form_->windowTitle(), kStartCaption);
}

// Refused for the suffix, for two files, for a non-local URL, for text with no URL, and for a file
// named csv with no suffix.
INSTANTIATE_TEST_SUITE_P(
    Drags, RefusedDragTest,
    ::testing::Values(RefusedDrag{"TextFile", {"notes.txt"}, {}},
                      RefusedDrag{"TwoFiles", {"a.csv", "b.csv"}, {}},
                      RefusedDrag{"RemoteFile", {"https://example.org/data.csv"}, {}},
                      RefusedDrag{"PlainText", {}, "/tmp/data.csv"},
                      RefusedDrag{"NoSuffix", {"csv"}, {}}),
    [](const ::testing::TestParamInfo<RefusedDrag>& info) { return std::string(info.param.what); });

} // namespace
