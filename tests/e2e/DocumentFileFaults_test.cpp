// The document's file commands meeting a file they cannot use, through
// the keys' commands and the framework's file dialogs: Open of a file the
// user may not read, Save to a file the user may not write, Save into a
// directory that has gone. Each must bring the framework's file-error box
// and change nothing else: not the caption, not the document's path, not
// the picture, the scene, the stage files or any file.
#include "tests/e2e/PermissionUser.h"
#include "tests/e2e/SceneState.h"
#include "tests/e2e/WholeApplication.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/QtTestSupport.h"

#include "framework/Document.h"
#include "framework/FrameworkIds.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

QString PathText(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

QString CannotOpen(const fs::path& path, const char* reason)
{
    return "The file \"" + PathText(path) + "\" could not be opened.\n" + reason;
}

QString CannotSave(const fs::path& path, const char* reason)
{
    return "The file \"" + PathText(path) + "\" could not be saved.\n" + reason;
}

// Everything in the test's directory but Qt's own record of where the file
// dialog was last (QtProject.conf among the settings), which the dialog
// updates whenever its user may write it.
DirectorySnapshot FilesOfTheTest()
{
    DirectorySnapshot files = SnapshotOf(TestDirectory());
    std::erase_if(files, [](const auto& entry) { return entry.first.ends_with("/QtProject.conf"); });
    return files;
}

// The application with a shaded triangle, saved once as a document in a
// folder of the test's own.
class DocumentFileFaults : public testing::Test {
protected:
    void SetUp() override
    {
        // The user the permission cases act as must reach the documents.
        fs::permissions(TestDirectory(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        m_documents = TestDirectory() / "documents";
        fs::create_directory(m_documents);
        m_saved = m_documents / "saved";

        ASSERT_TRUE(m_app.EnterValues({{IDC_X1, "280"}, {IDC_BLUE, "60"}}).confirmed);
        m_app.Send(ID_PRIKAZI_TRIKOTNIK);
        m_app.Send(ID_SENCENJE);
        ASSERT_TRUE(m_app.SendChoosingFile(ID_FILE_SAVE, PathText(m_saved)).empty());
        ASSERT_EQ(m_app.Caption(), "saved - Tintrax");
        WriteText(m_saved, "what the user put into the file since");
    }

    // Notes everything that must stay as it is.
    void NoteTheState()
    {
        m_caption = m_app.Caption();
        m_pathName = Document().GetPathName();
        m_picture = m_app.Picture().copy();
        m_scene = CurrentSceneState();
        m_files = FilesOfTheTest();
    }

    void ExpectTheStateAsNoted()
    {
        EXPECT_EQ(m_app.Caption(), m_caption);
        EXPECT_EQ(Document().GetPathName(), m_pathName);
        EXPECT_TRUE(m_app.Picture() == m_picture) << "the picture changed";
        EXPECT_TRUE(CurrentSceneState() == m_scene) << "the scene changed";
        EXPECT_EQ(FilesOfTheTest(), m_files);
    }

    // The last box is the framework's file error; any before it asked
    // whether to replace the file.
    static void ExpectFileErrorLast(const std::vector<ShownMessage>& messages, const QString& text)
    {
        ASSERT_FALSE(messages.empty()) << "no file-error box";
        EXPECT_EQ(messages.back(), (ShownMessage{"Tintrax", text}));
        for (std::size_t i = 0; i + 1 < messages.size(); ++i)
            EXPECT_TRUE(messages[i].text.contains("Do you want to replace it?")) << messages[i].text.toStdString();
    }

    CDocument& Document() const { return *m_app.Frame().GetActiveDocument(); }

    WholeApplication m_app;
    fs::path m_documents;
    fs::path m_saved;
    QString m_caption;
    QString m_pathName;
    QImage m_picture;
    SceneState m_scene;
    DirectorySnapshot m_files;
};

TEST_F(DocumentFileFaults, OpenOfAFileTheUserMayNotRead)
{
    const fs::path secret = m_documents / "secret";
    WriteText(secret, "not for this user");
    if (const auto why = HandToUserBoundByPermissions(m_documents))
        GTEST_SKIP() << why->toStdString();
    fs::permissions(secret, fs::perms::none);
    NoteTheState();

    std::vector<ShownMessage> messages;
    {
        const ActingAsUserBoundByPermissions user;
        messages = m_app.SendChoosingFile(ID_FILE_OPEN, PathText(secret));
    }

    ExpectFileErrorLast(messages, CannotOpen(secret, "Permission denied."));
    EXPECT_EQ(messages.size(), 1u);
    ExpectTheStateAsNoted();
}

TEST_F(DocumentFileFaults, SaveToAFileTheUserMayNotWrite)
{
    if (const auto why = HandToUserBoundByPermissions(m_documents))
        GTEST_SKIP() << why->toStdString();
    fs::permissions(m_saved, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    NoteTheState();

    // Save sees the file is read-only and asks for a name; the user insists
    // on the same file and agrees to replace it.
    std::vector<ShownMessage> messages;
    {
        const ActingAsUserBoundByPermissions user;
        messages = m_app.SendChoosingFile(ID_FILE_SAVE, PathText(m_saved));
    }

    ExpectFileErrorLast(messages, CannotSave(m_saved, "Permission denied."));
    ExpectTheStateAsNoted();
}

TEST_F(DocumentFileFaults, SaveIntoADirectoryThatHasGone)
{
    const fs::path folder = m_documents / "folder";
    fs::create_directory(folder);
    const fs::path inFolder = folder / "drawing";
    ASSERT_TRUE(m_app.SendChoosingFile(ID_FILE_SAVE_AS, PathText(inFolder)).empty());
    ASSERT_EQ(m_app.Caption(), "drawing - Tintrax");
    fs::remove_all(folder);
    NoteTheState();

    // With its file gone, Save asks for a name; the user keeps the old one.
    const std::vector<ShownMessage> messages = m_app.SendChoosingFile(ID_FILE_SAVE, PathText(inFolder));

    ExpectFileErrorLast(messages, CannotSave(inFolder, "No such file or directory."));
    EXPECT_EQ(messages.size(), 1u);
    ExpectTheStateAsNoted();
}

}  // namespace
