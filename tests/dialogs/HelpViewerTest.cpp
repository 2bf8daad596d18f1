/*
 * Checks that the help window opens the help file at the topic for each context number, searches a
 * list of places in order with the compiled-in resource copy last, and reports a missing file
 * inside the window. Each test shows a topic through ShowHelpTopic and inspects the viewer that
 * HelpViewerWindow returns. The fixture deletes that viewer after every test, so each test starts
 * without one. ScopedHelpSearchPlaces replaces the search list only for the scope of a test.
 */
#include "platform/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Collects every anchor name carried by any fragment of any block. This proves the topic exists in
// the loaded text, not merely in the URL.
QSet<QString> AnchorsOf(const QTextDocument& document)
{
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
        }
    }
    return anchors;
}

class HelpViewerTest : public ::testing::Test {
protected:
    // Deleting the viewer forces the next test to get a new window.
    void TearDown() override { delete HelpViewerWindow(); }
};

// The context number passed in, the anchor the viewer must land on, and a text that must appear in
// the shown page.
struct TopicCase {
    int context;
    const char* anchor;
    const char* heading;
};

class HelpTopicTest : public HelpViewerTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopicTest, EachContextShowsItsTopicFromTheResources)
{
    // Searching only the resources makes the compiled-in file answer, whatever copies are
    // installed.
    ScopedHelpSearchPlaces places({":/help"});
    ShowHelpTopic(GetParam().context);
    THelpViewer* viewer = HelpViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->FileFound);
    EXPECT_EQ(viewer->HelpFile, ":/help/COLVANE.HLP");
    EXPECT_EQ(viewer->Anchor, GetParam().anchor);
    // Both the viewer's Anchor field and its source URL fragment must name the topic.
    EXPECT_EQ(viewer->source().fragment(), GetParam().anchor);
    EXPECT_TRUE(AnchorsOf(*viewer->document()).contains(GetParam().anchor))
        << "the help file has no topic " << GetParam().anchor;
    EXPECT_TRUE(viewer->toPlainText().contains(GetParam().heading));
    EXPECT_TRUE(viewer->isVisible());
}

// The last case passes a context with no topic of its own and expects the contents topic.
INSTANTIATE_TEST_SUITE_P(
    Topics, HelpTopicTest,
    ::testing::Values(TopicCase{100, "contents", "Colvane Help: Contents"},
                      TopicCase{200, "format", "Every field is quoted."},
                      TopicCase{210, "faults", "Multiline data (linefeeds in data) not allowed!"},
                      TopicCase{300, "opening", "Does the first row contain column labels?"},
                      TopicCase{400, "editing", "10000 characters"},
                      TopicCase{500, "exporting", ".BCSV"},
                      TopicCase{600, "changelight", "Yellow"},
                      TopicCase{999, "contents", "Colvane Help: Contents"}));

TEST_F(HelpViewerTest, TheHelpNamesEveryFaultMessageOfTheReader)
{
    // No search list is installed here, so the default places are used.
    ShowHelpTopic(kHelpFaultMessages);
    const QString help = HelpViewerWindow()->toPlainText();
    for (const char* line : {"Unquoted text found.", "Problem is near character # N",
                             "This program requires quotes around ALL data",
                             "Unquoted text found near character # N",
                             "A data field is too large near character# N",
                             "Multiline data (linefeeds in data) not allowed!",
                             "Not all rows have same number of columns",
                             "The file is too big to process efficiently in the memory that is available."}) {
        EXPECT_TRUE(help.contains(line)) << line;
    }
}

TEST_F(HelpViewerTest, TheFirstPlaceHoldingTheFileWins)
{
    // The empty folder comes first and holds no file, so the search must pass over it and stop at
    // the second place, before the resources.
    QTemporaryDir empty, holding;
    QFile file(holding.path() + "/COLVANE.HLP");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h1><a name=\"opening\"></a>Local help</h1></body></html>");
    file.close();

    ScopedHelpSearchPlaces places({empty.path(), holding.path(), ":/help"});
    ShowHelpTopic(kHelpOpening);
    THelpViewer* viewer = HelpViewerWindow();
    EXPECT_TRUE(viewer->FileFound);
    // cleanPath on both sides lets paths differing only in separators or dot segments compare
    // equal.
    EXPECT_EQ(QDir::cleanPath(viewer->HelpFile), QDir::cleanPath(holding.path() + "/COLVANE.HLP"));
    EXPECT_TRUE(viewer->toPlainText().contains("Local help"));
}

TEST_F(HelpViewerTest, AMissingFileIsReportedInTheHelpWindow)
{
    QTemporaryDir empty;
    // Only an empty folder is searched, with no resources, so nothing can be found.
    ScopedHelpSearchPlaces places({empty.path()});
    ShowHelpTopic(kHelpContents);
    THelpViewer* viewer = HelpViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->FileFound);
    EXPECT_TRUE(viewer->toPlainText().startsWith("The help file COLVANE.HLP was not found."));
    // The message must name the searched folder in native separators.
    EXPECT_TRUE(viewer->toPlainText().contains(QDir::toNativeSeparators(empty.path())));
    EXPECT_TRUE(viewer->isVisible());
}

// Installed as bin/colvane and share/colvane/COLVANE.HLP, the program shows the installed
// file; the compiled-in copy serves only where no file is found.
TEST_F(HelpViewerTest, TheInstalledFileComesBeforeTheCompiledInCopy)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList places = HelpSearchPlaces();
    ASSERT_GE(places.size(), 3);
    EXPECT_EQ(places[0], programDir);
    // The second place is the share folder next to the program's folder, cleaned of "..".
    EXPECT_EQ(places[1], QDir::cleanPath(programDir + "/../share/colvane"));
    EXPECT_EQ(places.last(), ":/help");
    // indexOf returning the last index shows the resources appear only once.
    EXPECT_EQ(places.indexOf(":/help"), places.size() - 1);
}

} // namespace
