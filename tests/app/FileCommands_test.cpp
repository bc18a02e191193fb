// New, Open, Save and Save As through their keys and the framework's file
// dialogs: the caption, what the files hold afterwards, when a dialog is
// asked, the file-error message box, and closing without a question.
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/FileText.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"

#include "res/resource.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const QKeySequence kNew(Qt::CTRL | Qt::Key_N);
const QKeySequence kOpen(Qt::CTRL | Qt::Key_O);
const QKeySequence kSave(Qt::CTRL | Qt::Key_S);

// Joins the path with std::filesystem and hands it on as a QString, the type the dialogs and
// GetPathName() work with.
QString PathIn(const fs::path& directory, const char* name)
{
    return QString::fromStdString((directory / name).string());
}

class FileCommands : public ShellTest {
protected:
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can rely on a
    // started program with the input for the triangle stored.
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        StoreBuiltInInput();
    }

    // Gives a test a picture to lose or to keep. The check ensures that a blank window found later
    // was cleared and not blank from the start. A failed ASSERT here leaves just this helper, and
    // the calling test goes on.
    void DrawTheTriangle()
    {
        Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
        ASSERT_GT(CountNonWhitePixels(Picture()), 0);
    }
};

TEST_F(FileCommands, SaveAsksOnceProposingUntitledWritesAnEmptyFileAndLaterSavesDoNotAsk)
{
    const QString path = PathIn(TestDirectory(), "picture");
    FileDialogSeen seen;
    // The answer is prepared before the key is pressed, because the dialog comes up while the key
    // is being handled.
    AnswerNextFileDialog(path, &seen);
    PressKeys(kSave);

    EXPECT_EQ(seen.title, "Save As");
    EXPECT_EQ(seen.proposedName, "Untitled");
    EXPECT_EQ(seen.filters, QStringList{"All Files (*.*)"});
    ASSERT_TRUE(fs::exists(path.toStdString()));
    // The document has nothing to write, so a saved file has a size of 0.
    EXPECT_EQ(fs::file_size(path.toStdString()), 0u);
    EXPECT_EQ(Caption(), "picture - Tintrax");
    EXPECT_EQ(Document().GetPathName(), path);

    // The second Save writes the same file again without a dialog: what
    // was put into the file in between is gone.
    WriteText(path.toStdString(), "not from the program");
    // No answer is prepared this time. The file is overwritten because the document already has a
    // path and the file is still there.
    PressKeys(kSave);
    EXPECT_EQ(fs::file_size(path.toStdString()), 0u);
    EXPECT_EQ(Caption(), "picture - Tintrax");
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(FileCommands, SaveAsksAgainOnceTheFileIsGoneAndSaveAsAlwaysAsks)
{
    const QString first = PathIn(TestDirectory(), "first");
    AnswerNextFileDialog(first);
    PressKeys(kSave);
    ASSERT_EQ(Caption(), "first - Tintrax");

    // The document still holds this path, but its file no longer exists. That alone makes the next
    // Save ask again, proposing the old name "first".
    fs::remove(first.toStdString());
    const QString second = PathIn(TestDirectory(), "second.txt");
    FileDialogSeen seen;
    AnswerNextFileDialog(second, &seen);
    PressKeys(kSave);
    EXPECT_EQ(seen.proposedName, "first");
    EXPECT_EQ(Caption(), "second.txt - Tintrax");
    EXPECT_FALSE(fs::exists(first.toStdString()));

    const QString third = PathIn(TestDirectory(), "third");
    AnswerNextFileDialog(third);
    // Save As is sent as a command, since none of the accelerator keys stands for it. It asks even
    // though second.txt exists and a plain Save would not.
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(Caption(), "third - Tintrax");
    EXPECT_EQ(fs::file_size(third.toStdString()), 0u);
}

TEST_F(FileCommands, CancellingTheSaveDialogWritesNothingAndKeepsTheTitle)
{
    // A null string stands for cancelling the dialog.
    AnswerNextFileDialog(QString());
    PressKeys(kSave);
    EXPECT_EQ(Caption(), "Untitled - Tintrax");
    EXPECT_EQ(Document().GetPathName(), "");
    // The directory is listed instead of testing for one name, so a file written under any name is
    // noticed; "config" is the one entry allowed.
    for (const fs::directory_entry& entry : fs::directory_iterator(TestDirectory()))
        EXPECT_EQ(entry.path().filename(), "config") << "written: " << entry.path();
}

TEST_F(FileCommands, OpenListsAndAcceptsAFileWithoutADotReadsNothingAndClearsTheWindow)
{
    // The two files get a directory of their own, because drawing writes Tintrax.out into the test
    // directory and would add to the listing.
    fs::create_directory(TestDirectory() / "files");
    const QString plain = PathIn(TestDirectory() / "files", "README");
    const QString withDot = PathIn(TestDirectory() / "files", "notes.txt");
    WriteText(plain.toStdString(), "anything at all\n");
    WriteText(withDot.toStdString(), "");
    DrawTheTriangle();

    QStringList listed;
    FileDialogSeen seen;
    // The dialog is handled by hand here, as its listing can be read only while it is open. The
    // lambda fills listed and seen by reference; both outlive the key press that runs it.
    m_driver.WhenDialogOpens([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        seen = {files->windowTitle(), files->nameFilters(), {}};
        files->setDirectory(QFileInfo(plain).absolutePath());
        auto* model = files->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex folder = model->index(QFileInfo(plain).absolutePath());
        // QFileSystemModel reads a directory in the background, so the rows appear some time after
        // setDirectory(). Reading them without this wait could find an empty list.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) == 2; }));
        for (int row = 0; row < model->rowCount(folder); ++row)
            listed.push_back(model->index(row, 0, folder).data().toString());
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("README"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    PressKeys(kOpen);

    EXPECT_EQ(seen.title, "Open");
    EXPECT_EQ(seen.filters, QStringList{"All Files (*.*)"});
    // Sorting makes the result independent of the order in the dialog. The comparison is
    // case-sensitive, so "README" comes before "notes.txt".
    listed.sort();
    // Taken literally, the pattern *.* asks for a dot, so README in the list shows that the filter
    // really lets all files through.
    EXPECT_EQ(listed, (QStringList{"README", "notes.txt"}));
    EXPECT_EQ(Caption(), "README - Tintrax");
    EXPECT_EQ(Document().GetPathName(), plain);
    EXPECT_EQ(ReadFileText(plain.toStdString()), "anything at all\n");
    EXPECT_EQ(CountNonWhitePixels(Picture()), 0);
}

TEST_F(FileCommands, OpenAcceptsTheProgramsOwnStageFile)
{
    DrawTheTriangle();
    const QString stageFile = PathIn(TestDirectory(), "Tintrax.out");
    const std::string before = ReadFileText(stageFile.toStdString());
    // The stage file must hold something, or the comparison after Open could not tell an untouched
    // file from an emptied one.
    ASSERT_FALSE(before.empty());
    AnswerNextFileDialog(stageFile);
    PressKeys(kOpen);
    EXPECT_EQ(Caption(), "Tintrax.out - Tintrax");
    EXPECT_EQ(ReadFileText(stageFile.toStdString()), before);
    EXPECT_EQ(CountNonWhitePixels(Picture()), 0);
}

TEST_F(FileCommands, OpeningTheFileThatIsTheDocumentOnlyBringsTheWindowForward)
{
    const QString path = PathIn(TestDirectory(), "kept");
    WriteText(path.toStdString(), "");
    // The file is opened first and the triangle drawn afterwards, because opening a different file
    // clears the window.
    ASSERT_NE(App().OpenDocumentFile(path), nullptr);
    DrawTheTriangle();
    const QImage drawn = Picture().copy();

    AnswerNextFileDialog(path);
    PressKeys(kOpen);
    // An unchanged picture shows that the document was not loaded again, since that would have
    // left the window blank.
    EXPECT_EQ(Picture(), drawn);
    EXPECT_EQ(Caption(), "kept - Tintrax");
}

// A file that cannot be read or written: the framework's message box,
// captioned with the application's name and naming the file, and the
// document as it was.
TEST_F(FileCommands, FileErrorsAreToldInTheFrameworksBoxAndLeaveTitleAndPathAsTheyWere)
{
    const QString saved = PathIn(TestDirectory(), "saved");
    AnswerNextFileDialog(saved);
    PressKeys(kSave);
    ASSERT_EQ(Caption(), "saved - Tintrax");
    DrawTheTriangle();

    const QString missing = PathIn(TestDirectory(), "missing");
    EXPECT_EQ(App().OpenDocumentFile(missing), nullptr);
    const QString folder = QString::fromStdString(TestDirectory().string());
    // A directory cannot be opened for writing as a file, so this Save fails whatever rights the
    // user running the test has.
    EXPECT_FALSE(Document().DoSave(folder));

    ASSERT_EQ(m_driver.Messages().size(), 2u);
    EXPECT_EQ(m_driver.Messages()[0].caption, "Tintrax");
    EXPECT_EQ(m_driver.Messages()[0].text,
        "The file \"" + missing + "\" could not be opened.\nNo such file or directory.");
    EXPECT_EQ(m_driver.Messages()[1].caption, "Tintrax");
    EXPECT_TRUE(m_driver.Messages()[1].text.startsWith("The file \"" + folder + "\" could not be saved.\n"));
    EXPECT_EQ(Caption(), "saved - Tintrax");
    EXPECT_EQ(Document().GetPathName(), saved);
    // A failed Open does not repaint the window.
    EXPECT_GT(CountNonWhitePixels(Picture()), 0);
}

TEST_F(FileCommands, NewAfterSaveIsUntitledAgainWithoutAQuestion)
{
    AnswerNextFileDialog(PathIn(TestDirectory(), "saved"));
    PressKeys(kSave);
    PressKeys(kNew);
    EXPECT_EQ(Caption(), "Untitled - Tintrax");
    EXPECT_EQ(Document().GetPathName(), "");
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(FileCommands, ClosingTheWindowEndsWithoutAQuestion)
{
    AnswerNextFileDialog(PathIn(TestDirectory(), "saved"));
    PressKeys(kSave);
    DrawTheTriangle();
    // QPointer becomes null when its widget is deleted, so the check after closing tells a
    // destroyed window from one that is merely hidden. It is taken now, while the frame still has
    // its window.
    const QPointer<QWidget> window = Frame().GetSafeHwnd();
    EXPECT_EQ(CloseAndExit(), 0);
    EXPECT_TRUE(m_driver.Messages().empty());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(App().m_pMainWnd, nullptr);
}

}  // namespace
