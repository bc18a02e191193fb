// New, Open, Save and Save As through their keys and the framework's file
// dialogs: the caption, what the files hold afterwards, when a dialog is
// asked, the file-error message box, and closing without a question.
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "framework/QtTranslations.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/FileText.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"

#include "res/resource.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QAbstractButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

const QKeySequence kNew(Qt::CTRL | Qt::Key_N);
const QKeySequence kOpen(Qt::CTRL | Qt::Key_O);
const QKeySequence kSave(Qt::CTRL | Qt::Key_S);

// fromStdString reads the bytes as UTF-8. The path follows TestDirectory(), so it can be compared
// directly with what GetPathName() returns.
QString PathIn(const fs::path& directory, const char* name)
{
    return QString::fromStdString((directory / name).string());
}

class FileCommands : public ShellTest {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use Frame() and
    // Document() without checking that the start worked.
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        StoreBuiltInInput();
    }

    // Puts pixels in the window so that a later check for a blank or an unchanged picture means
    // something. A failing ASSERT leaves only this helper; the calling test goes on.
    void DrawTheTriangle()
    {
        Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
        ASSERT_GT(CountNonWhitePixels(Picture()), 0);
    }
};

TEST_F(FileCommands, SaveAsksOnceProposingUntitledWritesAnEmptyFileAndLaterSavesDoNotAsk)
{
    // The name has no extension, and the file must exist under just this name, so the test also
    // shows that Save As appends none.
    const QString path = PathIn(TestDirectory(), "picture");
    FileDialogSeen seen;
    // The answer must be set before the key is pressed: the dialog is modal and is filled in, read
    // into `seen` and closed while PressKeys still runs.
    AnswerNextFileDialog(path, &seen);
    PressKeys(kSave);

    EXPECT_EQ(seen.title, "Save As");
    EXPECT_EQ(seen.proposedName, "Untitled");
    EXPECT_EQ(seen.filters, QStringList{"All Files (*)"});
    ASSERT_TRUE(fs::exists(path.toStdString()));
    EXPECT_EQ(fs::file_size(path.toStdString()), 0u);
    EXPECT_EQ(Caption(), "picture - Tintrax");
    EXPECT_EQ(Document().GetPathName(), path);

    // The second Save writes the same file again without a dialog: what
    // was put into the file in between is gone.
    WriteText(path.toStdString(), "not from the program");
    // No answer is prepared here. The size can only return from the 20 or so characters just
    // written to 0 if Save really writes.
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

    // The document still has its path, but the file is gone. This alone turns the next Save from a
    // silent write into a question.
    fs::remove(first.toStdString());
    const QString second = PathIn(TestDirectory(), "second.txt");
    FileDialogSeen seen;
    AnswerNextFileDialog(second, &seen);
    PressKeys(kSave);
    // The proposed name now comes from the document's title, where a document never saved proposes
    // "Untitled".
    EXPECT_EQ(seen.proposedName, "first");
    EXPECT_EQ(Caption(), "second.txt - Tintrax");
    EXPECT_FALSE(fs::exists(first.toStdString()));

    const QString third = PathIn(TestDirectory(), "third");
    AnswerNextFileDialog(third);
    // second.txt exists at this point, so a plain Save would write without asking; Save As has to
    // ask all the same.
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(Caption(), "third - Tintrax");
    EXPECT_EQ(fs::file_size(third.toStdString()), 0u);
}

TEST_F(FileCommands, CancellingTheSaveDialogWritesNothingAndKeepsTheTitle)
{
    // An empty path makes the fixture cancel the dialog instead of typing a name.
    AnswerNextFileDialog(QString());
    PressKeys(kSave);
    EXPECT_EQ(Caption(), "Untitled - Tintrax");
    EXPECT_EQ(Document().GetPathName(), "");
    // Only the settings folder may be there. The test draws nothing beforehand, because drawing
    // leaves Tintrax.out in this same directory and the loop would report it.
    for (const fs::directory_entry& entry : fs::directory_iterator(TestDirectory()))
        EXPECT_EQ(entry.path().filename(), "config") << "written: " << entry.path();
}

TEST_F(FileCommands, OpenListsAndAcceptsAFileWithoutADotReadsNothingAndClearsTheWindow)
{
    // A folder of its own keeps the listing to exactly two names; the test directory itself also
    // holds the settings and the drawing's stage file.
    fs::create_directory(TestDirectory() / "files");
    const QString plain = PathIn(TestDirectory() / "files", "README");
    const QString withDot = PathIn(TestDirectory() / "files", "notes.txt");
    WriteText(plain.toStdString(), "anything at all\n");
    WriteText(withDot.toStdString(), "");
    DrawTheTriangle();

    QStringList listed;
    FileDialogSeen seen;
    // The lambda runs inside PressKeys below, while the dialog is open, so the locals it captures
    // by reference are still alive. An ASSERT in it returns from the lambda only, not from the
    // test.
    m_driver.WhenDialogOpens([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        seen = {files->windowTitle(), files->nameFilters(), {}};
        // The folder is changed before the name is typed, because the bare name README is resolved
        // against the folder the dialog shows.
        files->setDirectory(QFileInfo(plain).absolutePath());
        auto* model = files->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex folder = model->index(QFileInfo(plain).absolutePath());
        // QFileSystemModel reads a folder in the background and adds the rows through the event
        // loop. Counting at once could find 0 rows, so the wait lets events run until both files
        // are there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) == 2; }));
        for (int row = 0; row < model->rowCount(folder); ++row)
            listed.push_back(model->index(row, 0, folder).data().toString());
        // "fileNameEdit" is the object name Qt gives the name box of its own dialog; a native
        // dialog has no such child.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("README"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    PressKeys(kOpen);

    EXPECT_EQ(seen.title, "Open");
    EXPECT_EQ(seen.filters, QStringList{"All Files (*)"});
    // The sort makes the check independent of the order the model lists in. It compares
    // case-sensitively, so the capital R comes before the small n.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"README", "notes.txt"}));
    EXPECT_EQ(Caption(), "README - Tintrax");
    EXPECT_EQ(Document().GetPathName(), plain);
    // The text must survive: opening takes over the name and the path but neither writes the file
    // nor draws anything from it.
    EXPECT_EQ(ReadFileText(plain.toStdString()), "anything at all\n");
    EXPECT_EQ(CountNonWhitePixels(Picture()), 0);
}

TEST_F(FileCommands, OpenAcceptsTheProgramsOwnStageFile)
{
    DrawTheTriangle();
    const QString stageFile = PathIn(TestDirectory(), "Tintrax.out");
    // Read after drawing, since it is drawing that writes this file. The same text is expected
    // after Open, so clearing the window must not write the stage file anew.
    const std::string before = ReadFileText(stageFile.toStdString());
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
    // Opened directly, without a dialog, and before the drawing: opening a file clears the window,
    // so the other order would leave nothing to compare.
    ASSERT_NE(App().OpenDocumentFile(path), nullptr);
    DrawTheTriangle();
    // copy() takes the pixels themselves, so later painting in the view cannot change the picture
    // kept for comparison.
    const QImage drawn = Picture().copy();

    AnswerNextFileDialog(path);
    PressKeys(kOpen);
    // Opening a different file blanks the window, as the tests above show. An identical picture
    // therefore proves that this file was not opened a second time.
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
    // A folder serves as the path that cannot be written: opening it as a file for writing fails
    // whatever rights the user running the test has.
    const QString folder = QString::fromStdString(TestDirectory().string());
    EXPECT_FALSE(Document().DoSave(folder));

    // ASSERT, because the lines below index both messages: the first from the failed open, the
    // second from the failed save.
    ASSERT_EQ(m_driver.Messages().size(), 2u);
    EXPECT_EQ(m_driver.Messages()[0].caption, "Tintrax");
    EXPECT_EQ(m_driver.Messages()[0].text,
        "The file \"" + missing + "\" could not be opened.\nNo such file or directory.");
    EXPECT_EQ(m_driver.Messages()[1].caption, "Tintrax");
    // Only the beginning is compared; the reason that follows the newline is left open.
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
    // New must drop the path as well as the title. If the path stayed, the next Save would write
    // over "saved" without asking.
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
    // Fetched before closing, while the frame still exists. QPointer becomes null when its widget
    // is destroyed, which is how the check below can tell that the window is really gone and not
    // just hidden.
    const QPointer<QWidget> window = Frame().GetSafeHwnd();
    EXPECT_EQ(CloseAndExit(), 0);
    EXPECT_TRUE(m_driver.Messages().empty());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(App().m_pMainWnd, nullptr);
}

// What a file dialog showed: its title, its filters, the names it listed
// in a folder and the text of its accept button.
struct FileDialogView {
    QString title;
    QStringList filters;
    QStringList listed;
    QString acceptText;
};

// Runs `command`, looks at the file dialog it opens with `folder` shown
// once it lists `expectedRows` names, and cancels it.
FileDialogView ViewOfTheFileDialog(
    ModalDriver& driver, CFrameWnd& frame, unsigned command, const fs::path& folder, int expectedRows)
{
    FileDialogView view;
    // Only registers the work; it is done during OnCommand below, which returns once the dialog is
    // closed. By then `view` is filled.
    driver.WhenDialogOpens([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        view.title = files->windowTitle();
        view.filters = files->nameFilters();
        const QString path = QString::fromStdString(folder.string());
        files->setDirectory(path);
        auto* model = files->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex shown = model->index(path);
        // EXPECT and not ASSERT: after a timeout the lambda must still go on to reject(), which
        // closes the dialog.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(shown) == expectedRows; }));
        for (int row = 0; row < model->rowCount(shown); ++row)
            view.listed.push_back(model->index(row, 0, shown).data().toString());
        view.listed.sort();
        // The button is found by its role, since its text changes with the language and is the
        // very thing to be reported.
        if (auto* buttons = files->findChild<QDialogButtonBox*>())
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    view.acceptText = button->text();
        // Cancelling leaves the document and the folder as they were, so callers can run several
        // dialogs in a row on the same folder.
        files->reject();
    });
    frame.OnCommand(command);
    return view;
}

struct DialogCase {
    const char* name;
    unsigned command;
    const char* englishTitle;
    const char* germanTitle;
    const char* germanAccept;  // Qt's own button, for comparison
};

// A folder of files with and without a dot in their names.
fs::path FolderOfPlainAndDottedFiles(const fs::path& parent)
{
    // Callers pass 3 as the expected row count, which must stay equal to the number of names
    // written here.
    const fs::path folder = parent / "files";
    fs::create_directory(folder);
    for (const char* name : {"README", "notes.txt", "Makefile"})
        WriteText((folder / name).string(), "");
    return folder;
}

// The German texts are UTF-8 bytes and have to be decoded with fromUtf8. The & in the last one
// marks the button's shortcut letter and is part of the text Qt returns.
const DialogCase kDialogs[] = {
    {"open", ID_FILE_OPEN, "Open", "\u00d6ffnen", "\u00d6ffnen"},
    {"save as", ID_FILE_SAVE_AS, "Save As", "Speichern unter", "S&peichern"},
};

TEST_F(FileCommands, BothFileDialogsSayStarAndListEveryFileWithOrWithoutADot)
{
    const fs::path folder = FolderOfPlainAndDottedFiles(TestDirectory());
    for (const DialogCase& dialog : kDialogs) {
        // Both commands get the same folder; cancelling the first dialog adds no file, so the
        // second must list the same three names.
        const FileDialogView view = ViewOfTheFileDialog(m_driver, Frame(), dialog.command, folder, 3);
        EXPECT_EQ(view.title, dialog.englishTitle) << dialog.name;
        EXPECT_EQ(view.filters, QStringList{"All Files (*)"}) << dialog.name;
        EXPECT_EQ(view.listed, (QStringList{"Makefile", "README", "notes.txt"})) << dialog.name;
    }
}

TEST_F(FileCommands, UnderAGermanLocaleTheTitlesAndTheFilterAreGermanAsTheRestOfTheDialog)
{
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Without Qt's German file the dialog would stay English whatever the program does, so the
    // test is skipped rather than failed.
    if (!translations.exists("qtbase_de.qm"))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    // The translator is owned here and its destructor takes it out of the application again, so
    // the tests that follow see English dialogs.
    const std::unique_ptr<QTranslator> german(InstallQtTranslations(*QCoreApplication::instance(), QLocale("de_DE")));
    ASSERT_NE(german, nullptr);
    const fs::path folder = FolderOfPlainAndDottedFiles(TestDirectory());
    for (const DialogCase& dialog : kDialogs) {
        const FileDialogView view = ViewOfTheFileDialog(m_driver, Frame(), dialog.command, folder, 3);
        EXPECT_EQ(view.title, QString::fromUtf8(dialog.germanTitle)) << dialog.name;
        EXPECT_EQ(view.filters, QStringList{"Alle Dateien (*)"}) << dialog.name;
        // Compares Qt's own button too, to show that the whole dialog speaks one language and not
        // just the texts the framework supplies.
        EXPECT_EQ(view.acceptText, QString::fromUtf8(dialog.germanAccept)) << dialog.name;
    }
}

}  // namespace
