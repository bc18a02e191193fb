// `tintrax --render` run as the program itself, in the test's working
// directory: its stage files against the core's plain writers, its pictures
// against the window's own client area, and every exit status.
#include "app/Tintrax.h"
#include "core/files/StageFileNames.h"
#include "core/literal/LiteralCommands.h"
#include "core/stages/Scene.h"
#include "core/stages/SceneReset.h"
#include "framework/FrameWnd.h"
#include "framework/Surface.h"
#include "framework/View.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include "res/resource.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace core;

namespace fs = std::filesystem;

namespace {

// Runs the program with no display and no platform chosen, as on a
// machine without a desktop.
ProgramRun RunProgram(const QStringList& arguments)
{
    // The test's own directory becomes the program's working directory, so relative file names on
    // its command line, and the default ones, end up there.
    return RunProgram(arguments, TestDirectory());
}

// The four stage files of the built-in scene as the core's plain fprintf
// writers give them, written into `directory`.
void WriteLiteralStageFiles(const fs::path& directory)
{
    // The writers use fixed names in the current directory, so the function changes into
    // `directory` and back. The scene is global: it is reset before, to start from a known state,
    // and after, so that the next user does not inherit this one's values.
    fs::create_directory(directory);
    const fs::path previous = fs::current_path();
    fs::current_path(directory);
    ResetScene();
    StoreBuiltInInput();
    ASSERT_TRUE(ShowTriangleLiteral());
    ASSERT_TRUE(ShadeTriangleLiteral());
    ResetScene();
    fs::current_path(previous);
}

// The client area of the window after both commands on the built-in scene,
// made in this process through the application's own start-up.
QImage ShadedClientArea(int width, int height)
{
    // Follows the order a user would: start, size the window, then the outline command and the
    // shading command. The built-in input is stored after InitInstance() and before the first
    // command that reads it.
    ResetScene();
    CTintraxApp app;
    EXPECT_TRUE(app.InitInstance());
    auto* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    frame->SetClientSize(width, height);
    // Lets the events posted by the resize be handled before anything is drawn, so that the
    // commands draw at the requested size.
    QCoreApplication::processEvents();
    StoreBuiltInInput();
    frame->OnCommand(ID_PRIKAZI_TRIKOTNIK);
    frame->OnCommand(ID_SENCENJE);
    // copy() takes a deep copy, so the returned picture does not depend on what happens to the
    // window's surface afterwards.
    QImage picture = frame->GetActiveView()->ClientSurface()->Image().copy();
    ResetScene();
    return picture;
}

// Names come in whatever order the file system gives them. The callers ask only whether there are
// any, so a caller that compares lists would have to sort first.
std::vector<std::string> DirectoryEntries()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(TestDirectory()))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(RenderMode, DefaultRunWritesTheCoresFilesAndTheWindowsPicture)
{
    const ProgramRun run = RunProgram({"--render"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    // The whole output is compared, so a change of wording, count or file order fails here. The
    // pen figures agree with each other: 58 to 237 inclusive is 180 pens.
    EXPECT_EQ(run.out,
        "Outline points: 303\n"
        "Ordered points: 300\n"
        "Span pixels: 22499\n"
        "Pens used: 180 (58 to 237)\n"
        "Files written: Tintrax.out, int1.out, test.out, koncni.out, tintrax.png\n");

    // A subdirectory of its own keeps these files from overwriting the program's, which have the
    // same names.
    WriteLiteralStageFiles(TestDirectory() / "literal");
    for (const char* file : kStageFileNames) {
        const std::string written = ReadFileText(TestDirectory() / file);
        // Two empty texts would compare equal below, so emptiness is ruled out first. The
        // comparison goes through EXPECT_TRUE so that a failure names the file instead of printing
        // thousands of lines.
        EXPECT_FALSE(written.empty()) << file;
        EXPECT_TRUE(written == ReadFileText(TestDirectory() / "literal" / file)) << file;
    }

    const QImage png(QString::fromStdString((TestDirectory() / "tintrax.png").string()));
    ASSERT_EQ(png.size(), QSize(800, 600));
    // A PNG can load in another pixel format, such as a palette one, so it is brought to RGB32
    // before the images are compared.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), ShadedClientArea(800, 600));
}

TEST(RenderMode, OutlinePictureAndSizeAreTheClientAreas)
{
    // Mixes "--option value" with "--option=value", so both spellings are covered.
    const ProgramRun run = RunProgram({"--render", "--size", "320x260", "--outline-png", "outline.png", "--png=shaded.png"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage outline(QString::fromStdString((TestDirectory() / "outline.png").string()));
    const QImage shaded(QString::fromStdString((TestDirectory() / "shaded.png").string()));
    ASSERT_EQ(outline.size(), QSize(320, 260));
    ASSERT_EQ(shaded.size(), QSize(320, 260));
    // The same pixel is black in the outline and white in the shaded picture, which shows that the
    // outline picture was taken before the shading and not copied from the final state. The pixel
    // (301, 101) lies one column and one row from the first default vertex, (300, 100).
    EXPECT_EQ(outline.pixel(1, 251), qRgb(0, 0, 0));
    EXPECT_EQ(outline.pixel(301, 101), qRgb(0, 0, 0));
    EXPECT_EQ(shaded.pixel(1, 251), qRgb(255, 255, 255));
    EXPECT_FALSE(fs::exists(TestDirectory() / "tintrax.png"));
    // The outline picture is listed before koncni.out and the shaded one after it.
    EXPECT_TRUE(run.out.contains("Files written: Tintrax.out, int1.out, test.out, outline.png, koncni.out, shaded.png"));
}

// `arguments` follow "--render" on the command line; `named` is a fragment that the error output
// must contain.
struct BadCommandLine {
    QStringList arguments;
    const char* named;  // what the message must name
};

TEST(RenderMode, BadCommandLineNamesOptionAndValueAndWritesNothing)
{
    // Each row breaks one rule. Some look harmless: 1e400 is beyond the range of a double, "-0" is
    // refused although it equals zero, and a repeated --light is refused even with the same value.
    // A missing --png value and an empty one have different messages.
    const BadCommandLine cases[] = {
        {{"--light", "1,2"}, "--light needs 3 numbers separated by commas, not \"1,2\""},
        {{"--light", "1,2,3,4"}, "--light needs 3 numbers"},
        {{"--vertices", "300,100,0,150,abc,0,450,250,0"}, "--vertices: \"abc\""},
        {{"--vertices", "300,100,0,150,1e400,0,450,250,0"}, "\"1e400\""},
        {{"--light", "nan,1,1"}, "--light: \"nan\""},
        {{"--light", "-0,1,1"}, "--light: \"-0\""},
        {{"--colour", "100,150,0"}, "--colour: each percentage must lie between 0 and 100, not 150"},
        {{"--colour", "-1,0,0"}, "not -1"},
        {{"--size", "0x600"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "800x9000"}, "\"800x9000\""},
        {{"--size", "800"}, "\"800\""},
        {{"--png"}, "--png needs a value"},
        {{"--png", ""}, "--png needs a file name"},
        {{"--light", "1,2,3", "--light", "1,2,3"}, "--light is given more than once"},
        {{"--shade"}, "unknown option \"--shade\""},
    };
    for (const BadCommandLine& each : cases) {
        const ProgramRun run = RunProgram(QStringList{"--render"} + each.arguments);
        EXPECT_EQ(run.status, 2) << each.named;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(each.named))) << run.err.toStdString();
        EXPECT_EQ(run.out, "") << each.named;
        // All cases share one directory, so this holds only while the test itself creates nothing
        // in it.
        EXPECT_TRUE(DirectoryEntries().empty()) << each.named;
    }
}

TEST(RenderMode, UnwritableFileIsToldAndTheRestIsWritten)
{
    // A directory under the file's name makes opening it for writing fail whatever the user's
    // rights, which removing write permission would not do for root.
    fs::create_directory(TestDirectory() / "koncni.out");
    const ProgramRun run = RunProgram({"--render"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("Could not write \"koncni.out\"")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Files written: Tintrax.out, int1.out, test.out, tintrax.png\n")) << run.out.toStdString();
    EXPECT_TRUE(fs::exists(TestDirectory() / "tintrax.png"));
}

TEST(RenderMode, SymbolicLinkInThePicturesPlaceIsLeftAlone)
{
    {
        // The inner block closes the stream, so the text is on disk before the program runs.
        std::ofstream target(TestDirectory() / "kept.png");
        target << "not a picture";
    }
    // The link's target is relative to the folder holding the link, so it means the kept.png
    // written above.
    fs::create_symlink("kept.png", TestDirectory() / "tintrax.png");
    const ProgramRun run = RunProgram({"--render"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("\"tintrax.png\": is a symbolic link")) << run.err.toStdString();
    EXPECT_TRUE(fs::is_symlink(TestDirectory() / "tintrax.png"));
    EXPECT_EQ(ReadFileText(TestDirectory() / "kept.png"), "not a picture");
    EXPECT_TRUE(fs::exists(TestDirectory() / "koncni.out"));
}

TEST(RenderMode, RefusedSceneEndsWithStatus3AndWritesNothing)
{
    // The fifth number is the row of vertex 2. Unlike 1e400, 1e300 fits a double, so the command
    // line is accepted and the scene is refused afterwards: status 3 instead of 2, with a "Files
    // written" line still printed.
    const ProgramRun run = RunProgram({"--render", "--vertices", "300,100,0,150,1e300,0,450,250,0"});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("Vertex 2 lies on row 1e+300")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Files written: none")) << run.out.toStdString();
    EXPECT_TRUE(DirectoryEntries().empty());
}

TEST(RenderMode, HelpExplainsEveryOptionAndStatusAndDoesNothing)
{
    const ProgramRun run = RunProgram({"--render", "--help"});
    EXPECT_EQ(run.status, 0);
    // The spaces around the 3 make the search look for its entry in the status list and not for
    // just any digit 3 in the text.
    for (const char* text : {"--vertices", "--light", "--colour", "--size", "--outline-png", "--png", "--help",
             "Exit status", "  3  ", "TINTRAX_DUMP=1"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(DirectoryEntries().empty());
}

}  // namespace
