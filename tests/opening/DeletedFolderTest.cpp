// The folder that the program works in is deleted from outside while a table is open: the
// open and save dialogs start in the nearest folder that still exists, so the data can still
// be saved and the window closed after saving.
#include "opening/WindowSteps.h"

#include "platform/DialogStartFolder.h"
#include "platform/TShape.h"

#include <QDir>
#include <filesystem>
#include <unistd.h>

namespace {

class DeletedFolderTest : public WindowTest {
protected:
    // Opens a table from work/deep in the test folder, marks it modified, then deletes work.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder_.path()).mkpath("work/deep"));
        Open(Write("work/deep/table.csv", "\"A\",\"B\"\r\n\"1\",\"2\"\r\n"));
        ASSERT_TRUE(form_->FileOpen);
        form_->MarkModified();
        form_.Facts().currentDirectory = QFile::encodeName(folder_.filePath("work/deep")).toStdString();
        ASSERT_TRUE(QDir(folder_.filePath("work")).removeRecursively());
        ClearShownMessages();
    }

    // Notes the folder the file dialog starts in, then answers it.
    DialogAnswer NotingFolder(DialogAnswer answer)
    {
        return [this, answer](QDialog& dialog) {
            started_ = qobject_cast<QFileDialog*>(&dialog)->directory().absolutePath();
            return answer(dialog);
        };
    }

    QString started_;
};

TEST_F(DeletedFolderTest, OpenDialogStartsInTheNearestExistingFolder)
{
    {
        DialogSteps steps{Press("No"), NotingFolder(CancelFileDialog())};
        form_->Open1Click();
    }
    EXPECT_EQ(started_, QDir(folder_.path()).absolutePath());
}

// Exit, Yes to saving: the save dialog comes, the file is saved, and the window may close.
TEST_F(DeletedFolderTest, ExitWithYesSavesAndCloses)
{
    const QString saved = folder_.filePath("saved.csv");
    bool canClose = false;
    {
        DialogSteps steps{Press("Yes"), NotingFolder(ChooseFile(saved)), Press("OKBtn")};
        form_->FormCloseQuery(canClose);
    }
    EXPECT_TRUE(canClose);
    EXPECT_EQ(started_, QDir(folder_.path()).absolutePath());
    EXPECT_EQ(Read(saved), "\"A\",\"B\"\r\n\"1\",\"2\"\r\n");
}

// The real current directory, deleted while in use, is still named, so the dialogs can start
// next to it.
TEST(DialogStartFolder, CurrentDirectoryDeletedWhileInUse)
{
    QTemporaryDir base;
    ASSERT_TRUE(QDir(base.path()).mkpath("gone"));
    const std::filesystem::path before = std::filesystem::current_path();
    ASSERT_EQ(chdir(QFile::encodeName(base.filePath("gone")).constData()), 0);
    ASSERT_TRUE(QDir(base.filePath("gone")).removeRecursively());
    const std::string named = SystemFacts().CurrentDirectory();
    const QString start = DialogStartFolder();
    std::filesystem::current_path(before);
    EXPECT_EQ(named, QFile::encodeName(base.filePath("gone")).toStdString());
    EXPECT_EQ(start, QDir(base.path()).absolutePath());
}

} // namespace
