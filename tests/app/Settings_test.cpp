// The per-user settings: the recent-file list read at start-up and written
// at exit, most recent first with a path already there moved to the front,
// and the print preview's page count, written only when not 0; kept in
// tintrax/tintrax.conf, where the file an earlier version kept under "Local
// AppWizard-Generated Applications" is moved once. The settings live in the
// test's own directory.
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "framework/RecentFileList.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

QString NewFile(const char* name)
{
    const fs::path path = TestDirectory() / name;
    std::ofstream{path};
    return QString::fromStdString(path.string());
}

QStringList RecentFiles(const QSettings& settings)
{
    QStringList entries;
    for (int i = 1; i <= 4; ++i)
        if (const QString key = QStringLiteral("Recent File List/File%1").arg(i); settings.contains(key))
            entries.push_back(QStringLiteral("File%1=").arg(i) + settings.value(key).toString());
    return entries;
}

class Settings : public ShellTest {
protected:
    // Where an earlier version kept them, beside the settings folder.
    fs::path OldSettingsFile() const
    {
        return SettingsFile().parent_path().parent_path() / "Local AppWizard-Generated Applications" / "Tintrax.conf";
    }
    void WriteOldSettings(const std::string& firstFile) const
    {
        fs::create_directories(OldSettingsFile().parent_path());
        std::ofstream(OldSettingsFile()) << "[Recent%20File%20List]\nFile1=" << firstFile << "\n";
    }
};

TEST_F(Settings, TheOldSettingsFileIsMovedIntoTheSettingsFolderAtTheFirstStart)
{
    WriteOldSettings("/old");
    ASSERT_TRUE(Start());
    ASSERT_EQ(App().GetRecentFileList()->GetSize(), 4);
    EXPECT_EQ((*App().GetRecentFileList())[0], "/old");
    EXPECT_EQ(SettingsFile().filename(), "tintrax.conf");
    EXPECT_EQ(SettingsFile().parent_path().filename(), "tintrax");
    EXPECT_TRUE(fs::exists(SettingsFile()));
    // Nothing is left behind: neither the file nor its folder.
    EXPECT_FALSE(fs::exists(OldSettingsFile().parent_path()));
    ASSERT_EQ(CloseAndExit(), 0);
    EXPECT_EQ(RecentFiles(*SavedSettings()), QStringList{"File1=/old"});
}

TEST_F(Settings, AnOldSettingsFileNeverReplacesTheSettingsFolder)
{
    fs::create_directories(SettingsFile().parent_path());
    std::ofstream(SettingsFile()) << "[Recent%20File%20List]\nFile1=/new\n";
    WriteOldSettings("/old");
    ASSERT_TRUE(Start());
    EXPECT_EQ((*App().GetRecentFileList())[0], "/new");
    ASSERT_EQ(CloseAndExit(), 0);
    EXPECT_EQ(RecentFiles(*SavedSettings()), QStringList{"File1=/new"});
    EXPECT_TRUE(fs::exists(OldSettingsFile()));
}

TEST_F(Settings, AfterOpenAndSaveTheSettingsFileHoldsTheLastPathAsFile1)
{
    const QString opened = NewFile("opened");
    ASSERT_TRUE(Start({opened}));
    const QString saved = QString::fromStdString((TestDirectory() / "saved").string());
    AnswerNextFileDialog(saved);
    Frame().OnCommand(ID_FILE_SAVE_AS);
    ASSERT_EQ(CloseAndExit(), 0);

    EXPECT_EQ(RecentFiles(*SavedSettings()), (QStringList{"File1=" + saved, "File2=" + opened}));
    // As Qt writes a section name with spaces.
    EXPECT_NE(ReadFileText(SettingsFile()).find("[Recent%20File%20List]\nFile1=" + saved.toStdString() + "\n"),
        std::string::npos);
    // Print preview was never used, so its page count is not written.
    EXPECT_FALSE(SavedSettings()->contains("Settings/PreviewPages"));
}

TEST_F(Settings, ListIsReadAtStartUpKeepsFourAndMovesAPathAlreadyThereToTheFront)
{
    {
        // Written as a user might have, with spaces in the section name.
        fs::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile()) << "[Recent File List]\nFile1=/a\nFile2=/b\nFile3=/c\nFile4=/d\n";
    }
    ASSERT_TRUE(Start());
    const CRecentFileList& list = *App().GetRecentFileList();
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(QStringList({list[0], list[1], list[2], list[3]}), (QStringList{"/a", "/b", "/c", "/d"}));

    App().AddToRecentFileList("/c");
    App().AddToRecentFileList("/e");
    ASSERT_EQ(CloseAndExit(), 0);
    EXPECT_EQ(RecentFiles(*SavedSettings()), (QStringList{"File1=/e", "File2=/c", "File3=/a", "File4=/b"}));
}

TEST_F(Settings, EmptyPlacesAreLeftOutWhenTheListIsWritten)
{
    ASSERT_TRUE(Start({NewFile("only")}));
    ASSERT_EQ(CloseAndExit(), 0);
    EXPECT_EQ(RecentFiles(*SavedSettings()).size(), 1);
    EXPECT_EQ(ReadFileText(SettingsFile()).find("File2"), std::string::npos);
}

TEST_F(Settings, PreviewPagesIsReadAtStartUpAndWrittenAtExitOnlyWhenNotZero)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().m_nNumPreviewPages, 0);
    ASSERT_EQ(CloseAndExit(), 0);
    EXPECT_FALSE(SavedSettings()->contains("Settings/PreviewPages"));

    SavedSettings()->setValue("Settings/PreviewPages", 2);
    CTintraxApp second;
    ASSERT_TRUE(second.InitInstance());
    EXPECT_EQ(second.m_nNumPreviewPages, 2);
    second.m_nNumPreviewPages = 1;
    EXPECT_EQ(second.ExitInstance(), 0);
    EXPECT_EQ(SavedSettings()->value("Settings/PreviewPages").toInt(), 1);
}

}  // namespace
