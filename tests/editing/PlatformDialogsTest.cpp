// The open, save and font dialogs, as the window's handlers use them.
#include "platform/ModalSeam.h"
#include "platform/TFontDialog.h"
#include "platform/TOpenDialog.h"
#include "platform/TSaveDialog.h"
#include "platform/system/SystemFacts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each description and its pattern are separated by '|', and so are the pairs, so this string
// holds two pairs; NameFilters turns "'.CSV' files (*.csv)" and "*.CSV" into "'.CSV' files (*.csv)
// (*.CSV)".
const QString CsvFilter = "'.CSV' files (*.csv)|*.CSV|'.BCSV' files (*.bcsv)|*.BCSV";

// Records a change of the current directory instead of making it.
class DirectoryFacts : public SystemFacts {
public:
    // Stores the folder and reports success, so the test process's own current directory never
    // moves while a test can still check what the dialog asked for; the method is const, which is
    // why the field below is mutable.
    bool SetCurrentDirectory(const std::string& folder) const override
    {
        changedTo = folder;
        return true;
    }
    // Stays empty when no change was asked for, which is what the ofNoChangeDir case expects.
    mutable std::string changedTo;
};

// Makes a zero-byte file so that a dialog in ExistingFile mode accepts the path; the QFile closes
// when it leaves scope, before the path is returned.
QString EmptyFile(const QTemporaryDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

} // namespace

TEST(OpenDialog, FilterPairsBecomeNameFilters)
{
    EXPECT_EQ(TOpenDialog::NameFilters(CsvFilter),
              QStringList({"'.CSV' files (*.csv) (*.CSV)", "'.BCSV' files (*.bcsv) (*.BCSV)"}));
    // An empty filter string gives no filters at all, not one empty entry.
    EXPECT_TRUE(TOpenDialog::NameFilters("").isEmpty());
}

TEST(OpenDialog, ShowsItsPropertiesAndReturnsTheChosenFile)
{
    QTemporaryDir folder;
    const QString path = EmptyFile(folder, "table.csv");
    DirectoryFacts facts;
    ScopedSystemFacts scoped(facts);

    TOpenDialog dialog(nullptr);
    dialog.DefaultExt = "csv";
    dialog.Filter = CsvFilter;
    dialog.InitialDir = folder.path();
    dialog.Options = TOpenDialog::ofHideReadOnly | TOpenDialog::ofFileMustExist |
                     TOpenDialog::ofEnableSizing;
    // The handler receives the dialog that Execute shows and returns the result code Execute goes
    // on with; here it checks what TOpenDialog copied into the QFileDialog, then picks the file
    // and accepts.
    ScopedModalHandler answer([&](QDialog& shown) {
        auto& open = dynamic_cast<QFileDialog&>(shown);
        EXPECT_EQ(open.defaultSuffix(), "csv");
        // Both sides are made absolute so the two spellings of the same folder compare equal.
        EXPECT_EQ(open.directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
        EXPECT_TRUE(open.testOption(QFileDialog::DontUseNativeDialog));
        // The first pair of the filter string is the one selected.
        EXPECT_EQ(open.selectedNameFilter(), "'.CSV' files (*.csv) (*.CSV)");
        EXPECT_TRUE(open.isSizeGripEnabled());
        open.selectFile(path);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(dialog.Execute());
    // Canonical paths are compared so that symlinks or relative parts in either path do not make
    // the same file differ.
    EXPECT_EQ(QFileInfo(dialog.FileName).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
}

// As the platform's dialog did: the chosen file's folder becomes the process's current
// directory, unless the dialog is told to keep it.
TEST(OpenDialog, ChoosingAFileMakesItsFolderCurrentUnlessToldNotTo)
{
    QTemporaryDir folder;
    const QString path = EmptyFile(folder, "table.csv");
    // Runs once without options, expecting the chosen file's folder encoded with
    // QFile::encodeName, and once with ofNoChangeDir, expecting no call and so an empty record.
    for (const int options : {0, int(TOpenDialog::ofNoChangeDir)}) {
        // Fresh facts on each pass, so the first pass's record cannot satisfy the second.
        DirectoryFacts facts;
        ScopedSystemFacts scoped(facts);
        TOpenDialog dialog(nullptr);
        dialog.Options = options;
        ScopedModalHandler choose([&](QDialog& shown) {
            dynamic_cast<QFileDialog&>(shown).selectFile(path);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(facts.changedTo, options ? "" : QFile::encodeName(QFileInfo(path).absolutePath()).toStdString());
    }
}

TEST(OpenDialog, CancelChoosesNothing)
{
    TOpenDialog dialog(nullptr);
    dialog.FileName = "before";
    ScopedModalHandler cancel([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(dialog.Execute());
    // A rejected dialog must leave FileName as it was before Execute.
    EXPECT_EQ(dialog.FileName, "before");
}

namespace {

// The user typed a name, the completion list came up, and Enter took the name: the list
// closes with the dialog, and the name field completes again when the dialog is next shown.
void ExpectCompletionListClosesWithTheDialog(QFileDialog& dialog, const std::function<bool()>& execute,
                                             const QString& path)
{
    // "fileNameEdit" and "buttonBox" are the object names of QFileDialog's own widgets, which
    // exist because the dialogs are not native.
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    // The popup is taken before Execute, so the same list can be checked once the dialog has
    // closed.
    QAbstractItemView* list = edit->completer()->popup();
    ScopedModalHandler answer([&](QDialog& shown) {
        // The dialog and the list are shown so the click runs as it would for a user with the
        // completion list open.
        shown.show();
        list->show();
        edit->setText(path);
        auto* buttons = shown.findChild<QDialogButtonBox*>("buttonBox");
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->click();
        // The dialog's own result after the click is returned, so if the Accept button did not
        // accept the typed name, execute() gives false.
        return shown.result();
    });
    ASSERT_TRUE(execute());
    EXPECT_FALSE(list->isVisible());

    // Showing, activating and focusing the dialog again mirrors its next use; the completer must
    // be attached to the name field once more.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    edit->setFocus();
    EXPECT_EQ(edit->completer()->widget(), edit);
    // Hidden so the dialog does not stay on screen into later tests.
    dialog.hide();
}

} // namespace

TEST(FileDialogs, TheNameCompletionListNeverOutlivesTheDialog)
{
    QTemporaryDir folder;
    const QString path = EmptyFile(folder, "table.csv");
    DirectoryFacts facts;
    ScopedSystemFacts scoped(facts);

    TOpenDialog open(nullptr);
    open.InitialDir = folder.path();
    ExpectCompletionListClosesWithTheDialog(open, [&] { return open.Execute(); }, path);

    TSaveDialog save(nullptr);
    save.InitialDir = folder.path();
    // The save dialog gets a name that does not exist yet, as a new file would have.
    ExpectCompletionListClosesWithTheDialog(save, [&] { return save.Execute(); }, folder.filePath("new.csv"));
}

namespace {

// Returns the same dialog so a caller can go on with it in one expression, as in
// LimitedDialog(dialog).Font = ...; sizes 7 to 11 inclusive give the five sizes checked below.
TFontDialog& LimitedDialog(TFontDialog& dialog)
{
    dialog.Options = TFontDialog::fdTrueTypeOnly | TFontDialog::fdEffects |
                     TFontDialog::fdLimitSize | TFontDialog::fdApplyButton;
    dialog.MinFontSize = 7;
    dialog.MaxFontSize = 11;
    return dialog;
}

// Picks a size by its item data, which must be a listed size, then presses OK or Cancel and
// returns what Execute gives back.
int Choose(TFontDialog& dialog, int points, QDialog::DialogCode result)
{
    ScopedModalHandler answer([&](QDialog&) {
        dialog.SizeList->setCurrentIndex(dialog.SizeList->findData(points));
        if (result == QDialog::Accepted)
            dialog.OKBtn->click();
        else
            dialog.CancelBtn->click();
        // The result the button left on the dialog is returned, so the answer comes from the click
        // rather than from the requested code.
        return int(dialog.result());
    });
    return dialog.Execute();
}

} // namespace

TEST(FontDialog, OffersScalableFontsInSevenToElevenPoints)
{
    TFontDialog dialog(nullptr);
    LimitedDialog(dialog);
    ScopedModalHandler answer([&](QDialog&) {
        QStringList sizes;
        for (int i = 0; i < dialog.SizeList->count(); ++i)
            sizes << dialog.SizeList->itemText(i);
        EXPECT_EQ(sizes, QStringList({"7", "8", "9", "10", "11"}));
        // fdTrueTypeOnly shows as scalable fonts only; fdApplyButton and fdEffects make the Apply
        // button and the strike-out box visible.
        EXPECT_EQ(dialog.FontList->fontFilters(), QFontComboBox::ScalableFonts);
        EXPECT_FALSE(dialog.ApplyBtn->isHidden());
        EXPECT_FALSE(dialog.StrikeOutBox->isHidden());
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.Execute());
}

// A label shows an & as itself unless it has a buddy to take the mnemonic.
TEST(FontDialog, NoLabelShowsItsMnemonicAmpersand)
{
    TFontDialog dialog(nullptr);
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains('&')) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
}

TEST(FontDialog, ApplyChangesNothingAndTheChosenFontIsKept)
{
    TFontDialog dialog(nullptr);
    LimitedDialog(dialog).Font = QFont("Sans", 8);
    ScopedModalHandler apply([&](QDialog&) {
        // Selecting 11 and pressing Apply must not write Font, which stays at the 8 it was given.
        dialog.SizeList->setCurrentIndex(dialog.SizeList->findData(11));
        dialog.ApplyBtn->click();
        EXPECT_EQ(dialog.Font.pointSize(), 8);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font.pointSize(), 8);

    // OK with 10 selected writes Font, and reopening starts on that size.
    ASSERT_TRUE(Choose(dialog, 10, QDialog::Accepted));
    EXPECT_EQ(dialog.Font.pointSize(), 10);
    ScopedModalHandler reopen([&](QDialog&) {
        EXPECT_EQ(dialog.SizeList->currentData().toInt(), 10);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.Execute());
    // Cancelling after choosing 7 keeps the 10 chosen earlier.
    EXPECT_FALSE(Choose(dialog, 7, QDialog::Rejected));
    EXPECT_EQ(dialog.Font.pointSize(), 10);
}

TEST(FontDialog, PixelHeightRoundsLikeACharacterHeight)
{
    // The point size times the resolution over 72, rounded to nearest and negated: 10 x 96 / 72 =
    // 13.33 gives -13, 8 gives 10.67 so -11, and 11 gives 14.67 so -15.
    EXPECT_EQ(TFontDialog::PixelHeight(QFont("Sans", 10), 96), -13);
    EXPECT_EQ(TFontDialog::PixelHeight(QFont("Sans", 8), 96), -11);
    EXPECT_EQ(TFontDialog::PixelHeight(QFont("Sans", 11), 96), -15);
}

// The window's fonts are given by pixel height; the dialog and the column widths need points.
TEST(FontDialog, PointSizeOfAFontGivenInPixels)
{
    QFont pixels("Sans");
    pixels.setPixelSize(11);
    // Pixels times 72 over the resolution, rounded: 11 x 72 / 96 = 8.25 gives 8, and 13 gives 9.75
    // so 10; a font already given in points keeps its 9.
    EXPECT_EQ(TFontDialog::PointSize(pixels, 96), 8);
    pixels.setPixelSize(13);
    EXPECT_EQ(TFontDialog::PointSize(pixels, 96), 10);
    EXPECT_EQ(TFontDialog::PointSize(QFont("Sans", 9), 96), 9);
}

TEST(FontDialog, OpensAtEightPointsForTheElevenPixelDesignFont)
{
    TFontDialog dialog(nullptr);
    // An 11-pixel font converts to 8 points as above, so the size list must open on 8.
    LimitedDialog(dialog).Font.setPixelSize(11);
    ScopedModalHandler look([&](QDialog&) {
        EXPECT_EQ(dialog.SizeList->currentData().toInt(), 8);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.Execute());
}
