// The rules every mode's command line follows, run as the program: an
// unknown option is refused with the closest known one, --help and -h
// answer wherever they stand, a name that looks like an option comes after
// "--", the window without a display says so, and a triangle that faces
// away from the light is told.
#include "core/files/StageFileNames.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace core;

namespace fs = std::filesystem;

namespace {

ProgramRun RunHere(const QStringList& arguments)
{
    return RunProgram(arguments, TestDirectory());
}

struct Refused {
    QStringList arguments;
    const char* says;
};

TEST(CommandLineRules, AnUnknownLongOptionIsRefusedWithTheClosestKnownOne)
{
    const Refused cases[] = {
        {{"--comapre", "alice"}, "tintrax: unknown option \"--comapre\"; the closest is --compare.\n"},
        {{"--render", "--shade"}, "tintrax: unknown option \"--shade\"; the closest is --size.\n"},
        {{"--compare", ".", "--tolerence", "1"}, "tintrax: unknown option \"--tolerence\"; the closest is --tolerance.\n"},
        {{"--write-scene", "s.scene", "--colur=1,2,3"}, "tintrax: unknown option \"--colur\"; the closest is --colour.\n"},
        {{"x.txt", "--png", "p.png"}, "tintrax: --png has no use in the window; it belongs with --render and --draw.\n"},
        // The window suggests what its own command line takes, or says
        // which modes the nearer option belongs to.
        {{"--sene", "s.scene"}, "tintrax: unknown option \"--sene\"; the closest is --scene.\n"},
        {{"--destkop"}, "tintrax: unknown option \"--destkop\"; the closest is --desktop.\n"},
        {{"--ligth", "1,2,3"},
            "tintrax: unknown option \"--ligth\"; the closest is --light, an option of --render, --compare, "
            "--write-scene and --draw.\n"},
        {{"--tolerence", "1"}, "tintrax: unknown option \"--tolerence\"; the closest is --tolerance, an option of --compare.\n"},
    };
    for (const Refused& c : cases) {
        const ProgramRun run = RunHere(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.says)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("tintrax --render --help")) << run.err.toStdString();
        EXPECT_TRUE(SnapshotOf(TestDirectory()).empty());
    }
}

// A scene file that cannot be read is told as every other message, after
// the program's name, by the window as by the modes; a wrong line keeps the
// "FILE:LINE:" form editors find the place by.
TEST(CommandLineRules, ASceneFileThatCannotBeReadIsToldAfterTheProgramsName)
{
    const Refused cases[] = {
        {{"--scene", "none.scene"}, "tintrax: none.scene: cannot be read: No such file or directory.\n"},
        {{"--desktop", "--scene", "none.scene"}, "tintrax: none.scene: cannot be read: No such file or directory.\n"},
        {{"--draw", ".", "--scene", "none.scene"}, "tintrax: none.scene: cannot be read: No such file or directory.\n"},
    };
    for (const Refused& c : cases) {
        const ProgramRun run = RunHere(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.toStdString(), c.says) << c.arguments.join(' ').toStdString();
    }
    std::ofstream(TestDirectory() / "wrong.scene") << "vertex9 1 2 3\n";
    const ProgramRun run = RunHere({"--scene", "wrong.scene"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith("wrong.scene:1: unknown key")) << run.err.toStdString();
}

// Without a display Qt would abort (status 134, a core dump); a switch the
// framework does not know still leaves the window to open as before.
TEST(CommandLineRules, TheWindowWithoutADisplaySaysSoAndEndsWithStatusOne)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{"-bogus"}, QStringList{"/Embedding"}}) {
        const ProgramRun run = RunHere(arguments);
        EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("tintrax: there is no display to open the window on")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("\"tintrax --render\"")) << run.err.toStdString();
    }
}

TEST(CommandLineRules, HelpAnswersWhereverItStandsBeforeTheEndOfOptions)
{
    const QStringList forms[] = {{"-h"}, {"--write-scene", "--help"}, {"--compare", "--help"}, {"--compare", "-h"},
        {"--render", "--size", "-h"}, {"--scene", "none.scene", "--help"}};
    for (const QStringList& arguments : forms) {
        const ProgramRun run = RunHere(arguments);
        EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("Usage: tintrax")) << arguments.join(' ').toStdString();
        EXPECT_TRUE(SnapshotOf(TestDirectory()).empty()) << "--help wrote a file";
    }
}

TEST(CommandLineRules, ANameThatLooksLikeAnOptionIsTakenOnlyAfterTheEndOfOptions)
{
    const ProgramRun plain = RunHere({"--write-scene", "-x.scene"});
    EXPECT_EQ(plain.status, 2);
    EXPECT_TRUE(plain.err.contains("after \"--\"")) << plain.err.toStdString();
    EXPECT_TRUE(SnapshotOf(TestDirectory()).empty());

    const ProgramRun afterEnd = RunHere({"--write-scene", "--", "--help"});
    EXPECT_EQ(afterEnd.status, 0) << afterEnd.err.toStdString();
    const ProgramRun joined = RunHere({"--write-scene=-x.scene"});
    EXPECT_EQ(joined.status, 0) << joined.err.toStdString();
    const DirectorySnapshot written = SnapshotOf(TestDirectory());
    EXPECT_EQ(written.size(), 2u);
    EXPECT_TRUE(written.contains("--help"));
    EXPECT_TRUE(written.contains("-x.scene"));
}

// Listed clockwise on the screen, the built-in triangle faces away from
// the light; the work is done all the same. --draw tells it too: a
// student's right koncni.out of such a scene paints black, and the
// warning says why.
TEST(CommandLineRules, ATriangleThatFacesAwayFromTheLightIsTold)
{
    const QString clockwise = "300,100,0,450,250,0,150,250,0";
    const QStringList forms[] = {{"--render", "--vertices", clockwise}, {"--write-scene", "s.scene", "--vertices", clockwise},
        {"--compare", ".", "--vertices", clockwise}, {"--draw", ".", "--vertices", clockwise}};
    for (const QStringList& arguments : forms) {
        const ProgramRun run = RunHere(arguments);
        EXPECT_NE(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("tintrax: warning: the triangle faces away from the light")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("list the vertices the other way round")) << run.err.toStdString();
    }
    const ProgramRun builtIn = RunHere({"--write-scene", "t.scene"});
    EXPECT_EQ(builtIn.err, "");
}

// Paths and lines from outside reach the terminal escaped: the output
// folder in the summary, and a student's line in the report, cut at 60
// bytes.
TEST(CommandLineRules, PathsAndLinesFromOutsideAreEscaped)
{
    const ProgramRun render = RunHere({"--render", "--output-dir", "out\x1b]0;X\a"});
    ASSERT_EQ(render.status, 0) << render.err.toStdString();
    EXPECT_TRUE(render.out.contains("out\\x1b]0;X\\x07/koncni.out")) << render.out.toStdString();
    EXPECT_FALSE(render.out.contains('\x1b'));

    const fs::path student = TestDirectory() / "student";
    fs::create_directory(student);
    for (const char* file : kStageFileNames)
        fs::copy_file(TestDirectory() / std::string("out\x1b]0;X\a") / file, student / file);
    std::ofstream(student / "Tintrax.out", std::ios::binary) << "300, 100\xe2\x80\xae" << std::string(100, '7') << "\n";
    const ProgramRun compare = RunHere({"--compare", "student"});
    EXPECT_EQ(compare.status, 4);
    EXPECT_TRUE(compare.out.contains("found:    \"300, 100\\u202e" + QString(49, '7') + "...\" (111 bytes)"))
        << compare.out.toStdString();
}

}  // namespace
