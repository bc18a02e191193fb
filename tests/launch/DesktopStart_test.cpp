// Started by the desktop (tintrax --desktop, as the desktop entry runs it):
// the stage files go into "Tintrax" in the user's documents folder, the
// tooltip over the picture says where, and a failed folder leaves the
// program working in the current directory. A --scene that the menu left
// without its file is dropped. A start from a terminal writes where it
// was started, as before.
#include "launch/DesktopStart.h"
#include "res/resource.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"
#include "view/MagnifiedClient.h"
#include "view/TintraxView.h"

#include <QApplication>
#include <QHelpEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace launch;

namespace fs = std::filesystem;

namespace {

struct ArgumentsCase {
    std::vector<std::string> given;
    std::vector<std::string> left;
    bool fromDesktop;
};

const ArgumentsCase kArgumentsCases[] = {
    // The menu: %f stands for nothing.
    {{"--desktop", "--scene"}, {}, true},
    // A file manager opening a scene file.
    {{"--desktop", "--scene", "/a/b.scene"}, {"--scene", "/a/b.scene"}, true},
    // The entry passes the file after "--", so that a file named like an
    // option is still the scene; the menu leaves "--scene --".
    {{"--desktop", "--scene", "--"}, {}, true},
    {{"--desktop", "--scene", "--", "--help"}, {"--scene", "--", "--help"}, true},
    {{"--desktop"}, {}, true},
    // From a terminal nothing is taken: "--scene" alone is still refused.
    {{"--scene"}, {"--scene"}, false},
    {{"x.txt"}, {"x.txt"}, false},
};

TEST(DesktopStartArguments, DesktopAndASceneOptionWithoutItsFileAreTaken)
{
    for (const ArgumentsCase& arguments : kArgumentsCases) {
        std::vector<std::string> storage{"tintrax"};
        storage.insert(storage.end(), arguments.given.begin(), arguments.given.end());
        std::vector<char*> argv;
        for (std::string& argument : storage)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(argv.size()) - 1;
        CTintraxApp app;
        TakeDesktopStart(app, argc, argv.data());

        const std::vector<std::string> left(argv.begin() + 1, argv.begin() + argc);
        EXPECT_EQ(left, arguments.left) << arguments.given.size();
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
        EXPECT_EQ(app.StartedFromDesktop(), arguments.fromDesktop);
    }
}

// The home and configuration folders in the test's directory while it runs.
class DesktopStart : public ShellTest {
protected:
    DesktopStart()
        : m_home(qgetenv("HOME"))
        , m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_documents(qgetenv("XDG_DOCUMENTS_DIR"))
        , m_started(fs::current_path())
    {
        fs::create_directories(Home());
        fs::create_directories(Config());
        qputenv("HOME", QByteArray::fromStdString(Home().string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Config().string()));
        qunsetenv("XDG_DOCUMENTS_DIR");
    }
    ~DesktopStart() override
    {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
        if (!m_documents.isNull())
            qputenv("XDG_DOCUMENTS_DIR", m_documents);
        fs::current_path(m_started);
    }

    static fs::path Home() { return TestDirectory() / "home"; }
    static fs::path Config() { return TestDirectory() / "xdg"; }

    QString ToolTip()
    {
        QWidget& widget = *View().GetSafeHwnd();
        const QPoint at(10, 10);
        QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
        QApplication::sendEvent(&widget, &help);
        return View().Magnifier()->ToolTip().Text();
    }

    QByteArray m_home;
    QByteArray m_config;
    QByteArray m_documents;
    fs::path m_started;
};

struct FolderCase {
    const char* userDirs;     // ~/.config/user-dirs.dirs, or none
    const char* environment;  // XDG_DOCUMENTS_DIR under the home folder, or none
    const char* folder;       // under the home folder
};

TEST_F(DesktopStart, TheStageFilesGoIntoTintraxInTheDocumentsFolderAndTheToolTipSaysWhere)
{
    const FolderCase cases[] = {
        {nullptr, nullptr, "Documents/Tintrax"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumenti\"\n", nullptr, "Dokumenti/Tintrax"},
        {nullptr, "Papiere", "Papiere/Tintrax"},
        // The session's own setting is taken before the file's.
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumenti\"\n", "Papiere", "Papiere/Tintrax"},
    };
    for (const FolderCase& folderCase : cases) {
        fs::remove(Config() / "user-dirs.dirs");
        if (folderCase.userDirs != nullptr)
            std::ofstream(Config() / "user-dirs.dirs") << folderCase.userDirs;
        if (folderCase.environment != nullptr)
            qputenv("XDG_DOCUMENTS_DIR", QByteArray::fromStdString((Home() / folderCase.environment).string()));
        else
            qunsetenv("XDG_DOCUMENTS_DIR");
        App().StartFromDesktop();
        ASSERT_TRUE(Start());
        const fs::path expected = Home() / folderCase.folder;
        EXPECT_EQ(fs::current_path(), expected);
        ASSERT_TRUE(Send(ID_PRIKAZI_TRIKOTNIK));
        EXPECT_TRUE(fs::exists(expected / "Tintrax.out")) << folderCase.folder;
        EXPECT_FALSE(fs::exists(m_started / "Tintrax.out"));
        EXPECT_TRUE(ToolTip().endsWith("\nStage files: " + QString::fromStdString(expected.string())))
            << ToolTip().toStdString();
        ASSERT_EQ(CloseAndExit(), 0);
        fs::current_path(m_started);
    }
}

TEST_F(DesktopStart, AnXdgDocumentsDirThatIsNotAFullPathIsPassedOver)
{
    qputenv("XDG_DOCUMENTS_DIR", "Papiere");
    App().StartFromDesktop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(fs::current_path(), Home() / "Documents/Tintrax");
    ASSERT_EQ(CloseAndExit(), 0);
}

TEST_F(DesktopStart, FromATerminalTheStageFilesGoIntoTheCurrentDirectoryAsBefore)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(fs::current_path(), m_started);
    ASSERT_TRUE(Send(ID_PRIKAZI_TRIKOTNIK));
    EXPECT_TRUE(fs::exists(m_started / "Tintrax.out"));
    EXPECT_FALSE(fs::exists(Home() / "Documents"));
    EXPECT_FALSE(ToolTip().contains("Stage files"));
    ASSERT_EQ(CloseAndExit(), 0);
}

// Without a usable HOME (as root from a service, or under "env -i") the
// documents folder would be made in "/": the files go into the current
// directory, as from a terminal, and nothing is made anywhere else.
TEST_F(DesktopStart, WithoutAUsableHomeTheWindowWorksInTheCurrentDirectory)
{
    const struct {
        const char* name;
        const char* home;  // nullptr: unset
    } cases[] = {{"Unset", nullptr}, {"Empty", ""}, {"NotAWholePath", "home"}};
    for (const auto& homeCase : cases) {
        if (homeCase.home == nullptr)
            qunsetenv("HOME");
        else
            qputenv("HOME", homeCase.home);
        App().StartFromDesktop();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(Start());
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(" so there is no documents folder for the stage files. The stage files go into the "
                            "current directory."),
            std::string::npos)
            << homeCase.name << ": " << told;
        EXPECT_EQ(fs::current_path(), m_started) << homeCase.name;
        ASSERT_TRUE(Send(ID_PRIKAZI_TRIKOTNIK));
        EXPECT_TRUE(fs::exists(m_started / "Tintrax.out")) << homeCase.name;
        EXPECT_FALSE(fs::exists(fs::path("home") / "Documents")) << homeCase.name;
        EXPECT_FALSE(ToolTip().contains("Stage files"));
        ASSERT_EQ(CloseAndExit(), 0);
        fs::current_path(m_started);
    }
}

TEST_F(DesktopStart, WhenTheFolderCannotBeMadeTheWindowWorksInTheCurrentDirectory)
{
    // A file where the documents folder would be.
    std::ofstream(Home() / "Documents") << "not a folder";
    App().StartFromDesktop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(fs::current_path(), m_started);
    ASSERT_TRUE(Send(ID_PRIKAZI_TRIKOTNIK));
    EXPECT_TRUE(fs::exists(m_started / "Tintrax.out"));
    EXPECT_FALSE(ToolTip().contains("Stage files"));
    ASSERT_EQ(CloseAndExit(), 0);
}

}  // namespace
