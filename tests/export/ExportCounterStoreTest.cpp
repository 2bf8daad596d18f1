// The export counter store and the names built from it.
#include "export/ExportNames.h"
#include "platform/ExportCounterStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Each test works on a store file inside its own temporary folder. The file is placed under the
// same folder and file name that the default path ends with.
class ExportCounterStoreTest : public ::testing::Test {
protected:
    QString StorePath() const { return dir_.filePath("VRANTOL21/CV_KEY_CODE1.ini"); }

    // The folder is created first because the file cannot be opened without it. An ASSERT here
    // leaves only this helper, not the calling test.
    void Store(const QByteArray& content)
    {
        QDir().mkpath(dir_.filePath("VRANTOL21"));
        QFile file(StorePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A missing or unreadable file reads as empty bytes.
    QByteArray Stored() const
    {
        QFile file(StorePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // VALUE2 as QSettings reads the stored file, from a copy under a new name: QSettings keeps
    // each file it has read in a per-process cache, which can miss a replacement made within
    // the same second.
    int ReadBySettings()
    {
        // The counter gives every read a file name not used before in this process, so the
        // QSettings cache cannot answer it.
        const QString copy = dir_.filePath(QString("copy%1.ini").arg(++copies_));
        EXPECT_TRUE(QFile::copy(StorePath(), copy));
        return QSettings(copy, QSettings::IniFormat).value("VALUE2").toInt();
    }

    QTemporaryDir dir_;
    int copies_ = 0;
};

TEST_F(ExportCounterStoreTest, DefaultFileIsTheQSettingsIniFileOfTheOrganisation)
{
    EXPECT_TRUE(ExportCounterStore::DefaultFilePath().endsWith("/VRANTOL21/CV_KEY_CODE1.ini"));
}

// First use stores 0 and answers 0; later uses count up from there, and what is stored is an
// ordinary QSettings value.
TEST_F(ExportCounterStoreTest, FirstUseStoresZeroThenCountsUp)
{
    // The first Advance answers 0 and stores 0, and the second answers 1. A new store object on
    // the same path then answers 2, so the count lives in the file, not in the object.
    const ExportCounterStore store(StorePath());
    EXPECT_EQ(store.Advance(), 0);
    EXPECT_EQ(ReadBySettings(), 0);
    EXPECT_EQ(store.Advance(), 1);
    EXPECT_EQ(ExportCounterStore(StorePath()).Advance(), 2);
    EXPECT_EQ(ReadBySettings(), 2);
}

struct StoredCase {
    QByteArray stored;
    int answer;
    QByteArray after; // empty: unchanged
};

class ExportCounterValueTest : public ExportCounterStoreTest,
                               public ::testing::WithParamInterface<StoredCase> {};

TEST_P(ExportCounterValueTest, AdvancesOrFailsLeavingTheFile)
{
    Store(GetParam().stored);
    EXPECT_EQ(ExportCounterStore(StorePath()).Advance(), GetParam().answer);
    EXPECT_EQ(Stored(), GetParam().after.isEmpty() ? GetParam().stored : GetParam().after);
}

// 41 answers and stores 42. A key outside any section is read and rewritten under [General]. -1
// answers and stores 0. The largest int wraps to the smallest. A value that is not a number
// answers 0 and leaves the file as it was. A key found only in another section counts as absent,
// so 0 is stored.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, ExportCounterValueTest,
    ::testing::Values(StoredCase{"[General]\nVALUE2=41\n", 42, "[General]\nVALUE2=42\n"},
                      StoredCase{"VALUE2=41\n", 42, "[General]\nVALUE2=42\n"},
                      StoredCase{"[General]\nVALUE2=-1\n", 0, "[General]\nVALUE2=0\n"},
                      StoredCase{"[General]\nVALUE2=2147483647\n", -2147483647 - 1,
                                 "[General]\nVALUE2=-2147483648\n"},
                      StoredCase{"[General]\nVALUE2=forty\n", 0, ""},
                      StoredCase{"[Other]\nVALUE2=5\n", 0, "[General]\nVALUE2=0\n"}));

TEST_F(ExportCounterStoreTest, StoreThatCannotBeWrittenAnswersZero)
{
    // A plain file in the folder's place makes creating the store impossible, so Advance answers
    // 0. An empty path also answers 0.
    QFile blocker(dir_.filePath("VRANTOL21"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_EQ(ExportCounterStore(StorePath()).Advance(), 0);
    EXPECT_EQ(ExportCounterStore(QString()).Advance(), 0);
}

TEST_F(ExportCounterStoreTest, ScopedStoreIsTheOneNextExportNumberUses)
{
    Store("[General]\nVALUE2=41\n");
    {
        // The scoped store is current only inside these braces. Once it is destroyed, the current
        // store is another one again.
        const ScopedExportCounterStore scoped(StorePath());
        EXPECT_EQ(NextExportNumber(), 42);
        EXPECT_EQ(CurrentExportCounterStore().FilePath(), StorePath());
    }
    EXPECT_NE(CurrentExportCounterStore().FilePath(), StorePath());
}

constexpr int kAdvancesEach = 150;

// Two store objects on one file, advancing at the same time, never hand out a number twice.
TEST_F(ExportCounterStoreTest, ConcurrentStoresLoseNoUpdate)
{
    Store("[General]\nVALUE2=0\n");
    std::vector<int> first, second;
    // Each thread builds its own store object on the shared file.
    auto run = [this](std::vector<int>& out) {
        const ExportCounterStore store(StorePath());
        for (int i = 0; i < kAdvancesEach; ++i)
            out.push_back(store.Advance());
    };
    std::thread a(run, std::ref(first));
    std::thread b(run, std::ref(second));
    a.join();
    b.join();
    // The file starts at 0, so two threads advancing 150 times each should hand out 1 through 300.
    // A lost update would repeat a number, and the set would hold fewer than 300.
    std::set<int> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    EXPECT_EQ(all.size(), std::size_t(2 * kAdvancesEach));
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 2 * kAdvancesEach);
}

// The same across processes, as two instances of the program exporting at once.
TEST_F(ExportCounterStoreTest, ConcurrentProcessesLoseNoUpdate)
{
    Store("[General]\nVALUE2=0\n");
    std::vector<pid_t> children;
    for (int p = 0; p < 2; ++p) {
        // The child leaves through _exit, so the test framework's cleanup does not run a second
        // time in the child. The exit status counts the answers of 0. Since the store starts at 0,
        // any answer of 0 can only be a failure.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const ExportCounterStore store(StorePath());
            int failures = 0;
            for (int i = 0; i < kAdvancesEach; ++i)
                failures += store.Advance() == 0;
            ::_exit(failures);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // 300 in the file means every one of the 300 advances from both processes was counted.
    EXPECT_EQ(Stored(), "[General]\nVALUE2=" + QByteArray::number(2 * kAdvancesEach) + "\n");
}

TEST(ExportNames, DefaultNames)
{
    // A nonzero first argument gives "COMMA_" and that number, even when it is negative. A zero
    // first argument gives "NOREG_" and the second argument followed by four zeros, so 123 gives
    // 1230000, while 0 stays "NOREG_0".
    EXPECT_EQ(DefaultExportName(12, 5), "COMMA_12");
    EXPECT_EQ(DefaultExportName(-3, 5), "COMMA_-3");
    EXPECT_EQ(DefaultExportName(0, 123), "NOREG_1230000");
    EXPECT_EQ(DefaultExportName(0, 0), "NOREG_0");
    EXPECT_EQ(DefaultExportName(0, 32767), "NOREG_327670000");
}

struct BackupCase {
    QString name;
    QString backup;
};

class BackupNameTest : public ::testing::TestWithParam<BackupCase> {};

TEST_P(BackupNameTest, CutsAtTheFirstDotOfTheFileName)
{
    EXPECT_EQ(BackupNameFor(GetParam().name), GetParam().backup);
}

// Only the last path component is cut. Dots in folder names are ignored, and leading dots of the
// name are kept before the cut. "..two.dots.xml" therefore becomes "..two.BCSV". A name with no
// later dot, such as "noext" or ".xml", gets ".BCSV" appended instead.
INSTANTIATE_TEST_SUITE_P(
    Names, BackupNameTest,
    ::testing::Values(BackupCase{"/out/COMMA_7.html", "/out/COMMA_7.BCSV"},
                      BackupCase{"/srv/data.v2/COMMA_7.html", "/srv/data.v2/COMMA_7.BCSV"},
                      BackupCase{"/home/u/.local/share/x.html", "/home/u/.local/share/x.BCSV"},
                      BackupCase{"/my.data/a.b.xml", "/my.data/a.BCSV"},
                      BackupCase{"/my.data/noext", "/my.data/noext.BCSV"},
                      BackupCase{"plain", "plain.BCSV"}, BackupCase{"/d/.xml", "/d/.xml.BCSV"},
                      BackupCase{"/home/u/.hid.html", "/home/u/.hid.BCSV"},
                      BackupCase{"/d.x/..two.dots.xml", "/d.x/..two.BCSV"}));

} // namespace
